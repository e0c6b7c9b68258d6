#include "rules/mag_record.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "tests/support/record_compare.h"

namespace kelvane {
namespace {

const std::string kHyphen = "\xA3\xAD";  // "－", the empty PB slot

TEST(MagRecord, StartStateIsTheNewHumarMag) {
    MagRecord expected;
    expected.classIndex = 1;
    expected.idIndex = 1;
    expected.formIndex = 1;
    expected.feedTableIndex = 1;
    expected.centerPb = kHyphen;
    expected.rightPb = kHyphen;
    expected.formPb = "";  // empty, not the empty slot
    expected.leftPb = kHyphen;
    expected.def = 5;
    expected.level = 5;
    expected.feedLog = "-> HUmar(VIRIDIA)";
    EXPECT_RECORD_EQ(expected, startRecord());
    EXPECT_EQ(startLogLine(), "-> HUmar(VIRIDIA)");
}

TEST(MagRecord, LinesAreJoinedByOneCrLfAndNeverEndWithOne) {
    MagRecord mag = startRecord();
    appendLogLine(mag, "-> \xB4\xE6\xB2\xD6");  // "-> 存仓"
    EXPECT_EQ(mag.feedLog, "-> HUmar(VIRIDIA)\r\n-> \xB4\xE6\xB2\xD6");
    appendLogLine(mag, "-> RAmar(SKYLY)");
    EXPECT_EQ(mag.feedLog, "-> HUmar(VIRIDIA)\r\n-> \xB4\xE6\xB2\xD6\r\n-> RAmar(SKYLY)");
}

// The comparison helper must name each of the 27 fields on its own; set by hand here so a field
// missing from its list shows up.
TEST(RecordCompare, NamesEachDifferingField) {
    using Change = void (*)(MagRecord&);
    struct Case {
        const char* field;
        Change change;
    };
    const std::array<Case, kMagRecordFieldCount> cases{{
        {"classIndex", [](MagRecord& m) { m.classIndex = 2; }},
        {"idIndex", [](MagRecord& m) { m.idIndex = 2; }},
        {"formIndex", [](MagRecord& m) { m.formIndex = 2; }},
        {"feedTableIndex", [](MagRecord& m) { m.feedTableIndex = 2; }},
        {"isSpecial", [](MagRecord& m) { m.isSpecial = true; }},
        {"evolutionPhase", [](MagRecord& m) { m.evolutionPhase = 2; }},
        {"centerPb", [](MagRecord& m) { m.centerPb = "x"; }},
        {"rightPb", [](MagRecord& m) { m.rightPb = "x"; }},
        {"formPb", [](MagRecord& m) { m.formPb = "x"; }},
        {"leftPb", [](MagRecord& m) { m.leftPb = "x"; }},
        {"synchro", [](MagRecord& m) { m.synchro = 2; }},
        {"iq", [](MagRecord& m) { m.iq = 2; }},
        {"def", [](MagRecord& m) { m.def = 2; }},
        {"pow", [](MagRecord& m) { m.pow = 2; }},
        {"dex", [](MagRecord& m) { m.dex = 2; }},
        {"mind", [](MagRecord& m) { m.mind = 2; }},
        {"defProgress", [](MagRecord& m) { m.defProgress = 2; }},
        {"powProgress", [](MagRecord& m) { m.powProgress = 2; }},
        {"dexProgress", [](MagRecord& m) { m.dexProgress = 2; }},
        {"mindProgress", [](MagRecord& m) { m.mindProgress = 2; }},
        {"level", [](MagRecord& m) { m.level = 2; }},
        {"feedLog", [](MagRecord& m) { m.feedLog = "x"; }},
        {"timeUnits", [](MagRecord& m) { m.timeUnits = 2; }},
        {"mesetaSpent", [](MagRecord& m) { m.mesetaSpent = 2; }},
        {"lastFedItem", [](MagRecord& m) { m.lastFedItem = 2; }},
        {"storeEveryTime", [](MagRecord& m) { m.storeEveryTime = true; }},
        {"storeSurcharge", [](MagRecord& m) { m.storeSurcharge = 2; }},
    }};
    const MagRecord base = startRecord();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        MagRecord changed = base;
        c.change(changed);
        const std::vector<std::string> differences = test::recordDifferences(base, changed);
        ASSERT_EQ(differences.size(), 1u);
        EXPECT_EQ(differences[0].rfind(std::string(c.field) + ": expected ", 0), 0u)
            << differences[0];
        EXPECT_FALSE(test::recordsEqual(base, changed));
    }
    EXPECT_TRUE(test::recordsEqual(base, base));
}

TEST(RecordCompare, ShowsTextsReadably) {
    MagRecord expected = startRecord();
    MagRecord actual = expected;
    appendLogLine(actual, "=> Varuna \xA2\xDA");
    const std::vector<std::string> differences = test::recordDifferences(expected, actual);
    ASSERT_EQ(differences.size(), 1u);
    EXPECT_EQ(
        differences[0],
        "feedLog: expected \"-> HUmar(VIRIDIA)\", got \"-> HUmar(VIRIDIA)\\r\\n=> Varuna ②\"");
}

}  // namespace
}  // namespace kelvane
