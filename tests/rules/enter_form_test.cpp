#include "rules/enter_form.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <stdexcept>

#include "rules/form_catalogue.h"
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

// What each kind of move sets besides the form: the feeding table always comes from the form's
// catalogue entry, so the cases below hold for every form of the catalogue.
struct MoveCase {
    const char* name;
    bool startSpecial;
    FormMove move;
    int phase;
    bool special;
};

const MoveCase kMoves[] = {
    {"stage 2 sets phase 1", false, FormMove::kStage2, 1, false},
    {"stage 3 sets phase 2", false, FormMove::kStage3, 2, false},
    {"stage 4 keeps the phase", false, FormMove::kStage4, 2, false},
    {"a special form sets phase 3 and the flag", false, FormMove::kSpecial, 3, true},
    {"an ordinary move leaves the special flag as it is", true, FormMove::kStage2, 1, true},
};

void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << c.name;
}

class EnterForm : public testing::TestWithParam<MoveCase> {};

TEST_P(EnterForm, SetsTheFormItsTableAndThePhaseAndFlagOfTheMove) {
    const MoveCase& c = GetParam();
    for (int form = 1; form <= kFormCount; ++form) {
        SCOPED_TRACE(form);
        MagRecord mag = rudra(c.startSpecial);
        MagRecord expected = mag;
        expected.formIndex = form;
        expected.feedTableIndex = findForm(form)->feedTable;
        expected.evolutionPhase = c.phase;
        expected.isSpecial = c.special;
        enterForm(mag, form, c.move);
        EXPECT_RECORD_EQ(expected, mag);  // no PB, no log line
    }
}

INSTANTIATE_TEST_SUITE_P(Moves, EnterForm, testing::ValuesIn(kMoves));

TEST(EnterFormSweep, AFormOutsideTheCatalogueIsAFaultAndChangesNothing) {
    for (int form : {0, 76, -1, INT32_MIN, INT32_MAX}) {
        SCOPED_TRACE(form);
        MagRecord mag = rudra();
        const MagRecord before = mag;
        EXPECT_THROW(enterForm(mag, form, FormMove::kStage4), std::out_of_range);
        EXPECT_RECORD_EQ(before, mag);
    }
}

}  // namespace
}  // namespace kelvane
