#pragma once

#include <cstddef>
#include <string_view>

namespace kelvane {

// Writes bytes into fd from its first byte on, in pieces the system takes whole. Gives 0 when all
// is written, otherwise the error number; written counts the bytes that reached the file either
// way.
int writeFromStart(int fd, std::string_view bytes, std::size_t& written);

}  // namespace kelvane
