#pragma once

#include <cstddef>
#include <string>
#include <variant>

#include "files/file_causes.h"

namespace kelvane {

// Reads the whole regular file at path (the system's bytes, a symbolic link standing for its
// target) when it holds at most maxBytes bytes; a larger file is refused without reading it. What
// the path is gets looked at before it is opened, and it is opened without waiting, so that no
// pipe or device can hold the program up.
std::variant<std::string, FileCause> readBounded(const std::string& path, std::size_t maxBytes);

}  // namespace kelvane
