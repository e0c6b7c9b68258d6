#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kelvane {

// 32-bit two's complement values as 4 bytes, least significant first, whatever the host's byte
// order. The arithmetic goes through uint32_t so that no negative value is ever shifted.

inline void appendInt32Le(std::string& out, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<char>((bits >> shift) & 0xFFu));
    }
}

// Reads 4 bytes at the start of bytes; the caller has checked that there are at least 4.
inline std::int32_t readInt32Le(std::string_view bytes) {
    std::uint32_t bits = 0;
    for (int i = 3; i >= 0; --i) {
        bits = (bits << 8) | static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)]);
    }
    return static_cast<std::int32_t>(bits);  // modular since C++20
}

}  // namespace kelvane
