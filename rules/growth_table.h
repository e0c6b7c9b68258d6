#pragma once

#include <optional>

namespace kelvane {

inline constexpr int kFeedTableCount = 8;

struct GrowthDeltas {
    int synchro;
    int iq;
    int def;
    int pow;
    int dex;
    int mind;
};

// The six deltas of the cell of table 1..8 and item 1..11, or nothing outside the table. Every
// delta lies in -25..50.
std::optional<GrowthDeltas> growthDeltas(int feedTableIndex, int item);

}  // namespace kelvane
