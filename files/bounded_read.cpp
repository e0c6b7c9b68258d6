#include "files/bounded_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <limits>

#include "files/descriptor.h"

namespace kelvane {
namespace {

constexpr std::size_t kReadChunkBytes = 1u << 20;

// Why the file at path could not be looked at or opened, errno telling.
FileCause causeOfMissingOr(const std::string& path, int error) {
    if (error != ENOENT) {
        return causeOfError(error, FileCause::kCannotRead);
    }
    // Missing: the file alone, or already its folder.
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return FileCause::kFileMissing;
    }
    struct stat folder {};
    const std::string folderPath = slash == 0 ? std::string("/") : path.substr(0, slash);
    return ::stat(folderPath.c_str(), &folder) != 0 && errno == ENOENT ? FileCause::kFolderMissing
                                                                       : FileCause::kFileMissing;
}

bool largerThan(off_t size, std::size_t maxBytes) {
    return static_cast<std::uintmax_t>(size) > maxBytes;
}

}  // namespace

std::variant<std::string, FileCause> readBounded(const std::string& path, std::size_t maxBytes) {
    // Looked at before opening: opening a pipe waits for a writer, and opening a device may do
    // something of its own.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return causeOfMissingOr(path, errno);
    }
    if (!S_ISREG(info.st_mode)) {
        return FileCause::kNotARegularFile;
    }
    // Opened without waiting, and looked at again through the descriptor: a path swapped for a
    // pipe since the look above is then refused at once instead of hanging the program.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) {
        return causeOfMissingOr(path, errno);
    }
    if (::fstat(file.get(), &info) != 0) {
        return causeOfError(errno, FileCause::kCannotRead);
    }
    if (!S_ISREG(info.st_mode)) {
        return FileCause::kNotARegularFile;
    }
    const std::size_t maxSize = std::min(maxBytes, std::numeric_limits<std::size_t>::max() - 1);
    if (largerThan(info.st_size, maxSize)) {
        return FileCause::kTooLarge;
    }
    // The flag was for the open only; reads of a regular file then take what there is.
    const int flags = ::fcntl(file.get(), F_GETFL);
    if (flags < 0 || ::fcntl(file.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
        return causeOfError(errno, FileCause::kCannotRead);
    }
    // Read at most one byte more than allowed: a file that grew since its size was taken is still
    // caught without reading it all.
    const std::size_t limit = maxSize + 1;
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    while (bytes.size() < limit) {
        const std::size_t before = bytes.size();
        const std::size_t wanted = std::min(kReadChunkBytes, limit - before);
        bytes.resize(before + wanted);
        const ssize_t got = ::read(file.get(), bytes.data() + before, wanted);
        if (got < 0) {
            if (errno == EINTR) {
                bytes.resize(before);
                continue;
            }
            return causeOfError(errno, FileCause::kCannotRead);
        }
        bytes.resize(before + static_cast<std::size_t>(got));
        if (got == 0) {
            break;
        }
    }
    if (bytes.size() > maxSize) {
        return FileCause::kTooLarge;
    }
    return bytes;
}

}  // namespace kelvane
