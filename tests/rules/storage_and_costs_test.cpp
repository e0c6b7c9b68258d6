/*
 * Tests storing, the store-every-time switch and the charging of a feed request, each starting
 * from the record that fedMag builds. Each test copies the record, sets only the fields the action
 * should change, runs the action and compares the whole record with EXPECT_RECORD_EQ. Any other
 * field that the action touches therefore makes the test fail.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "rules/feeding.h"
#include "rules/storage.h"
#include "tests/support/record_compare.h"
#include "tests/support/test_mags.h"

namespace kelvane {
namespace {

using test::fedMag;
using test::gbk;

TEST(Store, RoundsProgressDownToEvenLogsItAndCostsTwoTimeUnits) {
    MagRecord mag = fedMag();
    // Only the fields set below may differ after store; everything else in the copy must match
    // fedMag's record exactly.
    MagRecord expected = mag;
    expected.defProgress = 98;
    expected.powProgress = 98;
    expected.dexProgress = 0;
    expected.mindProgress = 0;
    expected.lastFedItem = 0;  // no second store before the next feeding
    expected.timeUnits = 12;
    expected.feedLog += gbk("\r\n-> 存仓");
    store(mag);
    EXPECT_RECORD_EQ(expected, mag);  // levels, synchro, IQ and meseta as they were
}

TEST(StoreEveryTime, SwitchesTheFlagItsLineAndTheSurchargeTogetherAndKeepsTheProgress) {
    MagRecord mag = fedMag();
    MagRecord on = mag;
    on.storeEveryTime = true;
    on.storeSurcharge = 2;
    on.feedLog += gbk("\r\n-> 每回存仓(On)");
    setStoreEveryTime(mag, true);
    EXPECT_RECORD_EQ(on, mag);

    // The off expectation is copied from the record after the switch was turned on, so the
    // progress has to survive both calls.
    MagRecord off = mag;
    off.storeEveryTime = false;
    off.storeSurcharge = 0;
    off.feedLog += gbk("\r\n-> 每回存仓(Off)");
    setStoreEveryTime(mag, false);
    EXPECT_RECORD_EQ(off, mag);
}

TEST(FeedRequest, ChargesTheWholeCountAndLogsTheItemLine) {
    struct Case {
        const char* name;
        int item;
        std::int32_t count;
        bool storeEveryTime;
        const char* line;
        std::int32_t meseta;  // added
        std::int32_t time;    // added
    };
    // The added amounts follow count times a per-item price, plus the store surcharge per item
    // when the switch is on: 100 星之粉 cost 100 × (1 + 2) = 300 time units, against 3 for three 解毒剂.
    const Case cases[] = {
        {"3 解毒剂", 7, 3, false, "   解毒剂×3", 180, 3},
        {"100 星之粉 with store every time", 11, 100, true, "   星之粉×100", 500000, 300},
        {"1 小HP回复液", 1, 1, false, "   小HP回复液×1", 100, 1},
        {"a count of 0 logs its line and costs nothing", 2, 0, false, "   中HP回复液×0", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MagRecord mag = fedMag();
        // The switch is set before the expected copy is taken, so its own log line and surcharge
        // belong to the baseline and only the charge differs.
        if (c.storeEveryTime) {
            setStoreEveryTime(mag, true);
        }
        MagRecord expected = mag;
        expected.lastFedItem = c.item;
        expected.feedLog += "\r\n" + gbk(c.line);
        expected.mesetaSpent += c.meseta;
        expected.timeUnits += c.time;
        // Charging touches only the last item, the log, meseta and time; the stats and progress
        // wait for the feeding itself.
        chargeFeedRequest(mag, c.item, c.count);
        EXPECT_RECORD_EQ(expected, mag);  // no feeding yet
    }
}

TEST(FeedRequest, TotalsStopAtTheLargestValueAndAnItemOffThePanelChangesNothing) {
    MagRecord mag = fedMag();
    // Meseta sits 10 below the int32 limit and time sits at it, so adding 500000 and 300 must stop
    // at the limit instead of wrapping negative.
    mag.mesetaSpent = std::numeric_limits<std::int32_t>::max() - 10;
    mag.timeUnits = std::numeric_limits<std::int32_t>::max();
    chargeFeedRequest(mag, 11, 100);
    EXPECT_EQ(mag.mesetaSpent, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(mag.timeUnits, std::numeric_limits<std::int32_t>::max());

    // Items 0 and 12 lie just outside the range 1..11 that the cases use, and -1 is negative; none
    // of them may write a log line or charge anything.
    for (int item : {0, 12, -1}) {
        SCOPED_TRACE(item);
        MagRecord unchanged = fedMag();
        const MagRecord before = unchanged;
        chargeFeedRequest(unchanged, item, 5);
        EXPECT_RECORD_EQ(before, unchanged);
    }
}

}  // namespace
}  // namespace kelvane
