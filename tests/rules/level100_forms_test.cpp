/*
 * Checks the level-100 special forms on stage-3 mags in phase 2 that phase2Mag builds, calling
 * tryLevel100Special directly or, in one test, through checkEvolution. kPairs names the form for
 * every class pair and ID remainder, and kIdOfColumn gives one ID per column, so the tests walk
 * every class and column, vary the ID against stat sets that meet one equation each, and cover
 * classes and IDs off the lists and stat sums near the int limits.
 */
#include "rules/level100_forms.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "rules/evolution.h"
#include "tests/support/record_compare.h"
#include "tests/support/test_mags.h"

namespace kelvane {
namespace {

using test::gbk;
using test::magInForm;

// The expected special form: its form index, the feed table it then feeds from (6, 7 or 8), and
// the log line it appends, whose circled digit matches that table.
struct Special {
    int form;
    int table;
    const char* line;
};

// Forms by class pair (row) and ID remainder (columns r = 0, 2, 1), as the owner's class pair
// and ID pick them.
struct PairRow {
    int firstClass;
    int secondClass;
    // Indexed by column, not by remainder: column 0 holds remainder 0, column 1 remainder 2 and
    // column 2 remainder 1, the order kIdOfColumn uses.
    std::array<Special, 3> byRemainder;
};

const Special kRati{38, 7, "=> RATI ⑦"};
const Special kDeva{37, 6, "=> DEVA ⑥"};
const Special kSavitri{39, 8, "=> SAVITRI ⑧"};
const Special kPushan{40, 7, "=> PUSHAN ⑦"};
const Special kDiwari{41, 8, "=> DIWARI ⑧"};
const Special kRukmin{42, 6, "=> RUKMIN ⑥"};
const Special kNidra{43, 8, "=> NIDRA ⑧"};
const Special kBhima{44, 7, "=> BHIMA ⑦"};
const Special kSato{45, 6, "=> SATO ⑥"};

// Both classes of a row share its three forms, and each class 1 to 12 is in one row. Example:
// HUmar (1) with VIRIDIA (ID 1, remainder 1, column 2) gets kDeva, form 37 with table 6.
const std::array<PairRow, 6> kPairs{{
    {1, 3, {kRati, kRati, kDeva}},
    {2, 4, {kSavitri, kSavitri, kSavitri}},
    {5, 7, {kPushan, kPushan, kPushan}},
    {6, 8, {kDiwari, kRukmin, kRukmin}},
    {9, 11, {kNidra, kNidra, kNidra}},
    {10, 12, {kBhima, kBhima, kSato}},
}};

// One ID of each remainder, in the column order: SKYLY (0), GREENILL (2), VIRIDIA (1).
constexpr std::array<int, 3> kIdOfColumn{3, 2, 1};

// A stage-3 mag in phase 2 that has not had its third PB.
MagRecord phase2Mag(int classIndex, int idIndex, int def, int pow, int dex, int mind) {
    // Form 5 is the form TheIdPicksTheEquation expects to remain when no equation matches. leftPb
    // is not set here, and the evolution test expects it to be the empty slot once a special form
    // is reached.
    MagRecord mag = magInForm(5, 3, 2, def, pow, dex, mind);
    mag.classIndex = classIndex;
    mag.idIndex = idIndex;
    mag.centerPb = gbk("海蛇");
    mag.rightPb = gbk("角鹿");
    mag.formPb = gbk("角鹿");
    return mag;
}

TEST(Level100Special, EveryClassPairAndRemainderWhenAllStatsAreEqual) {
    // 25 each satisfies all three equations.
    for (const PairRow& pair : kPairs) {
        for (int classIndex : {pair.firstClass, pair.secondClass}) {
            for (std::size_t column = 0; column < 3; ++column) {
                const int idIndex = kIdOfColumn[column];
                SCOPED_TRACE(testing::Message() << "class " << classIndex << " id " << idIndex);
                MagRecord mag = phase2Mag(classIndex, idIndex, 25, 25, 25, 25);
                MagRecord expected = mag;
                const Special& special = pair.byRemainder[column];
                expected.formIndex = special.form;
                expected.feedTableIndex = special.table;
                expected.isSpecial = true;
                expected.evolutionPhase = 3;
                expected.feedLog += "\r\n" + gbk(special.line);  // no PB in parentheses
                tryLevel100Special(mag);
                EXPECT_RECORD_EQ(expected, mag);
            }
        }
    }
}

// Each stat set satisfies exactly one equation; the ID decides which one is asked. A HUmar gets
// RATI (38) from the first two equations and DEVA (37) from the third; 5 is no special form.
TEST(Level100Special, TheIdPicksTheEquation) {
    const std::array<std::array<int, 4>, 3> statSets{{
        {30, 20, 25, 25},  // DEF + POW = DEX + MIND
        {30, 25, 25, 20},  // DEF + MIND = POW + DEX
        {30, 25, 20, 25},  // DEF + DEX = POW + MIND
    }};
    struct IdRow {
        int idIndex;
        const char* name;
        std::array<int, 3> formBySet;
    };
    // The ID's remainder mod 3 picks the equation: 3, 6 and 9 (remainder 0) ask the first set, 2,
    // 5 and 8 (remainder 2) the second, and 1, 4, 7 and 10 (remainder 1) the third, which for a
    // HUmar gives DEVA.
    const std::array<IdRow, 10> ids{{
        {1, "VIRIDIA", {5, 5, 37}},
        {2, "GREENILL", {5, 38, 5}},
        {3, "SKYLY", {38, 5, 5}},
        {4, "BLUEFULL", {5, 5, 37}},
        {5, "PURPLENUM", {5, 38, 5}},
        {6, "PINKAL", {38, 5, 5}},
        {7, "REDRIA", {5, 5, 37}},
        {8, "ORAN", {5, 38, 5}},
        {9, "YELLOWBOZE", {38, 5, 5}},
        {10, "WHITILL", {5, 5, 37}},
    }};
    for (const IdRow& id : ids) {
        for (std::size_t set = 0; set < statSets.size(); ++set) {
            SCOPED_TRACE(testing::Message() << id.name << ", stat set " << set + 1);
            const std::array<int, 4>& stats = statSets[set];
            MagRecord mag = phase2Mag(1, id.idIndex, stats[0], stats[1], stats[2], stats[3]);
            tryLevel100Special(mag);
            EXPECT_EQ(mag.formIndex, id.formBySet[set]);
            EXPECT_EQ(mag.isSpecial, id.formBySet[set] != 5);
        }
    }
}

TEST(Level100Special, ExamplesThroughTheEvolutionCheck) {
    struct Case {
        const char* name;
        int classIndex;
        int idIndex;
        std::array<int, 4> stats;
        int form;
        int table;
    };
    // Example: RAmarl GREENILL has DEF 30, POW 30, DEX 25, MIND 25 and level 110. ID 2 has
    // remainder 2, so DEF + MIND = 55 = POW + DEX is asked, and class 6 in column 1 gives RUKMIN
    // with table 6. The last case meets only the third equation while ID 2 asks the second, so the
    // mag goes on to stage 4.
    const std::array<Case, 6> cases{{
        {"HUmar VIRIDIA: DEVA", 1, 1, {30, 25, 20, 25}, 37, 6},
        {"RAmarl SKYLY: DIWARI", 6, 3, {30, 20, 25, 25}, 41, 8},
        {"RAmarl GREENILL at 110: RUKMIN", 6, 2, {30, 30, 25, 25}, 42, 6},
        {"FOmarl VIRIDIA: SATO", 10, 1, {30, 25, 20, 25}, 45, 6},
        {"FOmarl SKYLY: BHIMA", 10, 3, {30, 20, 25, 25}, 44, 7},
        {"HUmar GREENILL: no special form, stage 4 instead", 1, 2, {30, 25, 20, 25}, 20, 5},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MagRecord mag =
            phase2Mag(c.classIndex, c.idIndex, c.stats[0], c.stats[1], c.stats[2], c.stats[3]);
        checkEvolution(mag);
        EXPECT_EQ(mag.formIndex, c.form);
        EXPECT_EQ(mag.feedTableIndex, c.table);
        EXPECT_EQ(mag.isSpecial, c.form >= 37);
        if (mag.isSpecial) {
            EXPECT_EQ(mag.leftPb, "\xA3\xAD");  // a special form never brings the third PB
            EXPECT_EQ(mag.formPb, gbk("角鹿"));
        }
    }
}

TEST(Level100Special, ClassesAndIdsOffTheListsChangeNothing) {
    struct Case {
        int classIndex;
        int idIndex;
    };
    // Classes 0 and 13 and IDs -1 and -2 lie just outside the lists, and the int limits add
    // extreme values. The mag meets all three equations, so only the class or the ID can stop the
    // change.
    for (const Case& c : {Case{0, 1}, Case{13, 1}, Case{-1, 3}, Case{1, -1}, Case{1, -2},
                          Case{1, INT32_MIN}, Case{INT32_MAX, 1}}) {
        SCOPED_TRACE(testing::Message() << c.classIndex << "/" << c.idIndex);
        MagRecord mag = phase2Mag(c.classIndex, c.idIndex, 25, 25, 25, 25);
        const MagRecord before = mag;
        tryLevel100Special(mag);
        EXPECT_RECORD_EQ(before, mag);
    }
}

// Four INT32_MAX stats give equal sums of 2 * INT32_MAX, which would overflow int. In the uneven
// record ID 1 asks DEF + DEX = POW + MIND, which is 2 * INT32_MAX against INT32_MIN + INT32_MAX =
// -1, so no form is chosen and 5 stays.
TEST(Level100Special, SumsOfStatsFarOffTheirRangeDoNotOverflow) {
    MagRecord mag = phase2Mag(1, 1, 25, 25, 25, 25);
    mag.def = mag.pow = mag.dex = mag.mind = INT32_MAX;
    tryLevel100Special(mag);
    EXPECT_EQ(mag.formIndex, 37);  // the sums are equal, computed wide
    MagRecord uneven = phase2Mag(1, 1, 25, 25, 25, 25);
    uneven.def = uneven.dex = uneven.mind = INT32_MAX;
    uneven.pow = INT32_MIN;
    tryLevel100Special(uneven);
    EXPECT_EQ(uneven.formIndex, 5);
}

}  // namespace
}  // namespace kelvane
