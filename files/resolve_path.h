#pragma once

#include <sys/stat.h>

#include <string>
#include <variant>

#include "files/file_causes.h"

namespace kelvane {

// The file a chosen path stands for: an absolute path without a symbolic link in it, and what is
// there, when anything is.
struct ResolvedPath {
    std::string path;
    bool exists = false;
    struct stat info {};  // as lstat gives it, when it exists
};

// Walks path (the system's bytes; relative to the working folder unless it starts with '/') part
// by part, following every symbolic link on the way as the system would, with one rule the system
// applies only where it is set so (fs.protected_symlinks), applied here whatever the setting: in a
// folder that everyone may write to and only owners may delete from (/tmp, say), a link is
// followed only when it belongs to this user or to the folder's owner. Another user could plant a
// link there in advance under a name a save is known to propose.
//
// The last part may be missing (a new file, or a link to one); a missing folder before it is
// refused, and named as the link's when the link's text named it. otherwise is the cause of an
// error that tells nothing more.
std::variant<ResolvedPath, FileCause> resolvePath(const std::string& path, FileCause otherwise);

}  // namespace kelvane
