#include "files/little_endian.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace kelvane {
namespace {

struct Int32Case {
    std::int32_t value;
    const char* bytes;  // 4 bytes, least significant first
};

// The full 32-bit signed range, two's complement, least significant byte first.
constexpr Int32Case kInt32Cases[] = {
    {0, "\x00\x00\x00\x00"},
    {1, "\x01\x00\x00\x00"},
    {200, "\xC8\x00\x00\x00"},
    {0x12345678, "\x78\x56\x34\x12"},
    {-1, "\xFF\xFF\xFF\xFF"},
    {-2, "\xFE\xFF\xFF\xFF"},
    {-256, "\x00\xFF\xFF\xFF"},
    {std::numeric_limits<std::int32_t>::max(), "\xFF\xFF\xFF\x7F"},
    {std::numeric_limits<std::int32_t>::min(), "\x00\x00\x00\x80"},
};

TEST(LittleEndian, WritesAndReadsEveryCaseExactly) {
    for (const Int32Case& c : kInt32Cases) {
        const std::string expected(c.bytes, 4);
        std::string written = "ab";  // appends, leaving what is there
        appendInt32Le(written, c.value);
        EXPECT_EQ(written, "ab" + expected) << c.value;
        EXPECT_EQ(readInt32Le(expected + "zz"), c.value) << c.value;
    }
}

}  // namespace
}  // namespace kelvane
