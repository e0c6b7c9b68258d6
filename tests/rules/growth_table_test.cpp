#include "rules/growth_table.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "rules/lists.h"

namespace kelvane {
namespace {

// SYN, IQ, DEF, POW, DEX, MIND for every item of every table.
using Deltas = std::array<int, 6>;
const std::array<std::array<Deltas, kItemCount>, kFeedTableCount> kExpected{{
    {{
        // table 1
        {3, 3, 5, 40, 5, 0},
        {3, 3, 10, 45, 5, 0},
        {4, 4, 15, 50, 10, 0},
        {3, 3, 5, 0, 5, 40},
        {3, 3, 10, 0, 5, 45},
        {4, 4, 15, 0, 10, 50},
        {3, 3, 5, 10, 40, 0},
        {3, 3, 5, 0, 44, 10},
        {4, 1, 15, 30, 15, 25},
        {4, 1, 15, 25, 15, 30},
        {6, 5, 25, 25, 25, 25},
    }},
    {{
        // table 2
        {0, 0, 5, 10, 0, -1},
        {2, 1, 6, 15, 3, -3},
        {3, 2, 12, 21, 4, -7},
        {0, 0, 5, 0, 0, 8},
        {2, 1, 7, 0, 3, 13},
        {3, 2, 7, -7, 6, 19},
        {0, 1, 0, 5, 15, 0},
        {2, 0, -1, 0, 14, 5},
        {-2, 2, 10, 11, 8, 0},
        {3, -2, 9, 0, 9, 11},
        {4, 3, 14, 9, 18, 11},
    }},
    {{
        // table 3
        {0, -1, 1, 9, 0, -5},
        {3, 0, 1, 13, 0, -10},
        {4, 1, 8, 16, 2, -15},
        {0, -1, 0, -5, 0, 9},
        {3, 0, 4, -10, 0, 13},
        {3, 2, 6, -15, 5, 17},
        {-1, 1, -5, 4, 12, -5},
        {0, 0, -5, -6, 11, 4},
        {4, -2, 0, 11, 3, -5},
        {-1, 1, 5, -5, 0, 11},
        {4, 2, 7, 8, 6, 9},
    }},
    {{
        // table 4
        {0, -1, 0, 3, 0, 0},
        {2, 0, 5, 7, 0, -5},
        {3, 1, 4, 14, 6, -10},
        {0, 0, 0, 0, 0, 4},
        {0, 1, 4, -5, 0, 8},
        {2, 2, 4, -10, 3, 15},
        {-3, 3, 0, 0, 7, 0},
        {3, 0, -4, -5, 20, -5},
        {3, -2, -10, 9, 6, 9},
        {-2, 2, 8, 5, -8, 7},
        {3, 2, 7, 7, 7, 7},
    }},
    {{
        // table 5
        {2, -1, -5, 9, -5, 0},
        {2, 0, 0, 11, 0, -10},
        {0, 1, 4, 14, 0, -15},
        {2, -1, -5, 0, -6, 10},
        {2, 0, 0, -10, 0, 11},
        {0, 1, 4, -15, 0, 15},
        {2, -1, -5, -5, 16, -5},
        {-2, 3, 7, -3, 0, -3},
        {4, -2, 5, 21, -5, -20},
        {3, 0, -5, -20, 5, 21},
        {3, 2, 4, 6, 8, 5},
    }},
    {{
        // table 6
        {2, -1, -4, 13, -5, -5},
        {0, 1, 0, 16, 0, -15},
        {2, 0, 3, 19, -2, -18},
        {2, -1, -4, -5, -5, 13},
        {0, 1, 0, -15, 0, 16},
        {2, 0, 3, -20, 0, 19},
        {0, 1, 5, -6, 6, -5},
        {-1, 1, 0, -4, 14, -10},
        {4, -1, 4, 17, -5, -15},
        {2, 0, -10, -15, 5, 21},
        {3, 2, 2, 8, 3, 6},
    }},
    {{
        // table 7
        {-1, 1, -3, 9, -3, -4},
        {2, 0, 0, 11, 0, -10},
        {2, 0, 2, 15, 0, -16},
        {-1, 1, -3, -4, -3, 9},
        {2, 0, 0, -10, 0, 11},
        {2, 0, -2, -15, 0, 19},
        {2, -1, 0, 6, 9, -15},
        {-2, 3, 0, -15, 9, 6},
        {3, -1, 9, -20, -5, 17},
        {0, 2, -5, 20, 5, -20},
        {3, 2, 0, 11, 0, 11},
    }},
    {{
        // table 8
        {-1, 0, -4, 21, -15, -5},
        {0, 1, -1, 27, -10, -16},
        {2, 0, 5, 29, -7, -25},
        {-1, 0, -10, -5, -10, 21},
        {0, 1, -5, -16, -5, 25},
        {2, 0, -7, -25, 6, 29},
        {-1, 1, -10, -10, 28, -10},
        {2, -1, 9, -18, 24, -15},
        {2, 1, 19, 18, -15, -20},
        {2, 1, -15, -20, 19, 18},
        {4, 2, 3, 7, 3, 3},
    }},
}};

TEST(GrowthTable, EveryCellReadsBackItsSixDeltas) {
    for (int table = 1; table <= kFeedTableCount; ++table) {
        for (int item = 1; item <= kItemCount; ++item) {
            SCOPED_TRACE(testing::Message() << "table " << table << " item " << item);
            const Deltas& want = kExpected[table - 1][item - 1];
            const FeedGrowth* cell = findGrowthCell(table, item);
            ASSERT_NE(cell, nullptr);
            for (std::size_t p = 0; p < 6; ++p) {
                // Stored by the byte rule: d itself, or 256 + d when negative.
                EXPECT_EQ((*cell)[p], want[p] < 0 ? 256 + want[p] : want[p]) << "position " << p;
                EXPECT_EQ(readDelta((*cell)[p]), want[p]) << "position " << p;
            }
            const std::optional<GrowthDeltas> read = growthDeltas(table, item);
            ASSERT_TRUE(read.has_value());
            EXPECT_EQ(
                (Deltas{read->synchro, read->iq, read->def, read->pow, read->dex, read->mind}),
                want);
        }
    }
}

TEST(GrowthTable, ExtremeDeltasAndTheirBytes) {
    EXPECT_EQ((*findGrowthCell(1, 3))[3], 50);   // POW +50
    EXPECT_EQ((*findGrowthCell(1, 6))[5], 50);   // MIND +50
    EXPECT_EQ((*findGrowthCell(8, 3))[5], 231);  // MIND -25
    EXPECT_EQ((*findGrowthCell(8, 6))[3], 231);  // POW -25
    EXPECT_EQ((*findGrowthCell(2, 1))[5], 255);  // MIND -1
    EXPECT_EQ(readDelta(255), -1);
}

TEST(GrowthTable, ByteRuleSplitsAtOneHundred) {
    for (int b = 0; b <= 255; ++b) {
        EXPECT_EQ(readDelta(static_cast<std::uint8_t>(b)), b <= 100 ? b : b - 256) << b;
    }
}

TEST(GrowthTable, IndicesOutsideTheTableFindNoCell) {
    const std::array<std::array<int, 2>, 8> outside{
        {{0, 1}, {9, 1}, {1, 0}, {1, 12}, {-1, 5}, {5, -1}, {INT32_MIN, INT32_MAX}, {8, 100}}};
    for (const auto& [table, item] : outside) {
        EXPECT_EQ(findGrowthCell(table, item), nullptr) << table << "," << item;
        EXPECT_FALSE(growthDeltas(table, item).has_value()) << table << "," << item;
    }
}

}  // namespace
}  // namespace kelvane
