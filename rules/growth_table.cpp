#include "rules/growth_table.h"

#include <cstddef>

#include "rules/lists.h"

namespace kelvane {
namespace {

using Deltas = std::array<int, 6>;  // SYN, IQ, DEF, POW, DEX, MIND
using DeltaTable = std::array<std::array<Deltas, kItemCount>, kFeedTableCount>;

// The eight feeding tables as signed deltas, one row per item in panel order.
constexpr DeltaTable kDeltas{{
    // Feeding table 1
    {{
        {3, 3, 5, 40, 5, 0},     // 1 小HP回复液
        {3, 3, 10, 45, 5, 0},    // 2 中HP回复液
        {4, 4, 15, 50, 10, 0},   // 3 大HP回复液
        {3, 3, 5, 0, 5, 40},     // 4 小TP回复液
        {3, 3, 10, 0, 5, 45},    // 5 中TP回复液
        {4, 4, 15, 0, 10, 50},   // 6 大TP回复液
        {3, 3, 5, 10, 40, 0},    // 7 解毒剂
        {3, 3, 5, 0, 44, 10},    // 8 解痉剂
        {4, 1, 15, 30, 15, 25},  // 9 魂之粉
        {4, 1, 15, 25, 15, 30},  // 10 月之粉
        {6, 5, 25, 25, 25, 25},  // 11 星之粉
    }},
    // Feeding table 2
    {{
        {0, 0, 5, 10, 0, -1},   // 1 小HP回复液
        {2, 1, 6, 15, 3, -3},   // 2 中HP回复液
        {3, 2, 12, 21, 4, -7},  // 3 大HP回复液
        {0, 0, 5, 0, 0, 8},     // 4 小TP回复液
        {2, 1, 7, 0, 3, 13},    // 5 中TP回复液
        {3, 2, 7, -7, 6, 19},   // 6 大TP回复液
        {0, 1, 0, 5, 15, 0},    // 7 解毒剂
        {2, 0, -1, 0, 14, 5},   // 8 解痉剂
        {-2, 2, 10, 11, 8, 0},  // 9 魂之粉
        {3, -2, 9, 0, 9, 11},   // 10 月之粉
        {4, 3, 14, 9, 18, 11},  // 11 星之粉
    }},
    // Feeding table 3
    {{
        {0, -1, 1, 9, 0, -5},    // 1 小HP回复液
        {3, 0, 1, 13, 0, -10},   // 2 中HP回复液
        {4, 1, 8, 16, 2, -15},   // 3 大HP回复液
        {0, -1, 0, -5, 0, 9},    // 4 小TP回复液
        {3, 0, 4, -10, 0, 13},   // 5 中TP回复液
        {3, 2, 6, -15, 5, 17},   // 6 大TP回复液
        {-1, 1, -5, 4, 12, -5},  // 7 解毒剂
        {0, 0, -5, -6, 11, 4},   // 8 解痉剂
        {4, -2, 0, 11, 3, -5},   // 9 魂之粉
        {-1, 1, 5, -5, 0, 11},   // 10 月之粉
        {4, 2, 7, 8, 6, 9},      // 11 星之粉
    }},
    // Feeding table 4
    {{
        {0, -1, 0, 3, 0, 0},     // 1 小HP回复液
        {2, 0, 5, 7, 0, -5},     // 2 中HP回复液
        {3, 1, 4, 14, 6, -10},   // 3 大HP回复液
        {0, 0, 0, 0, 0, 4},      // 4 小TP回复液
        {0, 1, 4, -5, 0, 8},     // 5 中TP回复液
        {2, 2, 4, -10, 3, 15},   // 6 大TP回复液
        {-3, 3, 0, 0, 7, 0},     // 7 解毒剂
        {3, 0, -4, -5, 20, -5},  // 8 解痉剂
        {3, -2, -10, 9, 6, 9},   // 9 魂之粉
        {-2, 2, 8, 5, -8, 7},    // 10 月之粉
        {3, 2, 7, 7, 7, 7},      // 11 星之粉
    }},
    // Feeding table 5
    {{
        {2, -1, -5, 9, -5, 0},    // 1 小HP回复液
        {2, 0, 0, 11, 0, -10},    // 2 中HP回复液
        {0, 1, 4, 14, 0, -15},    // 3 大HP回复液
        {2, -1, -5, 0, -6, 10},   // 4 小TP回复液
        {2, 0, 0, -10, 0, 11},    // 5 中TP回复液
        {0, 1, 4, -15, 0, 15},    // 6 大TP回复液
        {2, -1, -5, -5, 16, -5},  // 7 解毒剂
        {-2, 3, 7, -3, 0, -3},    // 8 解痉剂
        {4, -2, 5, 21, -5, -20},  // 9 魂之粉
        {3, 0, -5, -20, 5, 21},   // 10 月之粉
        {3, 2, 4, 6, 8, 5},       // 11 星之粉
    }},
    // Feeding table 6
    {{
        {2, -1, -4, 13, -5, -5},  // 1 小HP回复液
        {0, 1, 0, 16, 0, -15},    // 2 中HP回复液
        {2, 0, 3, 19, -2, -18},   // 3 大HP回复液
        {2, -1, -4, -5, -5, 13},  // 4 小TP回复液
        {0, 1, 0, -15, 0, 16},    // 5 中TP回复液
        {2, 0, 3, -20, 0, 19},    // 6 大TP回复液
        {0, 1, 5, -6, 6, -5},     // 7 解毒剂
        {-1, 1, 0, -4, 14, -10},  // 8 解痉剂
        {4, -1, 4, 17, -5, -15},  // 9 魂之粉
        {2, 0, -10, -15, 5, 21},  // 10 月之粉
        {3, 2, 2, 8, 3, 6},       // 11 星之粉
    }},
    // Feeding table 7
    {{
        {-1, 1, -3, 9, -3, -4},   // 1 小HP回复液
        {2, 0, 0, 11, 0, -10},    // 2 中HP回复液
        {2, 0, 2, 15, 0, -16},    // 3 大HP回复液
        {-1, 1, -3, -4, -3, 9},   // 4 小TP回复液
        {2, 0, 0, -10, 0, 11},    // 5 中TP回复液
        {2, 0, -2, -15, 0, 19},   // 6 大TP回复液
        {2, -1, 0, 6, 9, -15},    // 7 解毒剂
        {-2, 3, 0, -15, 9, 6},    // 8 解痉剂
        {3, -1, 9, -20, -5, 17},  // 9 魂之粉
        {0, 2, -5, 20, 5, -20},   // 10 月之粉
        {3, 2, 0, 11, 0, 11},     // 11 星之粉
    }},
    // Feeding table 8
    {{
        {-1, 0, -4, 21, -15, -5},    // 1 小HP回复液
        {0, 1, -1, 27, -10, -16},    // 2 中HP回复液
        {2, 0, 5, 29, -7, -25},      // 3 大HP回复液
        {-1, 0, -10, -5, -10, 21},   // 4 小TP回复液
        {0, 1, -5, -16, -5, 25},     // 5 中TP回复液
        {2, 0, -7, -25, 6, 29},      // 6 大TP回复液
        {-1, 1, -10, -10, 28, -10},  // 7 解毒剂
        {2, -1, 9, -18, 24, -15},    // 8 解痉剂
        {2, 1, 19, 18, -15, -20},    // 9 魂之粉
        {2, 1, -15, -20, 19, 18},    // 10 月之粉
        {4, 2, 3, 7, 3, 3},          // 11 星之粉
    }},
}};

// The byte rule of a growth cell: d >= 0 as the byte d, a negative d as the byte 256 + d.
constexpr std::uint8_t storeDelta(int delta) {
    return static_cast<std::uint8_t>(delta < 0 ? 256 + delta : delta);
}

constexpr auto kStored = [] {
    std::array<std::array<FeedGrowth, kItemCount>, kFeedTableCount> stored{};
    for (std::size_t t = 0; t < kDeltas.size(); ++t) {
        for (std::size_t i = 0; i < kDeltas[t].size(); ++i) {
            for (std::size_t p = 0; p < 6; ++p) {
                stored[t][i][p] = storeDelta(kDeltas[t][i][p]);
            }
        }
    }
    return stored;
}();

}  // namespace

const FeedGrowth* findGrowthCell(int feedTableIndex, int item) {
    if (feedTableIndex < 1 || feedTableIndex > kFeedTableCount || item < 1 || item > kItemCount) {
        return nullptr;
    }
    return &kStored[static_cast<std::size_t>(feedTableIndex - 1)]
                   [static_cast<std::size_t>(item - 1)];
}

int readDelta(std::uint8_t stored) {
    // Stored deltas lie in -25..50, so the bytes are 0..50 or 231..255; 100 splits the two kinds.
    return stored <= 100 ? stored : stored - 256;
}

std::optional<GrowthDeltas> growthDeltas(int feedTableIndex, int item) {
    const FeedGrowth* cell = findGrowthCell(feedTableIndex, item);
    if (cell == nullptr) {
        return std::nullopt;
    }
    const FeedGrowth& c = *cell;
    return GrowthDeltas{readDelta(c[0]), readDelta(c[1]), readDelta(c[2]),
                        readDelta(c[3]), readDelta(c[4]), readDelta(c[5])};
}

}  // namespace kelvane
