#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvane::test {

// Files on the real disk as a test makes and looks at them. Paths are the system's bytes, so that
// a name that is not valid UTF-8 stays the name it is.

// The whole file at path; nothing when it cannot be opened or read (missing, a folder, no
// permission, a lease another program holds). Never waits: a pipe without a writer reads as empty.
std::optional<std::string> contents(const std::string& path);

// Makes a new file at path holding bytes, with exactly this mode whatever the umask; false when
// anything is at path already (a link too) or the file cannot be made and written whole.
bool put(const std::string& path, std::string_view bytes, mode_t mode = 0644);

// Writes all of bytes to the open file fd, again where a write was interrupted or took only a part;
// whether it did.
bool writeAll(int fd, std::string_view bytes);

// The names in folder, hidden ones, links and special files included, in byte order; nothing
// when it cannot be listed.
std::vector<std::string> entriesOf(const std::string& folder);

}  // namespace kelvane::test
