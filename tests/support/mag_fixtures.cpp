/*
 * Builds fixed MagRecord values for tests. Each starts from startRecord and overwrites only the
 * fields its case needs. The cases are an early evolved form, a long log, a special form,
 * store-every-time, and extreme values. sampleRecords names five of them for tests that go through
 * each one.
 */
#include "tests/support/mag_fixtures.h"

#include <cstdint>
#include <limits>

#include "rules/lists.h"

namespace kelvane::test {

MagRecord startState() {
    return startRecord();
}

MagRecord varunaFromFourteenSmallHp() {
    MagRecord mag = startRecord();
    mag.formIndex = 2;
    mag.feedTableIndex = 2;
    mag.evolutionPhase = 1;
    mag.centerPb = gbk("海蛇");
    mag.synchro = 39;
    mag.iq = 39;
    mag.def = 5;
    mag.pow = 5;
    mag.defProgress = 70;
    mag.powProgress = 30;
    mag.dexProgress = 65;
    // Pairs with the comment in the record: the 14th feeding's 0 - 1 leaves mindProgress at 0.
    mag.mindProgress = 0;  // 0 - 1 on the 14th feeding is dropped
    mag.level = 10;
    appendLogLine(mag, gbk("   小HP回复液×14"));
    appendLogLine(mag, gbk("=> Varuna ②(海蛇)"));
    mag.timeUnits = 14;
    mag.mesetaSpent = 1400;
    mag.lastFedItem = 1;
    return mag;
}

// The log is reset to its start line, then logLines - 1 lines are added in a cycle chosen by line
// % 4. For example, logLines 5 gives the start line plus one line of each kind, 5 lines in all.
MagRecord longLogMag(int logLines) {
    MagRecord mag = varunaFromFourteenSmallHp();
    mag.classIndex = 11;
    mag.idIndex = 8;
    mag.feedLog = startLogLine();
    for (int line = 1; line < logLines; ++line) {
        switch (line % 4) {
            case 0:
                appendLogLine(mag, gbk("   小HP回复液×100"));
                break;
            case 1:
                appendLogLine(mag, gbk("=> Varuna ②(海蛇)"));
                break;
            case 2:
                appendLogLine(mag, gbk("-> 每回存仓(On)"));
                break;
            default:
                appendLogLine(mag, gbk("-> FOnewm(ORAN)"));
                break;
        }
    }
    // Both counters grow with logLines, so records of different sizes differ in more than their
    // log.
    mag.timeUnits = 1400 + logLines;
    mag.mesetaSpent = 10000 * logLines;
    return mag;
}

MagRecord specialMag() {
    MagRecord mag = startRecord();
    mag.formIndex = 37;  // DEVA
    mag.feedTableIndex = 6;
    mag.isSpecial = true;
    mag.evolutionPhase = 3;
    mag.centerPb = gbk("海蛇");
    mag.rightPb = gbk("角鹿");
    mag.formPb = gbk("神像");
    mag.leftPb = gbk("神像");
    mag.synchro = 120;
    mag.iq = 200;
    mag.def = 30;
    mag.pow = 25;
    mag.dex = 20;
    mag.mind = 25;
    mag.defProgress = 12;
    mag.powProgress = 99;
    mag.dexProgress = 0;
    mag.mindProgress = 47;
    mag.level = 100;
    appendLogLine(mag, gbk("   星之粉×100"));
    appendLogLine(mag, gbk("=> DEVA ⑥"));
    mag.timeUnits = 4321;
    mag.mesetaSpent = 987654;
    mag.lastFedItem = 11;
    return mag;
}

MagRecord storeEveryTimeMag() {
    MagRecord mag = startRecord();
    mag.defProgress = 34;
    mag.powProgress = 98;
    mag.dexProgress = 0;
    mag.mindProgress = 2;
    mag.storeEveryTime = true;
    mag.storeSurcharge = 2;
    appendLogLine(mag, gbk("-> 每回存仓(On)"));
    appendLogLine(mag, gbk("   解毒剂×3"));
    mag.timeUnits = 9;
    mag.mesetaSpent = 180;
    mag.lastFedItem = 7;
    return mag;
}

MagRecord extremeMag() {
    MagRecord mag = startRecord();
    mag.classIndex = 12;
    mag.idIndex = 10;
    mag.formIndex = 75;
    mag.feedTableIndex = 8;
    mag.isSpecial = true;
    mag.evolutionPhase = 3;
    mag.centerPb = gbk("双子");
    mag.rightPb = gbk("海豚");
    mag.formPb = gbk("女神");
    mag.leftPb = gbk("双子");
    mag.synchro = 120;
    mag.iq = 200;
    mag.def = 200;
    mag.pow = 0;
    mag.dex = 0;
    mag.mind = 0;
    mag.defProgress = 99;
    mag.powProgress = 99;
    mag.dexProgress = 99;
    mag.mindProgress = 99;
    mag.level = 200;
    // An empty log checks that the format carries a record with no start line.
    mag.feedLog = "";  // only a hand-made record has no first line, but the format carries it
    // The largest 32-bit signed value, to check that the counters keep their widest value.
    mag.timeUnits = std::numeric_limits<std::int32_t>::max();
    mag.mesetaSpent = std::numeric_limits<std::int32_t>::max();
    mag.lastFedItem = 11;
    mag.storeEveryTime = true;
    mag.storeSurcharge = 2;
    return mag;
}

// Each fixture has a fixed name; logLines reaches only LongLog.
std::vector<NamedRecord> sampleRecords(int logLines) {
    return {
        {"StartState", startState()}, {"LongLog", longLogMag(logLines)},
        {"SpecialMag", specialMag()}, {"StoreEveryTime", storeEveryTimeMag()},
        {"Extremes", extremeMag()},
    };
}

}  // namespace kelvane::test
