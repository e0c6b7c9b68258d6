#pragma once

#include <cstdint>
#include <string_view>

namespace kelvane {

// The number of feedings that a count box holds: its handler corrects any other content to the
// nearer end, and its spinner steps within the range.
inline constexpr std::int32_t kMinCount = 1;
inline constexpr std::int32_t kMaxCount = 100;

// What every count box holds when the window opens and after Reset.
inline constexpr std::string_view kFirstCountText = "1";

// The value of a count box's content: a decimal number with an optional sign and fraction, after
// optional leading blanks. A content that begins with a number and goes on with anything else
// ("12x", "1e2") gives that leading number; an empty or non-numeric content gives 0.
double countTextValue(std::string_view text);

// A count truncated toward zero into 32 bits; values past the range stay at its ends.
std::int32_t truncateCount(double value);

}  // namespace kelvane
