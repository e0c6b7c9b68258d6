#pragma once

#include <cstdint>

#include "rules/mag_record.h"

namespace kelvane {

// The extra time units that each item fed costs while store every time is on.
inline constexpr std::int32_t kStoreEveryTimeSurcharge = 2;

// The time units that one store costs.
inline constexpr std::int32_t kStoreTimeUnits = 2;

// Store every time switched on or off: the flag, its log line ("-> 每回存仓(On)" or "(Off)") and
// the surcharge together. The progress values stay as they are; only the feedings that follow
// round them.
void setStoreEveryTime(MagRecord& mag, bool on);

// A store: the four progress values rounded down to even, the log line "-> 存仓", no item fed last
// (so no second store until the next feeding), and its time units. Levels, synchro, IQ and meseta
// stay as they are.
void store(MagRecord& mag);

}  // namespace kelvane
