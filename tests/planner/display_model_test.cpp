/*
 * Checks the pure display layer. timeFigures splits a count of 70-second units into shown hours,
 * minutes and seconds. logSummaryText turns those figures and a meseta total into the text that
 * follows the feed log. computeDisplayModel takes a MagRecord, built by startRecord and then
 * changed per case, plus an edited flag, an undo count, a log epoch and the previous rules page.
 * From these it builds every field the window shows: names, pictures, trigger texts, button states
 * and counters.
 */
#include "planner/display_model.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "rules/mag_record.h"
#include "tests/support/test_mags.h"

namespace kelvane {
namespace {

using test::gbk;

TEST(TimeFigures, SplitsUnitsOfSeventySecondsIntoHoursMinutesSeconds) {
    struct Case {
        std::int32_t timeUnits;
        std::int32_t hours;
        std::int32_t minutes;
        std::int32_t seconds;
    };
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    // Each unit is 70 seconds, so 52 units are 3640 seconds, which is 1 hour 0 minutes 40 seconds,
    // and 51 units are 3570 seconds, which is 59 minutes 30 seconds.
    const Case cases[] = {
        {0, 0, 0, 0},
        {1, 0, 1, 10},
        {51, 0, 59, 30},
        {52, 1, 0, 40},
        {100, 1, 56, 40},
        {1543, 30, 0, 10},
        // Past the 32-bit range the seconds stay at its largest value, 2147483647.
        {kMax, 596523, 14, 7},
        {kMax / 70 + 1, 596523, 14, 7},
        // Floor division: -70 seconds are -2 minutes and 50 seconds, -1 hour and 58 minutes.
        {-1, -1, 58, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeUnits);
        const TimeFigures figures = timeFigures(c.timeUnits);
        EXPECT_EQ(figures.totalHours, c.hours);
        EXPECT_EQ(figures.minutesShown, c.minutes);
        EXPECT_EQ(figures.secondsShown, c.seconds);
    }
    // totalSeconds is held at the 32-bit limits at both ends rather than overflowing.
    EXPECT_EQ(timeFigures(kMax).totalSeconds, kMax);
    EXPECT_EQ(timeFigures(std::numeric_limits<std::int32_t>::min()).totalSeconds,
              std::numeric_limits<std::int32_t>::min());
}

TEST(LogSummary, FollowsTheLogWithTheRuleTimeAndMeseta) {
    // 1543 units are 108010 seconds: 30 hours make 108000, and 10 seconds are left over.
    EXPECT_EQ(logSummaryText(timeFigures(1543), 12345),
              gbk("\r\n------------------------\r\n30 小时 0 分 10 秒\r\n12345 美塞塔"));

    MagRecord mag = startRecord();
    mag.timeUnits = 52;
    mag.mesetaSpent = 700;
    // The trailing arguments are the edited flag, the undo count, the log epoch and the previous
    // rules page. The expected text shows that startRecord's log holds a single line.
    const DisplayModel model = computeDisplayModel(mag, 0, 0, 0, "");
    EXPECT_EQ(
        std::string(model.feedLog) + model.logSummary,
        gbk("-> HUmar(VIRIDIA)\r\n------------------------\r\n1 小时 0 分 40 秒\r\n700 美塞塔"));

    // An empty log contributes nothing: the box begins with the line break before the rule.
    mag.feedLog.clear();
    const DisplayModel empty = computeDisplayModel(mag, 0, 0, 0, "");
    EXPECT_EQ(empty.feedLog, "");
    EXPECT_EQ(empty.logSummary.substr(0, 4), "\r\n--");
}

TEST(DisplayModel, LooksUpNothingOutsideTheCatalogueAndTheTables) {
    // Index 0, 76, negatives and the 32-bit maximum all resolve to nothing. They blank the name
    // and trigger texts, and they leave picture 0.
    for (const std::int32_t formIndex : {0, 76, -1, std::numeric_limits<std::int32_t>::max()}) {
        SCOPED_TRACE(formIndex);
        MagRecord mag = startRecord();
        mag.formIndex = formIndex;
        const DisplayModel model = computeDisplayModel(mag, 0, 0, 0, "");
        EXPECT_EQ(model.formName, "");
        EXPECT_EQ(model.formPicture, 0);  // keep the picture shown before
        EXPECT_EQ(model.triggers.pbFullAction, "");
        EXPECT_EQ(model.triggers.actionRate, "");
    }
    // Feed table 0, 9 and negatives give picture 0, the same as an unresolved form.
    for (const std::int32_t table : {0, 9, -3}) {
        SCOPED_TRACE(table);
        MagRecord mag = startRecord();
        mag.feedTableIndex = table;
        EXPECT_EQ(computeDisplayModel(mag, 0, 0, 0, "").feedTablePicture, 0);
    }
    // Index 75 and table 8 are the highest values that resolve, so this case pins the top edge of
    // both lookups.
    MagRecord mag = startRecord();
    mag.feedTableIndex = 8;
    mag.formIndex = 75;
    const DisplayModel last = computeDisplayModel(mag, 0, 0, 0, "");
    EXPECT_EQ(last.feedTablePicture, 8);
    EXPECT_EQ(last.formPicture, 75);
    EXPECT_EQ(last.formName, "GAERUGIERU");
    EXPECT_EQ(last.triggers.pbFullAction, gbk("无敌"));
    EXPECT_EQ(last.triggers.bossAction, gbk("支援"));
    EXPECT_EQ(last.triggers.nearDeathAction, gbk("无敌"));
    EXPECT_EQ(last.triggers.deathAction, gbk("复活"));
    EXPECT_EQ(last.triggers.actionRate, "55%");
}

TEST(DisplayModel, PbCaptionsShowTheTextAndIconsKeepWhenNoneMatches) {
    struct Case {
        const char* text;  // UTF-8
        int icon;
    };
    // Each caption selects icon 1 to 7. Any other text gives 0, which includes an ASCII hyphen,
    // since only the full-width dash matches.
    const Case cases[] = {{"－", 1},   {"海蛇", 2}, {"海豚", 3}, {"女神", 4}, {"角鹿", 5},
                          {"神像", 6}, {"双子", 7}, {"", 0},     {"abc", 0},  {"-", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        MagRecord mag = startRecord();
        mag.centerPb = gbk(c.text);
        mag.rightPb = gbk(c.text);
        mag.leftPb = gbk(c.text);
        const DisplayModel model = computeDisplayModel(mag, 0, 0, 0, "");
        // The names echo the caption text for all three slots, whether or not an icon matched.
        EXPECT_EQ(model.pbNames,
                  (std::array<std::string, kPbSlotCount>{mag.centerPb, mag.rightPb, mag.leftPb}));
        EXPECT_EQ(model.pbIcons, (std::array<int, kPbSlotCount>{c.icon, c.icon, c.icon}));
    }
}

TEST(DisplayModel, ButtonsNameColourAndCounter) {
    struct Case {
        const char* name;
        std::int32_t lastFedItem;
        bool storeEveryTime;
        std::int32_t edited;
        std::int32_t undoCount;
        bool storeEnabled;
        bool undoEnabled;
        const char* counter;
    };
    // Store is enabled when an item has been fed and storeEveryTime is off. Undo needs both a
    // nonzero edited flag and a nonempty history. The counter shows the undo count out of 100.
    const Case cases[] = {
        {"nothing fed", 0, false, 0, 0, false, false, "0/100"},
        {"fed", 5, false, 1, 1, true, true, "1/100"},
        {"fed, every time on", 5, true, 1, 7, false, true, "7/100"},
        {"edited, history empty", 11, false, 1, 0, true, false, "0/100"},
        {"history, not edited", 1, false, 0, 3, true, false, "3/100"},
        {"history full", 2, false, 1, 100, true, true, "100/100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MagRecord mag = startRecord();
        mag.lastFedItem = c.lastFedItem;
        mag.storeEveryTime = c.storeEveryTime;
        const DisplayModel model = computeDisplayModel(mag, c.edited, c.undoCount, 0, "");
        EXPECT_EQ(model.storeEnabled, c.storeEnabled);
        EXPECT_EQ(model.undoEnabled, c.undoEnabled);
        EXPECT_EQ(model.undoCounter, c.counter);
    }
    // A special record turns the form name red.
    MagRecord special = startRecord();
    special.isSpecial = true;
    EXPECT_TRUE(computeDisplayModel(special, 0, 0, 0, "").formNameRed);
}

TEST(DisplayModel, IsAPureFunctionOfItsInputs) {
    MagRecord mag = startRecord();
    mag.level = 40;
    mag.def = 40;
    mag.synchro = 12;
    mag.iq = 34;
    mag.powProgress = 56;
    // This copy lets the test show that computeDisplayModel leaves its input record unchanged.
    const MagRecord before = mag;
    const DisplayModel a = computeDisplayModel(mag, 1, 2, 9, "old page");
    const DisplayModel b = computeDisplayModel(mag, 1, 2, 9, "old page");
    EXPECT_EQ(mag, before);
    EXPECT_EQ(a.logSummary, b.logSummary);
    EXPECT_EQ(a.rulesPage, b.rulesPage);
    // The log epoch passes straight through to the model.
    EXPECT_EQ(a.logEpoch, 9u);
    EXPECT_EQ(a.level, 40);
    EXPECT_EQ(a.synchro, 12);
    EXPECT_EQ(a.iq, 34);
    EXPECT_EQ(a.progress[kPow], 56);
    // The model's log shares the record's characters rather than copying them, so it is only
    // usable while mag is alive and unchanged.
    EXPECT_EQ(a.feedLog.data(), mag.feedLog.data());
    EXPECT_NE(a.rulesPage, "old page");  // level 40: the stage-4 and special-form blocks
}

}  // namespace
}  // namespace kelvane
