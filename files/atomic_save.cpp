#include "files/atomic_save.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdint>

#include "files/descriptor.h"

namespace kelvane {
namespace {

// As many links in a row as the system itself follows in one path.
constexpr int kMaxLinksInAChain = 40;
constexpr int kTemporaryNameTries = 100;
// The largest piece handed to one write; the system writes less than asked for above ~2 GiB.
constexpr std::size_t kWriteChunkBytes = std::size_t{1} << 30;

// The path up to and including its last slash; empty for a name in the working folder.
std::string folderPart(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// What a symbolic link's text names: a relative text counts from the link's own folder.
std::string linkedPath(const std::string& linkPath, const std::string& text) {
    return !text.empty() && text.front() == '/' ? text : folderPart(linkPath) + text;
}

std::optional<std::string> linkText(const std::string& linkPath) {
    std::string text(256, '\0');
    for (;;) {
        const ssize_t length = ::readlink(linkPath.c_str(), text.data(), text.size());
        if (length < 0) {
            return std::nullopt;
        }
        if (static_cast<std::size_t>(length) < text.size()) {
            text.resize(static_cast<std::size_t>(length));
            return text;
        }
        text.resize(text.size() * 2);  // it may have been cut short
    }
}

// The file a save replaces: path itself, or the end of its chain of symbolic links, which may not
// exist yet (a link to a new file). info describes it when it exists.
struct SaveTarget {
    std::string path;
    bool exists = false;
    struct stat info {};
};

std::optional<FileCause> findTarget(const std::string& path, SaveTarget& target) {
    target.path = path;
    for (int links = 0;; ++links) {
        if (::lstat(target.path.c_str(), &target.info) != 0) {
            if (errno == ENOENT) {
                target.exists = false;  // made new; a missing folder shows when it is made
                return std::nullopt;
            }
            return causeOfError(errno, FileCause::kCannotCreate);
        }
        if (!S_ISLNK(target.info.st_mode)) {
            target.exists = true;
            return std::nullopt;
        }
        if (links == kMaxLinksInAChain) {
            return FileCause::kLinkLoop;
        }
        const std::optional<std::string> text = linkText(target.path);
        if (!text.has_value()) {
            return causeOfError(errno, FileCause::kCannotCreate);
        }
        target.path = linkedPath(target.path, *text);
    }
}

// Whether the target may be replaced: a regular file the user may write, or nothing yet. The
// rename would put a regular file in place of anything else (a device, a pipe, a link put there
// meanwhile) and would replace a file that the user may not write, where the folder allows it.
std::optional<FileCause> refusalOf(const SaveTarget& target) {
    if (!target.exists) {
        return std::nullopt;
    }
    if (!S_ISREG(target.info.st_mode)) {
        return FileCause::kNotARegularFile;
    }
    if (::faccessat(AT_FDCWD, target.path.c_str(), W_OK, AT_EACCESS) != 0) {
        if (errno != EACCES) {
            return causeOfError(errno, FileCause::kCannotWrite);  // a read-only disk, say
        }
        // Read-only for this user; one that may not even read it has no permission at all.
        return ::faccessat(AT_FDCWD, target.path.c_str(), R_OK, AT_EACCESS) == 0
                   ? FileCause::kReadOnlyFile
                   : FileCause::kNoPermission;
    }
    return std::nullopt;
}

// Eight letters or digits, new for every try.
std::string randomPart() {
    static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::array<unsigned char, 8> noise{};
    if (::getrandom(noise.data(), noise.size(), GRND_NONBLOCK) !=
        static_cast<ssize_t>(noise.size())) {
        // Any name will do: the file is made only where none exists.
        timespec now{};
        ::clock_gettime(CLOCK_MONOTONIC, &now);
        std::uint64_t seed = static_cast<std::uint64_t>(now.tv_nsec) ^
                             (static_cast<std::uint64_t>(::getpid()) << 32);
        for (unsigned char& byte : noise) {
            seed = seed * 6364136223846793005u + 1442695040888963407u;
            byte = static_cast<unsigned char>(seed >> 56);
        }
    }
    std::string part;
    for (const unsigned char byte : noise) {
        part += kAlphabet[byte % (sizeof kAlphabet - 1)];
    }
    return part;
}

// The temporary file beside the target, made by this call and by nothing else (O_EXCL never opens
// what exists, a link included). Its name is short whatever the target's length, so a target of
// the longest name the folder takes has a temporary file too.
struct TemporaryFile {
    std::string path;
    int fd = -1;
};

std::optional<FileCause> makeTemporaryFile(const SaveTarget& target, TemporaryFile& temporary) {
    // A new file gets the permissions any new file gets (0666 less the umask); a replaced one keeps
    // its own.
    const mode_t mode = target.exists ? S_IRUSR | S_IWUSR : 0666;
    for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
        temporary.path = folderPart(target.path) + ".mag-" + randomPart() + ".tmp";
        temporary.fd =
            ::open(temporary.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (temporary.fd >= 0) {
            return std::nullopt;
        }
        if (errno == EEXIST || errno == EINTR) {
            continue;
        }
        return errno == ENOENT ? FileCause::kFolderMissing
                               : causeOfError(errno, FileCause::kCannotCreate);
    }
    return FileCause::kCannotCreate;
}

std::optional<FileCause> writeAll(int fd, std::string_view bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const std::size_t wanted = std::min(kWriteChunkBytes, bytes.size() - written);
        const ssize_t chunk = ::write(fd, bytes.data() + written, wanted);
        if (chunk < 0 && errno == EINTR) {
            continue;
        }
        if (chunk <= 0) {
            return causeOfError(chunk < 0 ? errno : EIO, FileCause::kCannotWrite);
        }
        written += static_cast<std::size_t>(chunk);
    }
    return std::nullopt;
}

// Everything between making the temporary file and the rename; the caller removes the file when
// this fails.
std::optional<FileCause> fillAndReplace(const SaveTarget& target, Descriptor& file,
                                        const std::string& temporaryPath, std::string_view bytes,
                                        const std::function<void()>& beforeLastCheck) {
    if (target.exists && ::fchmod(file.get(), target.info.st_mode & 0777) != 0) {
        return causeOfError(errno, FileCause::kCannotCreate);
    }
    if (std::optional<FileCause> failure = writeAll(file.get(), bytes)) {
        return failure;
    }
    // On the disk before it takes the target's name: a crash after the rename then finds the
    // whole new plan, never an empty or partial file. A disk that fills up only now says so here.
    if (::fsync(file.get()) != 0) {
        return causeOfError(errno, FileCause::kCannotWrite);
    }
    if (file.close() != 0 && errno != EINTR) {
        return causeOfError(errno, FileCause::kCannotWrite);
    }
    if (beforeLastCheck) {
        beforeLastCheck();
    }
    // Looked at last after the sync, which takes long for a large plan: what took the target's
    // place meanwhile is seen here, and only the rename itself comes after.
    struct stat now {};
    if (::lstat(target.path.c_str(), &now) == 0) {
        if (!S_ISREG(now.st_mode)) {
            return FileCause::kNotARegularFile;
        }
    } else if (errno != ENOENT) {
        return causeOfError(errno, FileCause::kCannotReplace);
    }
    if (::rename(temporaryPath.c_str(), target.path.c_str()) != 0) {
        return causeOfError(errno, FileCause::kCannotReplace);
    }
    return std::nullopt;
}

// Makes the rename itself lasting. The plan is in place by now whatever this gives: a folder that
// cannot be synced (some file systems refuse it) is no reason to report a save that happened as
// failed.
void syncFolder(const std::string& folder) {
    const Descriptor directory(
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.get() >= 0) {
        ::fsync(directory.get());
    }
}

}  // namespace

std::optional<FileCause> saveAtomically(const std::string& path, std::string_view bytes,
                                        const std::function<void()>& beforeLastCheck) {
    SaveTarget target;
    if (std::optional<FileCause> failure = findTarget(path, target)) {
        return failure;
    }
    if (std::optional<FileCause> refusal = refusalOf(target)) {
        return refusal;
    }
    TemporaryFile temporary;
    if (std::optional<FileCause> failure = makeTemporaryFile(target, temporary)) {
        return failure;
    }
    Descriptor file(temporary.fd);
    if (std::optional<FileCause> failure =
            fillAndReplace(target, file, temporary.path, bytes, beforeLastCheck)) {
        ::unlink(temporary.path.c_str());
        return failure;
    }
    syncFolder(folderPart(target.path));
    return std::nullopt;
}

}  // namespace kelvane
