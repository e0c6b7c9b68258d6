#include "rules/evolution.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <string>

#include "tests/support/record_compare.h"
#include "tests/support/test_mags.h"

namespace kelvane {
namespace {

using test::gbk;
using test::magInForm;
using test::magWithStats;

const std::string kHyphen = "\xA3\xAD";

TEST(Stage2, EachClassGroupGetsItsFormAndFirstPb) {
    struct Group {
        int form;
        const char* line;
        const char* pb;
    };
    const std::array<Group, 3> groups{{
        {2, "=> Varuna ②(海蛇)", "海蛇"},
        {3, "=> Kalki ②(海豚)", "海豚"},
        {4, "=> Vritra ②(女神)", "女神"},
    }};
    for (int classIndex = 1; classIndex <= 12; ++classIndex) {
        SCOPED_TRACE(classIndex);
        const Group& group = groups[static_cast<std::size_t>((classIndex - 1) / 4)];
        MagRecord mag = magWithStats(5, 3, 1, 1);  // level 10
        mag.classIndex = classIndex;
        checkEvolution(mag);

        MagRecord expected = magWithStats(5, 3, 1, 1);
        expected.classIndex = classIndex;
        expected.formIndex = group.form;
        expected.feedTableIndex = 2;
        expected.centerPb = gbk(group.pb);
        expected.evolutionPhase = 1;
        expected.feedLog = gbk((std::string("-> HUmar(VIRIDIA)\r\n") + group.line).c_str());
        EXPECT_RECORD_EQ(expected, mag);
    }
}

TEST(Stage2, NeedsLevelTenPhaseZeroAndAClassOfTheList) {
    struct Case {
        const char* name;
        int classIndex;
        int level;
        int phase;
    };
    const std::array<Case, 5> cases{{
        {"level 9", 1, 9, 0},
        {"phase 1", 1, 10, 1},
        {"phase 3", 1, 40, 3},
        {"class 0", 0, 10, 0},
        {"class 13", 13, 10, 0},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MagRecord mag = magWithStats(c.level - 3, 1, 1, 1);
        mag.classIndex = c.classIndex;
        mag.evolutionPhase = c.phase;
        const MagRecord before = mag;
        checkEvolution(mag);
        EXPECT_RECORD_EQ(before, mag);
    }
}

// Stage 3 from each stage-2 form, with the ties: the stat whose rule uses >= wins its ties; a
// tie of the two other stats above it holds the mag where it is. 0 = no evolution.
struct Stage3Case {
    const char* name;
    int fromForm;
    int pow;
    int dex;
    int mind;
    int form;
    int table;
    const char* pb;
    const char* line;  // after "-> HUmar(VIRIDIA)\r\n"
};

const Stage3Case kStage3Cases[] = {
    {"Varuna POW largest", 2, 20, 5, 5, 5, 3, "角鹿", "=> Rudra ③(角鹿)"},
    {"Varuna DEX largest", 2, 5, 20, 5, 6, 3, "神像", "=> Marutah ③(神像)"},
    {"Varuna MIND largest", 2, 5, 5, 20, 7, 5, "双子", "=> Vayu ⑤(双子)"},
    {"Varuna POW = DEX > MIND", 2, 12, 12, 11, 5, 3, "角鹿", "=> Rudra ③(角鹿)"},
    {"Varuna POW = MIND > DEX", 2, 12, 11, 12, 5, 3, "角鹿", "=> Rudra ③(角鹿)"},
    {"Varuna all equal", 2, 12, 12, 12, 5, 3, "角鹿", "=> Rudra ③(角鹿)"},
    {"Varuna DEX = MIND > POW waits", 2, 11, 12, 12, 0, 0, "", ""},
    {"Kalki POW largest", 3, 20, 5, 5, 8, 4, "角鹿", "=> Surya ④(角鹿)"},
    {"Kalki DEX largest", 3, 5, 20, 5, 9, 4, "神像", "=> Mitra ④(神像)"},
    {"Kalki MIND largest", 3, 5, 5, 20, 10, 4, "双子", "=> Tapas ④(双子)"},
    {"Kalki POW = DEX > MIND", 3, 12, 12, 11, 9, 4, "神像", "=> Mitra ④(神像)"},
    {"Kalki DEX = MIND > POW", 3, 11, 12, 12, 9, 4, "神像", "=> Mitra ④(神像)"},
    {"Kalki all equal", 3, 12, 12, 12, 9, 4, "神像", "=> Mitra ④(神像)"},
    {"Kalki POW = MIND > DEX waits", 3, 12, 11, 12, 0, 0, "", ""},
    {"Vritra POW largest", 4, 20, 5, 5, 11, 3, "角鹿", "=> Sumba ③(角鹿)"},
    {"Vritra DEX largest", 4, 5, 20, 5, 12, 3, "神像", "=> Ashvinau ③(神像)"},
    {"Vritra MIND largest", 4, 5, 5, 20, 13, 3, "双子", "=> Namuci ③(双子)"},
    {"Vritra POW = MIND > DEX", 4, 12, 11, 12, 13, 3, "双子", "=> Namuci ③(双子)"},
    {"Vritra DEX = MIND > POW", 4, 11, 12, 12, 13, 3, "双子", "=> Namuci ③(双子)"},
    {"Vritra all equal", 4, 12, 12, 12, 13, 3, "双子", "=> Namuci ③(双子)"},
    {"Vritra POW = DEX > MIND waits", 4, 12, 12, 11, 0, 0, "", ""},
};

void PrintTo(const Stage3Case& c, std::ostream* os) {
    *os << c.name;
}

class Stage3 : public testing::TestWithParam<Stage3Case> {};

TEST_P(Stage3, ChoosesByTheLargestStatAndItsTies) {
    const Stage3Case& c = GetParam();
    // Level 40: at least 35, and below 50 so that no stage-4 rule follows.
    MagRecord mag = magInForm(c.fromForm, 2, 1, 40 - c.pow - c.dex - c.mind, c.pow, c.dex, c.mind);
    mag.centerPb = gbk("海蛇");
    MagRecord expected = mag;
    if (c.form != 0) {
        expected.formIndex = c.form;
        expected.feedTableIndex = c.table;
        expected.rightPb = gbk(c.pb);
        expected.evolutionPhase = 2;
        expected.feedLog += "\r\n" + gbk(c.line);
    }
    checkEvolution(mag);
    EXPECT_RECORD_EQ(expected, mag);
}

INSTANTIATE_TEST_SUITE_P(Cases, Stage3, testing::ValuesIn(kStage3Cases));

TEST(Stage3Limits, NeedsLevel35PhaseOneAndAStage2Form) {
    struct Case {
        const char* name;
        int form;
        int phase;
        int level;
    };
    const std::array<Case, 4> cases{{
        {"level 34", 2, 1, 34},
        {"phase 2", 2, 2, 40},
        {"phase 0 in a stage-2 form of class 0", 2, 0, 40},
        {"a stage-3 form in phase 1", 5, 1, 40},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MagRecord mag = magInForm(c.form, 3, c.phase, c.level - 30, 30, 0, 0);
        mag.classIndex = 0;  // keeps stage 2 out of this test
        const MagRecord before = mag;
        checkEvolution(mag);
        EXPECT_RECORD_EQ(before, mag);
    }
}

TEST(Stage3Limits, AWaitingTieIsTriedAgainAtTheNextCheck) {
    MagRecord mag = magInForm(2, 2, 1, 5, 11, 12, 12);
    checkEvolution(mag);
    EXPECT_EQ(mag.formIndex, 2);
    mag.mind = 13;  // the tie breaks
    mag.level = 41;
    checkEvolution(mag);
    EXPECT_EQ(mag.formIndex, 7);
    EXPECT_EQ(mag.rightPb, gbk("双子"));
}

TEST(CheckEvolution, PhaseZeroAtLevel35EvolvesTwiceInOneCall) {
    MagRecord mag = magWithStats(5, 20, 5, 10);  // level 40; only a file can hold this
    checkEvolution(mag);
    EXPECT_EQ(mag.formIndex, 5);
    EXPECT_EQ(mag.evolutionPhase, 2);
    EXPECT_EQ(mag.feedLog, gbk("-> HUmar(VIRIDIA)\r\n=> Varuna ②(海蛇)\r\n=> Rudra ③(角鹿)"));
}

// Which later checks run at which level: the level-100 special check at multiples of 10 from
// 100, the stage-4 check at multiples of 5 from 50, neither for a special mag.
TEST(CheckEvolution, LevelsThatCallTheSpecialAndStage4Checks) {
    struct Case {
        const char* name;
        int level;
        bool special;
        int form;          // expected afterwards
        const char* line;  // the log line added, if any
    };
    // Rudra (5) of HUmar / VIRIDIA with DEF + DEX = POW + MIND (DEVA's equation) where the
    // level is even, and POW > DEX > MIND (stage 4: Varaha, 14, whose 角鹿 is the third PB as the
    // mag holds no PB yet). A new form is logged: the stage-4 check compares with Rudra.
    const std::array<Case, 9> cases{{
        {"level 45: neither", 45, false, 5, ""},
        {"level 50: stage 4", 50, false, 14, "\r\n=> Varaha ⑤(角鹿)"},
        {"level 95: stage 4", 95, false, 14, "\r\n=> Varaha ⑤(角鹿)"},
        {"level 100: special first", 100, false, 37, "\r\n=> DEVA ⑥"},
        {"level 101: neither", 101, false, 5, ""},
        {"level 105: stage 4 only", 105, false, 14, "\r\n=> Varaha ⑤(角鹿)"},
        {"level 150: special first", 150, false, 37, "\r\n=> DEVA ⑥"},
        {"special mag at 100: neither", 100, true, 5, ""},
        {"special mag at 150: neither", 150, true, 5, ""},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // DEF + DEX = POW + MIND = level / 2 (when the level is even), POW > DEX > MIND.
        const int half = c.level / 2;
        const int pow = half - 5;
        const int dex = pow - 3;
        MagRecord mag = magInForm(5, 3, 2, c.level - pow - dex - 5, pow, dex, 5);
        mag.isSpecial = c.special;
        checkEvolution(mag);
        EXPECT_EQ(mag.formIndex, c.form);
        EXPECT_EQ(mag.feedLog, startLogLine() + gbk(c.line));
    }
}

TEST(CheckEvolution, Level100WithoutASpecialFormGoesOnToStage4) {
    // HUmar / SKYLY (r = 0): DEF + POW = 55 against DEX + MIND = 45, so no special form; POW =
    // MIND > DEX in block A gives Bhirava.
    MagRecord mag = magInForm(5, 3, 2, 30, 25, 20, 25);
    mag.idIndex = 3;
    mag.centerPb = gbk("海蛇");
    mag.rightPb = gbk("角鹿");
    checkEvolution(mag);
    EXPECT_EQ(mag.formIndex, 17);
    EXPECT_FALSE(mag.isSpecial);
    EXPECT_EQ(mag.feedLog, gbk("-> HUmar(VIRIDIA)\r\n=> Bhirava ⑤(神像)"));
}

}  // namespace
}  // namespace kelvane
