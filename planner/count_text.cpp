/*
 * Turns a count box's text into a 32-bit count in two steps: countTextValue scans optional blanks,
 * a sign, digits and a fraction, stopping at the first other character, and truncateCount then
 * holds the double at the int32 ends and truncates it.
 */
#include "planner/count_text.h"

#include <cmath>
#include <cstddef>
#include <limits>

namespace kelvane {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

double countTextValue(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    double value = 0.0;
    bool anyDigit = false;
    // The value builds up in a double, so a long digit run grows past 32 bits instead of
    // overflowing; "12.5" gives 12, then 12 + 5 × 0.1.
    while (i < text.size() && isDigit(text[i])) {
        value = value * 10.0 + (text[i] - '0');
        anyDigit = true;
        ++i;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        double scale = 0.1;
        while (i < text.size() && isDigit(text[i])) {
            value += (text[i] - '0') * scale;
            scale /= 10.0;
            anyDigit = true;
            ++i;
        }
    }
    // A lone sign or point, such as "-" or ".", counts no digit and gives 0.
    if (!anyDigit) {
        return 0.0;
    }
    return negative ? -value : value;
}

std::int32_t truncateCount(double value) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    // NaN fails both range tests below and would reach the cast.
    if (std::isnan(value)) {
        return 0;
    }
    // Converting a double outside the target range is undefined, so the ends are tested first.
    if (value >= static_cast<double>(kMax)) {
        return kMax;
    }
    if (value <= static_cast<double>(kMin)) {
        return kMin;
    }
    return static_cast<std::int32_t>(value);  // truncates toward zero
}

}  // namespace kelvane
