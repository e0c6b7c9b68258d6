#pragma once

#include <cstdint>

namespace kelvane {

// The ID parity that the stage-4 blocks and two mag cells ask for: odd when idIndex mod 2 is 1
// ("VIRIDIA", "SKYLY", ...), even when it is 0 ("GREENILL", "BLUEFULL", ...).
enum class IdParity { kEither, kOdd, kEven };

inline bool idParityMatches(IdParity parity, std::int32_t idIndex) {
    switch (parity) {
        case IdParity::kEither:
            return true;
        case IdParity::kOdd:
            return idIndex % 2 == 1;
        case IdParity::kEven:
            return idIndex % 2 == 0;
    }
    return false;
}

}  // namespace kelvane
