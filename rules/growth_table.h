#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace kelvane {

inline constexpr int kFeedTableCount = 8;

// One growth cell: six bytes in the order SYN, IQ, DEF, POW, DEX, MIND; a negative delta d is
// stored as the byte 256 + d.
using FeedGrowth = std::array<std::uint8_t, 6>;

// The stored cell at table 1..8 and item 1..11, or nullptr outside the table.
const FeedGrowth* findGrowthCell(int feedTableIndex, int item);

// Reads one stored byte: b itself up to 100, b - 256 above.
int readDelta(std::uint8_t stored);

struct GrowthDeltas {
    int synchro;
    int iq;
    int def;
    int pow;
    int dex;
    int mind;
};

// The six deltas of a cell read by the byte rule, or nothing outside the table.
std::optional<GrowthDeltas> growthDeltas(int feedTableIndex, int item);

}  // namespace kelvane
