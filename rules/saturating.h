#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace kelvane {

// Totals such as meseta and time only grow; a sum past the 32-bit range stays at its largest value
// instead of wrapping (signed overflow is undefined behaviour).
inline std::int32_t saturatingAdd(std::int32_t value, std::int64_t amount) {
    const std::int64_t sum = static_cast<std::int64_t>(value) + amount;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace kelvane
