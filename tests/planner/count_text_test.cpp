/*
 * Checks countTextValue, which reads the number at the start of a text as a double, and
 * truncateCount, which turns such a double into a 32-bit count.
 */
#include "planner/count_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace kelvane {
namespace {

TEST(CountText, ReadsTheLeadingDecimalNumber) {
    struct Case {
        const char* text;
        double value;
    };
    // A leading space and a sign are accepted, exponents are not read (so "1e2" stops at 1), and
    // text without a leading digit gives 0.
    const Case cases[] = {
        {"14", 14.0}, {"100", 100.0}, {"2.5", 2.5},  {".5", 0.5},  {"7.", 7.0}, {"-5", -5.0},
        {"+4", 4.0},  {" 7", 7.0},    {"12x", 12.0}, {"1e2", 1.0}, {"", 0.0},   {"abc", 0.0},
        {".", 0.0},   {"-", 0.0},     {"x12", 0.0},  {"000", 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(countTextValue(c.text), c.value);
    }
}

TEST(CountText, TruncatesTowardZeroAndStaysInRange) {
    // Values beyond the 32-bit range clamp to its ends instead of wrapping.
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    EXPECT_EQ(truncateCount(2.5), 2);
    EXPECT_EQ(truncateCount(2.999), 2);
    EXPECT_EQ(truncateCount(-3.9), -3);
    EXPECT_EQ(truncateCount(0.4), 0);
    EXPECT_EQ(truncateCount(1e12), kMax);
    EXPECT_EQ(truncateCount(-1e12), kMin);
    // A 400-digit number is far past the 32-bit range, yet it still lands on kMax.
    EXPECT_EQ(truncateCount(countTextValue(std::string(400, '9'))), kMax);
}

}  // namespace
}  // namespace kelvane
