#pragma once

#include <cstdint>
#include <optional>

#include "rules/mag_record.h"

namespace kelvane {

// The ties between fields that every record the planner makes keeps, besides each field's own
// range (mag_record_fields.h).
enum class RecordTie {
    // The level is the sum of the four stat levels: the feeding step recomputes it after every stat
    // it raises, and nothing else writes either side.
    kLevelIsTheStatSum,
    // The surcharge is kStoreEveryTimeSurcharge while store every time is on and 0 while it is off:
    // the two are switched together.
    kSurchargeFollowsStoreEveryTime,
};

struct BrokenTie {
    RecordTie tie;
    std::int64_t expected;  // what the tied field would hold: the stat sum, or the surcharge
};

// The first tie the record breaks, in the order above, or nothing.
std::optional<BrokenTie> brokenTie(const MagRecord& mag);

}  // namespace kelvane
