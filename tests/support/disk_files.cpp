/*
 * Small POSIX file helpers for tests: read a whole file, create a new file with an exact mode,
 * write every byte to a descriptor, and list a folder in sorted order. Failure comes back as
 * nullopt, false or an empty list, never as an exception.
 */
#include "tests/support/disk_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>

namespace kelvane::test {

std::optional<std::string> contents(const std::string& path) {
    // O_NONBLOCK keeps the open of a FIFO that has no writer from blocking.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return std::nullopt;
    }
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        // A read error other than EINTR discards the bytes read so far.
        if (got < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return bytes;
}

bool put(const std::string& path, std::string_view bytes, mode_t mode) {
    // O_EXCL refuses any existing entry at path, a symbolic link included.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) {
        return false;
    }
    // The mode given at creation has passed through the umask.
    const bool done = writeAll(fd, bytes) && ::fchmod(fd, mode) == 0;
    // The file is closed even when writing failed, and a failing close also makes the result
    // false.
    return ::close(fd) == 0 && done;
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t chunk = ::write(fd, bytes.data(), bytes.size());
        if (chunk < 0 && errno == EINTR) {
            continue;
        }
        // A write of 0 bytes is taken as failure, so the loop cannot spin forever.
        if (chunk <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(chunk));
    }
    return true;
}

std::vector<std::string> entriesOf(const std::string& folder) {
    std::vector<std::string> names;
    DIR* listing = ::opendir(folder.c_str());
    if (listing == nullptr) {
        return names;
    }
    while (const dirent* entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") {
            names.push_back(name);
        }
    }
    ::closedir(listing);
    // std::string compares as unsigned bytes, which gives byte order independent of locale.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace kelvane::test
