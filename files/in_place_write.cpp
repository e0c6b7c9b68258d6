#include "files/in_place_write.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>

#include "files/descriptor.h"
#include "files/write_all.h"

namespace kelvane {
namespace {

InPlaceResult failed(int error, FileCause otherwise, FileLeft file) {
    return {InPlaceEnding::kFailed, {causeOfError(error, otherwise), file}};
}

// Takes the disk space for the whole plan without changing the file's length or bytes. A file
// system that cannot set space aside leaves it to the writes.
int reserve(int fd, std::size_t length) {
    int result = 0;
    do {
        result = ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(length));
    } while (result != 0 && errno == EINTR);
    if (result != 0 && (errno == EOPNOTSUPP || errno == ENOSYS)) {
        return 0;
    }
    return result == 0 ? 0 : errno;
}

}  // namespace

InPlaceResult writeInPlace(const std::string& path, const struct stat& lookedAt,
                           std::string_view bytes) {
    // Neither a link nor a pipe put in its place is followed or waited for.
    const Descriptor file(
        ::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) {
        if (errno == ENOENT || errno == ELOOP || errno == ENXIO) {
            return {InPlaceEnding::kNotTheFileLookedAt};
        }
        return failed(errno, FileCause::kCannotWrite, FileLeft::kOldFileKept);
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) {
        return failed(errno, FileCause::kCannotWrite, FileLeft::kOldFileKept);
    }
    if (!S_ISREG(info.st_mode) || info.st_dev != lookedAt.st_dev ||
        info.st_ino != lookedAt.st_ino) {
        return {InPlaceEnding::kNotTheFileLookedAt};
    }
    if (bytes.size() > static_cast<std::size_t>(info.st_size)) {
        if (const int error = reserve(file.get(), bytes.size())) {
            return failed(error, FileCause::kCannotWrite, FileLeft::kOldFileKept);
        }
    }
    std::size_t written = 0;
    if (const int error = writeFromStart(file.get(), bytes, written)) {
        return failed(error, FileCause::kCannotWrite,
                      written == 0 ? FileLeft::kOldFileKept : FileLeft::kMayBeDamaged);
    }
    if (::ftruncate(file.get(), static_cast<off_t>(bytes.size())) != 0) {
        return failed(errno, FileCause::kCannotWrite, FileLeft::kMayBeDamaged);
    }
    if (::fsync(file.get()) != 0) {
        return failed(errno, FileCause::kCannotWrite, FileLeft::kMayBeDamaged);
    }
    return {InPlaceEnding::kWritten};
}

}  // namespace kelvane
