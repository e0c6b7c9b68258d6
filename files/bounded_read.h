#pragma once

#include <cstddef>
#include <string>
#include <variant>

#include "files/file_causes.h"

namespace kelvane {

// Reads the whole regular file at path (the system's bytes, links followed as resolvePath follows
// them) when it holds at most maxBytes bytes; a larger file is refused without reading it. What
// the path is gets looked at before it is opened, and it is opened and read without waiting, so
// that no pipe, device or file held by another program can hold the program up.
std::variant<std::string, FileCause> readBounded(const std::string& path, std::size_t maxBytes);

}  // namespace kelvane
