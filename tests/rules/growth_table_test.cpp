#include "rules/growth_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "rules/lists.h"

namespace kelvane {
namespace {

using Deltas = std::array<int, 6>;  // SYN, IQ, DEF, POW, DEX, MIND

Deltas deltasOf(int table, int item) {
    const std::optional<GrowthDeltas> d = growthDeltas(table, item);
    return d ? Deltas{d->synchro, d->iq, d->def, d->pow, d->dex, d->mind} : Deltas{};
}

// Cells across every table, the largest and smallest gains among them: each row is a cell's six
// deltas in the order SYN, IQ, DEF, POW, DEX, MIND.
TEST(GrowthTable, CellsAcrossTheTables) {
    struct Cell {
        int table;
        int item;
        Deltas deltas;
    };
    const Cell cells[] = {
        {1, 1, {3, 3, 5, 40, 5, 0}},       // the start form fed 小HP回复液
        {1, 11, {6, 5, 25, 25, 25, 25}},   // 星之粉, the largest gains
        {2, 1, {0, 0, 5, 10, 0, -1}},      // Varuna fed 小HP回复液
        {3, 7, {-1, 1, -5, 4, 12, -5}},    // 解毒剂
        {4, 4, {0, 0, 0, 0, 0, 4}},        // only MIND +4
        {5, 9, {4, -2, 5, 21, -5, -20}},   // 魂之粉
        {6, 10, {2, 0, -10, -15, 5, 21}},  // 月之粉
        {7, 8, {-2, 3, 0, -15, 9, 6}},     // 解痉剂
        {8, 3, {2, 0, 5, 29, -7, -25}},    // MIND -25, the smallest
        {8, 6, {2, 0, -7, -25, 6, 29}},    // POW -25
        {8, 11, {4, 2, 3, 7, 3, 3}},       // the mag-cell forms fed 星之粉
    };
    for (const Cell& c : cells) {
        SCOPED_TRACE(testing::Message() << "table " << c.table << " item " << c.item);
        EXPECT_EQ(deltasOf(c.table, c.item), c.deltas);
    }
}

// The total of each column of each table: a wrong value anywhere changes one of them.
TEST(GrowthTable, ColumnTotalsOfEveryTable) {
    const std::array<Deltas, kFeedTableCount> totals{{
        {40, 33, 125, 225, 179, 225},
        {17, 10, 74, 64, 80, 56},
        {19, 3, 22, 20, 39, 23},
        {11, 8, 18, 25, 41, 30},
        {18, 2, 4, 8, 13, 9},
        {16, 3, -1, 8, 11, 7},
        {12, 7, -2, 8, 12, 8},
        {11, 6, -16, 8, 18, 5},
    }};
    for (int table = 1; table <= kFeedTableCount; ++table) {
        SCOPED_TRACE(testing::Message() << "table " << table);
        Deltas sum{};
        for (int item = 1; item <= kItemCount; ++item) {
            const Deltas d = deltasOf(table, item);
            for (std::size_t p = 0; p < sum.size(); ++p) {
                sum[p] += d[p];
            }
        }
        EXPECT_EQ(sum, totals[static_cast<std::size_t>(table - 1)]);
    }
}

// Every cell: each delta within the range of its position, and each end of each range reached.
TEST(GrowthTable, EveryCellLiesWithinTheRangeOfItsPosition) {
    const Deltas lowest{-3, -2, -15, -25, -15, -25};
    const Deltas highest{6, 5, 25, 50, 44, 50};
    Deltas seenLowest{};
    Deltas seenHighest{};
    for (int table = 1; table <= kFeedTableCount; ++table) {
        for (int item = 1; item <= kItemCount; ++item) {
            SCOPED_TRACE(testing::Message() << "table " << table << " item " << item);
            ASSERT_TRUE(growthDeltas(table, item).has_value());
            const Deltas d = deltasOf(table, item);
            for (std::size_t p = 0; p < 6; ++p) {
                EXPECT_GE(d[p], lowest[p]) << "position " << p;
                EXPECT_LE(d[p], highest[p]) << "position " << p;
                seenLowest[p] = std::min(seenLowest[p], d[p]);
                seenHighest[p] = std::max(seenHighest[p], d[p]);
            }
        }
    }
    EXPECT_EQ(seenLowest, lowest);
    EXPECT_EQ(seenHighest, highest);
}

TEST(GrowthTable, IndicesOutsideTheTableHaveNoDeltas) {
    const std::array<std::array<int, 2>, 8> outside{
        {{0, 1}, {9, 1}, {1, 0}, {1, 12}, {-1, 5}, {5, -1}, {INT32_MIN, INT32_MAX}, {8, 100}}};
    for (const auto& [table, item] : outside) {
        EXPECT_FALSE(growthDeltas(table, item).has_value()) << table << "," << item;
    }
}

}  // namespace
}  // namespace kelvane
