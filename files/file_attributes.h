#pragma once

#include <sys/stat.h>

#include <string>

namespace kelvane {

// Whether a new file took everything of the old one that says who may use it.
enum class AttributesTaken { kAll, kNotAll };

// Gives the new file open at fd what the old file at oldPath (looked at as old) has: its owner and
// group, its permission bits, and every extended attribute this user can read, its POSIX ACL
// (system.posix_acl_access) among them; attributes the new file got from its folder that the old
// one lacks (an inherited ACL) are dropped. The mode goes first, so that the ACL's mask is the old
// one's. kNotAll where the system refuses any of it: this user may not give the old owner or
// group, say; the new file then must not take the old one's place.
AttributesTaken takeAttributes(int fd, const std::string& oldPath, const struct stat& old);

}  // namespace kelvane
