#include "files/bounded_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <limits>

#include "files/descriptor.h"
#include "files/resolve_path.h"

namespace kelvane {
namespace {

constexpr std::size_t kReadChunkBytes = 1u << 20;

bool largerThan(off_t size, std::size_t maxBytes) {
    return static_cast<std::uintmax_t>(size) > maxBytes;
}

}  // namespace

std::variant<std::string, FileCause> readBounded(const std::string& path, std::size_t maxBytes) {
    // Looked at before opening: opening a pipe waits for a writer, and opening a device may do
    // something of its own.
    std::variant<ResolvedPath, FileCause> resolved = resolvePath(path, FileCause::kCannotRead);
    if (const FileCause* refusal = std::get_if<FileCause>(&resolved)) {
        return *refusal;
    }
    const ResolvedPath& source = std::get<ResolvedPath>(resolved);
    if (!source.exists) {
        return FileCause::kFileMissing;
    }
    if (!S_ISREG(source.info.st_mode)) {
        return FileCause::kNotARegularFile;
    }
    // Opened without waiting and without following a link, and looked at again through the
    // descriptor: a path swapped for a pipe since the look above is then refused at once instead
    // of hanging the program. The reads do not wait either: a file that would make them (one that
    // another program holds a lease on, or /proc/kmsg with no message yet) is refused.
    const Descriptor file(
        ::open(source.path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW));
    if (file.get() < 0) {
        return errno == ENOENT ? FileCause::kFileMissing
                               : causeOfError(errno, FileCause::kCannotRead);
    }
    struct stat info {};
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
