#include "rules/feeding.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "rules/form_catalogue.h"
#include "rules/lists.h"
#include "tests/support/mag_fixtures.h"
#include "tests/support/record_compare.h"
#include "tests/support/test_mags.h"

namespace kelvane {
namespace {

using test::gbk;
using test::setStats;
using Change = void (*)(MagRecord&);

// One single feeding: the record before (start state changed by `before`), the cell fed, and
// what must differ afterwards (`after`, applied to the record before). Every other field must
// keep its value.
struct FeedCase {
    const char* name;
    int table;
    int item;
    Change before;
    Change after;
};

void setProgress(MagRecord& m, int def, int pow, int dex, int mind) {
    m.defProgress = def;
    m.powProgress = pow;
    m.dexProgress = dex;
    m.mindProgress = mind;
}

const FeedCase kFeedCases[] = {
    {"start form fed 小HP回复液 (table 1: +3 +3 +5 +40 +5 0)", 1, 1, [](MagRecord&) {},
     [](MagRecord& m) {
         m.synchro = 3;
         m.iq = 3;
         setProgress(m, 5, 40, 5, 0);
     }},
    {"progress of exactly 100 levels up, 99 does not", 1, 1,
     [](MagRecord& m) { setProgress(m, 95, 59, 0, 0); },
     [](MagRecord& m) {
         m.synchro = 3;
         m.iq = 3;
         m.def = 6;
         m.level = 6;
         setProgress(m, 0, 99, 5, 0);
     }},
    {"POW progress 95 + 40 gains a level and keeps 35", 1, 1,
     [](MagRecord& m) { m.powProgress = 95; },
     [](MagRecord& m) {
         m.synchro = 3;
         m.iq = 3;
         m.pow = 1;
         m.level = 6;
         setProgress(m, 5, 35, 5, 0);
     }},
    {"a decrease below 0 is dropped whole, not clamped (table 3 解毒剂: DEF -5, MIND -5)", 3, 7,
     [](MagRecord& m) { setProgress(m, 3, 0, 0, 7); },
     [](MagRecord& m) {
         m.iq = 1;  // SYN -1 is clamped to 0
         setProgress(m, 3, 4, 12, 2);
     }},
    {"level 199: DEF gains the level, MIND is held at 99", 1, 11,
     [](MagRecord& m) {
         setStats(m, 50, 50, 50, 49);
         setProgress(m, 80, 0, 0, 80);
     },
     [](MagRecord& m) {
         m.synchro = 6;
         m.iq = 5;
         m.def = 51;
         m.level = 200;
         setProgress(m, 5, 25, 25, 99);
     }},
    {"level 199: the first stat in order to pass 99 gains the level", 1, 11,
     [](MagRecord& m) {
         setStats(m, 50, 50, 50, 49);
         setProgress(m, 0, 80, 90, 80);
     },
     [](MagRecord& m) {
         m.synchro = 6;
         m.iq = 5;
         m.pow = 51;
         m.level = 200;
         setProgress(m, 25, 5, 99, 99);
     }},
    {"level 200: every progress that passes 99 is held at 99", 1, 11,
     [](MagRecord& m) {
         setStats(m, 50, 50, 50, 50);
         setProgress(m, 80, 75, 74, 10);
     },
     [](MagRecord& m) {
         m.synchro = 6;
         m.iq = 5;
         setProgress(m, 99, 99, 99, 35);
     }},
    {"level 200 with store every time stores 98", 1, 11,
     [](MagRecord& m) {
         setStats(m, 50, 50, 50, 50);
         setProgress(m, 80, 80, 80, 80);
         m.storeEveryTime = true;
         m.storeSurcharge = 2;
     },
     [](MagRecord& m) {
         m.synchro = 6;
         m.iq = 5;
         setProgress(m, 98, 98, 98, 98);
     }},
    {"store every time rounds down to even after the level-up", 1, 4,
     [](MagRecord& m) {
         m.mindProgress = 95;
         m.storeEveryTime = true;
     },
     [](MagRecord& m) {
         m.synchro = 3;
         m.iq = 3;
         m.mind = 1;
         m.level = 6;
         setProgress(m, 4, 0, 4, 34);  // 5, 0, 5, 135 - 100 = 35
     }},
    {"synchro and IQ are capped at 120 and 200", 1, 11,
     [](MagRecord& m) {
         m.synchro = 118;
         m.iq = 199;
     },
     [](MagRecord& m) {
         m.synchro = 120;
         m.iq = 200;
         setProgress(m, 25, 25, 25, 25);
     }},
    {"synchro 1 - 2 is clamped to 0 (table 2 魂之粉)", 2, 9, [](MagRecord& m) { m.synchro = 1; },
     [](MagRecord& m) {
         m.synchro = 0;
         m.iq = 2;
         setProgress(m, 10, 11, 8, 0);
     }},
    {"IQ 0 - 2 is clamped to 0 (table 2 月之粉)", 2, 10, [](MagRecord&) {},
     [](MagRecord& m) {
         m.synchro = 3;
         setProgress(m, 9, 0, 9, 11);
     }},
    {"a table number off the growth table changes nothing", 9, 1, [](MagRecord&) {},
     [](MagRecord&) {}},
    {"table 0 changes nothing", 0, 1, [](MagRecord&) {}, [](MagRecord&) {}},
    {"item 12 changes nothing", 1, 12, [](MagRecord&) {}, [](MagRecord&) {}},
    {"item 0 changes nothing", 1, 0, [](MagRecord&) {}, [](MagRecord&) {}},
};

void PrintTo(const FeedCase& c, std::ostream* os) {
    *os << c.name;
}

class FeedOnce : public testing::TestWithParam<FeedCase> {};

TEST_P(FeedOnce, ChangesExactlyWhatTheCellSays) {
    const FeedCase& c = GetParam();
    MagRecord mag = startRecord();
    mag.feedTableIndex = c.table;
    mag.lastFedItem = c.item;
    c.before(mag);
    MagRecord expected = mag;
    c.after(expected);
    feedOnce(mag);
    EXPECT_RECORD_EQ(expected, mag);
}

INSTANTIATE_TEST_SUITE_P(Cases, FeedOnce, testing::ValuesIn(kFeedCases),
                         [](const testing::TestParamInfo<FeedCase>& info) {
                             return "case" + std::to_string(info.index);
                         });

// The store's rounding, shared by the store button and store every time.
TEST(RoundProgressDownToEven, EachProgressBecomesTheLargestEvenNumberNotAboveIt) {
    MagRecord mag = startRecord();
    setProgress(mag, 35, 99, 40, 1);
    MagRecord expected = mag;
    setProgress(expected, 34, 98, 40, 0);
    roundProgressDownToEven(mag);
    EXPECT_RECORD_EQ(expected, mag);
}

// A new HUmar mag fed 14 x 小HP回复液 in one request: it evolves into Varuna on the 13th feeding,
// and the 14th grows by Varuna's table (its MIND loss held at 0).
TEST(ApplyFeedings, FourteenSmallHpPotionsOnANewMag) {
    MagRecord mag = startRecord();
    chargeFeedRequest(mag, 1, 14);  // the request's opening: its item line, meseta and time
    std::vector<int> formsSeen;
    applyFeedings(mag, 14, [&] { formsSeen.push_back(mag.formIndex); });
    EXPECT_RECORD_EQ(test::varunaFromFourteenSmallHp(), mag);

    // One refresh per feeding, each after the evolution check: the 13th already shows Varuna.
    const std::vector<int> expectedForms{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2};
    EXPECT_EQ(formsSeen, expectedForms);
}

TEST(ApplyFeedings, ACountOfZeroOrBelowDoesNothing) {
    for (std::int32_t count : {0, -1, -100, INT32_MIN}) {
        SCOPED_TRACE(count);
        MagRecord mag = test::magWithStats(5, 2, 2, 1);  // one feeding would evolve it
        mag.lastFedItem = 1;
        const MagRecord before = mag;
        int refreshes = 0;
        applyFeedings(mag, count, [&] { ++refreshes; });
        EXPECT_RECORD_EQ(before, mag);
        EXPECT_EQ(refreshes, 0);
    }
}

TEST(ApplyFeedings, AFeedingWithNoCellStillChecksEvolutionAndRefreshes) {
    MagRecord mag = test::magWithStats(5, 3, 1, 1);  // level 10, still the base form
    mag.feedTableIndex = 0;                          // no record of the planner holds this
    mag.lastFedItem = 1;
    int refreshes = 0;
    applyFeedings(mag, 3, [&] { ++refreshes; });
    EXPECT_EQ(refreshes, 3);
    EXPECT_EQ(mag.formIndex, 2);  // the evolution check ran and set table 2
    EXPECT_EQ(mag.level, 10);
    EXPECT_EQ(mag.synchro, 0);       // table 1 would have given +3
    EXPECT_EQ(mag.defProgress, 10);  // the next two fed from table 2 (DEF +5, POW +10)
    EXPECT_EQ(mag.powProgress, 20);
}

TEST(ApplyFeedings, WorksWithoutARefreshCallback) {
    MagRecord mag = startRecord();
    mag.lastFedItem = 11;
    applyFeedings(mag, 5, {});
    EXPECT_EQ(mag.synchro, 30);
}

// Values far off the ranges, which no record of the planner holds but another caller may pass:
// sums are computed wide and saturate, so nothing overflows (UBSan fails the test otherwise).
TEST(FeedOnceHostile, ExtremeValuesNeverOverflow) {
    MagRecord high = startRecord();
    high.lastFedItem = 11;
    high.def = high.pow = high.dex = high.mind = INT32_MAX;
    high.defProgress = high.powProgress = high.dexProgress = high.mindProgress = INT32_MAX;
    high.synchro = INT32_MAX;
    high.iq = INT32_MIN;
    high.storeEveryTime = true;
    feedOnce(high);
    EXPECT_EQ(high.level, INT32_MAX);
    EXPECT_EQ(high.def, INT32_MAX);
    EXPECT_EQ(high.defProgress, 98);  // held at 99, then rounded to even
    EXPECT_EQ(high.synchro, 120);
    EXPECT_EQ(high.iq, 0);

    MagRecord low = startRecord();
    low.lastFedItem = 11;
    low.def = low.pow = low.dex = low.mind = INT32_MIN;
    low.defProgress = low.powProgress = low.dexProgress = low.mindProgress = INT32_MIN;
    low.storeEveryTime = true;
    feedOnce(low);
    EXPECT_EQ(low.level, INT32_MIN);
    EXPECT_EQ(low.defProgress, INT32_MIN);  // a result below 0 keeps the old progress

    MagRecord topProgress = startRecord();
    topProgress.lastFedItem = 11;
    topProgress.defProgress = INT32_MAX;  // level 5, so the stat levels up
    feedOnce(topProgress);
    EXPECT_EQ(topProgress.def, 6);
    EXPECT_EQ(topProgress.defProgress, INT32_MAX - 75);
}

// Whole plans for every class and ID, fed until the cap: after every single feeding the record
// stays within its ranges and the level is the sum of the stat levels.
TEST(ApplyFeedings, EveryClassAndIdStaysInRangeUpToTheCap) {
    for (int classIndex = 1; classIndex <= kClassCount; ++classIndex) {
        for (int idIndex = 1; idIndex <= kIdCount; ++idIndex) {
            SCOPED_TRACE(testing::Message() << "class " << classIndex << " id " << idIndex);
            MagRecord mag = startRecord();
            mag.classIndex = classIndex;
            mag.idIndex = idIndex;
            bool inRange = true;
            const auto check = [&] {
                const bool ok = mag.level == mag.def + mag.pow + mag.dex + mag.mind &&
                                mag.level <= 200 && mag.defProgress >= 0 && mag.defProgress <= 99 &&
                                mag.powProgress >= 0 && mag.powProgress <= 99 &&
                                mag.dexProgress >= 0 && mag.dexProgress <= 99 &&
                                mag.mindProgress >= 0 && mag.mindProgress <= 99 &&
                                mag.synchro >= 0 && mag.synchro <= 120 && mag.iq >= 0 &&
                                mag.iq <= 200 && findForm(mag.formIndex) != nullptr &&
                                findForm(mag.formIndex)->feedTable == mag.feedTableIndex &&
                                mag.evolutionPhase >= 0 && mag.evolutionPhase <= 3;
                inRange = inRange && ok;
            };
            // Star dust on every other request so that every table grows the mag.
            for (int request = 0; request < 400 && mag.level < 200; ++request) {
                mag.lastFedItem =
                    request % 2 == 0 ? 11 : (request / 2 + classIndex + idIndex) % kItemCount + 1;
                applyFeedings(mag, 25, check);
            }
            EXPECT_TRUE(inRange);
            EXPECT_EQ(mag.level, 200);
        }
    }
}

}  // namespace
}  // namespace kelvane
