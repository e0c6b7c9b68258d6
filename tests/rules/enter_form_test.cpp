#include "rules/enter_form.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <stdexcept>

#include "tests/support/record_compare.h"
#include "tests/support/test_mags.h"

namespace kelvane {
namespace {

using test::gbk;

// A Rudra in phase 2 with its two PBs: an ordinary mag that any rule may move.
MagRecord rudra(bool special = false) {
    MagRecord mag = test::magInForm(5, 3, 2, 10, 20, 10, 10);
    mag.centerPb = gbk("海蛇");
    mag.rightPb = gbk("角鹿");
    mag.isSpecial = special;
    return mag;
}

struct MoveCase {
    const char* name;
    bool startSpecial;
    int form;
    FormMove move;
    int table;  // the feeding table that comes with the form
    int phase;
    bool special;
};

const MoveCase kMoves[] = {
    {"stage 2 into Kalki", false, 3, FormMove::Stage2, 2, 1, false},
    {"stage 3 into Vayu, table 5 unlike Varuna's other forms", false, 7, FormMove::Stage3, 5, 2,
     false},
    {"stage 3 into Surya", false, 8, FormMove::Stage3, 4, 2, false},
    {"stage 4 into Madhu keeps the phase", false, 24, FormMove::Stage4, 7, 2, false},
    {"stage 4 into Ribhava", false, 36, FormMove::Stage4, 6, 2, false},
    {"level-100 special form DEVA", false, 37, FormMove::Special, 6, 3, true},
    {"level-100 special form SAVITRI", false, 39, FormMove::Special, 8, 3, true},
    {"mag cell into ANGEL'S WING", false, 56, FormMove::Special, 8, 3, true},
    {"an ordinary move leaves the special flag as it is", true, 2, FormMove::Stage2, 2, 1, true},
};

void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << c.name;
}

class EnterForm : public testing::TestWithParam<MoveCase> {};

TEST_P(EnterForm, SetsTheFormItsTableAndThePhaseAndFlagOfTheMove) {
    const MoveCase& c = GetParam();
    MagRecord mag = rudra(c.startSpecial);
    MagRecord expected = mag;
    expected.formIndex = c.form;
    expected.feedTableIndex = c.table;
    expected.evolutionPhase = c.phase;
    expected.isSpecial = c.special;
    enterForm(mag, c.form, c.move);
    EXPECT_RECORD_EQ(expected, mag);  // no PB, no log line
}

INSTANTIATE_TEST_SUITE_P(Moves, EnterForm, testing::ValuesIn(kMoves));

TEST(EnterFormSweep, EveryMagCellFormFeedsFromTable8) {
    for (int form = 46; form <= 75; ++form) {
        SCOPED_TRACE(form);
        MagRecord mag = rudra();
        enterForm(mag, form, FormMove::Special);
        EXPECT_EQ(mag.formIndex, form);
        EXPECT_EQ(mag.feedTableIndex, 8);
        EXPECT_TRUE(mag.isSpecial);
        EXPECT_EQ(mag.evolutionPhase, 3);
    }
}

TEST(EnterFormSweep, AFormOutsideTheCatalogueIsAFaultAndChangesNothing) {
    for (int form : {0, 76, -1, INT32_MIN, INT32_MAX}) {
        SCOPED_TRACE(form);
        MagRecord mag = rudra();
        const MagRecord before = mag;
        EXPECT_THROW(enterForm(mag, form, FormMove::Stage4), std::out_of_range);
        EXPECT_RECORD_EQ(before, mag);
    }
}

}  // namespace
}  // namespace kelvane
