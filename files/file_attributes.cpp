#include "files/file_attributes.h"

#include <sys/types.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <optional>
#include <vector>

namespace kelvane {
namespace {

// Only the permission bits: the set-user-ID and set-group-ID bits do not survive a change of the
// file's bytes by another user either.
constexpr mode_t kPermissionBits = 0777;

// A list or value of extended attributes whose size may change between asking and reading:
// fetch(nullptr, 0) gives its size, fetch(buffer, size) its bytes.
std::optional<std::string> fetchAll(const std::function<ssize_t(char*, std::size_t)>& fetch) {
    for (int tries = 0; tries < 8; ++tries) {
        const ssize_t size = fetch(nullptr, 0);
        if (size <= 0) {
            // An empty one is not read again: asked with no room, one grown meanwhile would give
            // its new size in place of its bytes.
            return size == 0 ? std::optional<std::string>(std::string()) : std::nullopt;
        }
        std::string bytes(static_cast<std::size_t>(size), '\0');
        const ssize_t got = fetch(bytes.data(), bytes.size());
        if (got >= 0) {
            bytes.resize(static_cast<std::size_t>(got));
            return bytes;
        }
        if (errno != ERANGE) {
            return std::nullopt;
        }
        // Grown since its size was taken: asked again.
    }
    return std::nullopt;
}

// The names in a list of extended attributes, each ended by a zero byte. A file system without
// them has none.
std::optional<std::vector<std::string>> namesIn(
    const std::function<ssize_t(char*, std::size_t)>& list) {
    const std::optional<std::string> bytes = fetchAll(list);
    if (!bytes.has_value()) {
        if (errno == ENOTSUP) {
            return std::vector<std::string>();
        }
        return std::nullopt;
    }
    std::vector<std::string> names;
    for (std::size_t start = 0; start < bytes->size();) {
        const std::size_t end = bytes->find('\0', start);
        names.push_back(bytes->substr(start, end - start));
        start = end == std::string::npos ? bytes->size() : end + 1;
    }
    return names;
}

AttributesTaken takeOwnerAndMode(int fd, const struct stat& old) {
    struct stat now {};
    if (::fstat(fd, &now) != 0) {
        return AttributesTaken::kNotAll;
    }
    if (now.st_uid != old.st_uid || now.st_gid != old.st_gid) {
        const uid_t owner = now.st_uid != old.st_uid ? old.st_uid : static_cast<uid_t>(-1);
        const gid_t group = now.st_gid != old.st_gid ? old.st_gid : static_cast<gid_t>(-1);
        if (::fchown(fd, owner, group) != 0) {
            return AttributesTaken::kNotAll;
        }
    }
    return ::fchmod(fd, old.st_mode & kPermissionBits) == 0 ? AttributesTaken::kAll
                                                            : AttributesTaken::kNotAll;
}

AttributesTaken takeExtendedAttributes(int fd, const std::string& oldPath) {
    const auto oldNames = namesIn([&](char* buffer, std::size_t size) {
        return ::llistxattr(oldPath.c_str(), buffer, size);
    });
    const auto newNames =
        namesIn([&](char* buffer, std::size_t size) { return ::flistxattr(fd, buffer, size); });
    if (!oldNames.has_value() || !newNames.has_value()) {
        return AttributesTaken::kNotAll;
    }
    for (const std::string& name : *oldNames) {
        const std::optional<std::string> value = fetchAll([&](char* buffer, std::size_t size) {
            return ::lgetxattr(oldPath.c_str(), name.c_str(), buffer, size);
        });
        if (!value.has_value()) {
            return AttributesTaken::kNotAll;
        }
        // One the new file has already (a security label, say) is left as it is.
        const std::optional<std::string> present = fetchAll([&](char* buffer, std::size_t size) {
            return ::fgetxattr(fd, name.c_str(), buffer, size);
        });
        if (present != value &&
            ::fsetxattr(fd, name.c_str(), value->data(), value->size(), 0) != 0) {
            return AttributesTaken::kNotAll;
        }
    }
    for (const std::string& name : *newNames) {
        if (std::find(oldNames->begin(), oldNames->end(), name) == oldNames->end() &&
            ::fremovexattr(fd, name.c_str()) != 0) {
            return AttributesTaken::kNotAll;
        }
    }
    return AttributesTaken::kAll;
}

}  // namespace

AttributesTaken takeAttributes(int fd, const std::string& oldPath, const struct stat& old) {
    if (takeOwnerAndMode(fd, old) != AttributesTaken::kAll ||
        takeExtendedAttributes(fd, oldPath) != AttributesTaken::kAll) {
        return AttributesTaken::kNotAll;
    }
    // Looked at as it now is: a step that the system quietly turned into something else (an ACL
    // whose mask is not the old group bits, say) shows here.
    struct stat now {};
    if (::fstat(fd, &now) != 0 || now.st_uid != old.st_uid || now.st_gid != old.st_gid ||
        (now.st_mode & kPermissionBits) != (old.st_mode & kPermissionBits)) {
        return AttributesTaken::kNotAll;
    }
    return AttributesTaken::kAll;
}

}  // namespace kelvane
