#include "files/atomic_save.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "files/descriptor.h"
#include "files/file_attributes.h"
#include "files/in_place_write.h"
#include "files/resolve_path.h"
#include "files/write_all.h"

namespace kelvane {
namespace {

constexpr int kTemporaryNameTries = 100;
// A target that another program keeps making or swapping while the plan is saved is looked at
// anew, this many times in all.
constexpr int kSaveTries = 3;

// The folder part of an absolute path, up to and including its last slash.
std::string folderOf(const std::string& path) {
    return path.substr(0, path.rfind('/') + 1);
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

// A short hidden name in folder, whatever the target's length, so that a target of the longest
// name the folder takes has a temporary file too.
std::string temporaryName(const std::string& folder) {
    return folder + ".mag-" + randomPart() + ".tmp";
}

// The new plan's file until it takes the target's name: without a name where the file system
// allows it, so that nothing is left of it when the program dies; elsewhere under a temporary
// name that every way out but the rename removes.
class NewFile {
  public:
    explicit NewFile(std::string folder) : folder_(std::move(folder)) {}
    ~NewFile() {
        if (!name_.empty()) {
            ::unlink(name_.c_str());
        }
    }
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    int fd() const { return file_.has_value() ? file_->get() : -1; }

    // Makes the file, mode less the umask; 0 or the error number.
    int make(mode_t mode, bool named) {
        if (!named) {
            file_.emplace(::open(folder_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
            if (file_->get() >= 0) {
                // Named later through /proc; without /proc the named way is the one left.
                if (::access(procPath().c_str(), F_OK) == 0) {
                    return 0;
                }
            } else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
                return errno;  // the file system has unnamed files but refuses this one
            }
        }
        for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
            const std::string name = temporaryName(folder_);
            // O_EXCL never opens what exists, a link included.
            file_.emplace(::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
            if (file_->get() >= 0) {
                name_ = name;
                return 0;
            }
            if (errno != EEXIST && errno != EINTR) {
                return errno;
            }
        }
        return EEXIST;
    }

    // Gives the file the name target, over the file there when replacing, otherwise only where
    // nothing is (EEXIST where something is); 0 or the error number.
    int nameAs(const std::string& target, bool replacing) {
        if (name_.empty()) {
            if (!replacing) {
                return linkat(target);
            }
            // A link cannot take the place of a file: a temporary name first, then the rename.
            for (int attempt = 0; attempt < kTemporaryNameTries && name_.empty(); ++attempt) {
                const std::string name = temporaryName(folder_);
                if (const int error = linkat(name)) {
                    if (error != EEXIST) {
                        return error;
                    }
                    continue;
                }
                name_ = name;
            }
            if (name_.empty()) {
                return EEXIST;
            }
        }
        const int flags = replacing ? 0 : RENAME_NOREPLACE;
        if (::renameat2(AT_FDCWD, name_.c_str(), AT_FDCWD, target.c_str(), flags) != 0) {
            // A file system that cannot refuse to replace: as good as the last look.
            if (errno != EINVAL || flags == 0 || ::rename(name_.c_str(), target.c_str()) != 0) {
                return errno;
            }
        }
        name_.clear();
        return 0;
    }

  private:
    std::string procPath() const { return "/proc/self/fd/" + std::to_string(fd()); }

    // Gives the unnamed file the name name; 0 or the error number.
    int linkat(const std::string& name) const {
        const int result =
            ::linkat(AT_FDCWD, procPath().c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW);
        return result == 0 ? 0 : errno;
    }

    std::string folder_;
    std::optional<Descriptor> file_;
    std::string name_;  // the temporary name while it has one
};

// Whether the bytes may be saved at the target: no more than maxBytes of them, and the target a
// regular file the user may write, or nothing yet. The rename would put a regular file in place of
// anything else (a device, a pipe, a link put there meanwhile) and would replace a file that the
// user may not write, where the folder allows it.
std::optional<FileCause> refusalOf(const ResolvedPath& target, std::string_view bytes,
                                   std::size_t maxBytes) {
    if (bytes.size() > maxBytes) {
        return FileCause::kTooLarge;
    }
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

// Makes the rename itself lasting. The plan is in place by now whatever this gives: a folder that
// cannot be synced (some file systems refuse it) is no reason to report a save that happened as
// failed.
void syncFolder(const std::string& folder) {
    const Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.get() >= 0) {
        ::fsync(directory.get());
    }
}

// How one try with a new file ended.
enum class Ending { kSaved, kFailed, kInPlace, kLookAgain };

struct TryResult {
    Ending ending;
    SaveFailure failure{FileCause::kCannotReplace, FileLeft::kNothingMade};  // when kFailed
};

TryResult failed(int error, FileCause otherwise, FileLeft file) {
    return {Ending::kFailed, {causeOfError(error, otherwise), file}};
}

TryResult saveThroughNewFile(const ResolvedPath& target, std::string_view bytes,
                             const SaveTestHooks& hooks) {
    const FileLeft untouched = target.exists ? FileLeft::kOldFileKept : FileLeft::kNothingMade;
    NewFile file(folderOf(target.path));
    // A new plan gets the permissions any new file gets; a replacement takes the old file's.
    if (const int error =
            file.make(target.exists ? S_IRUSR | S_IWUSR : 0666, hooks.namedTemporaryFile)) {
        if (target.exists && (error == EACCES || error == EPERM)) {
            return {Ending::kInPlace};  // the folder takes no new file
        }
        if (error == ENOENT) {
            return {Ending::kFailed, {FileCause::kFolderMissing, untouched}};
        }
        return failed(error, FileCause::kCannotCreate, untouched);
    }
    // The old file's owner, group, mode and attributes first: where the new file cannot take them
    // the plan goes into the old file itself, and nothing has been written in vain. The file is
    // open for writing, so whatever it now allows, the bytes still go in.
    if (target.exists &&
        takeAttributes(file.fd(), target.path, target.info) != AttributesTaken::kAll) {
        return {Ending::kInPlace};
    }
    std::size_t written = 0;
    if (const int error = writeFromStart(file.fd(), bytes, written)) {
        return failed(error, FileCause::kCannotWrite, untouched);
    }
    // On the disk before it takes the target's name: a crash after that finds the whole new plan,
    // never an empty or partial file. A disk that fills up only now says so here.
    if (::fsync(file.fd()) != 0) {
        return failed(errno, FileCause::kCannotWrite, untouched);
    }
    if (hooks.beforeLastCheck) {
        hooks.beforeLastCheck();
    }
    // Looked at last after the sync, which takes long for a large plan: what took the target's
    // place meanwhile is seen here, and only the rename itself comes after.
    struct stat now {};
    if (::lstat(target.path.c_str(), &now) == 0) {
        if (!target.exists) {
            return {Ending::kLookAgain};  // made meanwhile
        }
        if (!S_ISREG(now.st_mode)) {
            return {Ending::kFailed, {FileCause::kNotARegularFile, FileLeft::kNothingMade}};
        }
    } else if (errno != ENOENT) {
        return failed(errno, FileCause::kCannotReplace, untouched);
    }
    if (const int error = file.nameAs(target.path, target.exists)) {
        if (error == EEXIST && !target.exists) {
            return {Ending::kLookAgain};
        }
        return failed(error, FileCause::kCannotReplace, untouched);
    }
    syncFolder(folderOf(target.path));
    return {Ending::kSaved};
}

}  // namespace

std::optional<SaveFailure> saveAtomically(const std::string& path, std::string_view bytes,
                                          std::size_t maxBytes, const SaveTestHooks& hooks) {
    for (int tries = 0; tries < kSaveTries; ++tries) {
        std::variant<ResolvedPath, FileCause> resolved =
            resolvePath(path, FileCause::kCannotCreate);
        if (const FileCause* refusal = std::get_if<FileCause>(&resolved)) {
            return SaveFailure{*refusal, FileLeft::kNothingMade};
        }
        const ResolvedPath& target = std::get<ResolvedPath>(resolved);
        if (const std::optional<FileCause> refusal = refusalOf(target, bytes, maxBytes)) {
            const bool oldFile = target.exists && S_ISREG(target.info.st_mode);
            return SaveFailure{*refusal, oldFile ? FileLeft::kOldFileKept : FileLeft::kNothingMade};
        }
        // A file of several names keeps them all only when written into.
        const TryResult result = target.exists && target.info.st_nlink > 1
                                     ? TryResult{Ending::kInPlace}
                                     : saveThroughNewFile(target, bytes, hooks);
        switch (result.ending) {
            case Ending::kSaved:
                return std::nullopt;
            case Ending::kFailed:
                return result.failure;
            case Ending::kLookAgain:
                continue;
            case Ending::kInPlace:
                break;
        }
        const InPlaceResult written = writeInPlace(target.path, target.info, bytes);
        switch (written.ending) {
            case InPlaceEnding::kWritten:
                return std::nullopt;
            case InPlaceEnding::kFailed:
                return written.failure;
            case InPlaceEnding::kNotTheFileLookedAt:
                continue;
        }
    }
    return SaveFailure{FileCause::kCannotReplace, FileLeft::kNothingMade};
}

}  // namespace kelvane
