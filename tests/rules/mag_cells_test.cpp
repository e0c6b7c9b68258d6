/*
 * Tests applyMagCell, which either turns a mag into the fixed special form of one of the 27 cells,
 * with feed table 8, phase 3 and two log lines, or refuses it with a message that states that
 * cell's condition. The helpers build the mags: ordinary gives a phase-3 Varaha whose stats add up
 * to its level, and inForm, withStats, pian and special vary it. kCellCases drives the
 * parameterized MagCell test. refusalOf reads each cell's refusal from a special DEVA that no cell
 * takes, so refusal texts can be compared among cells and with kCellTexts. Further tests cover
 * cell 0, numbers off the list, exact bytes, the log, repeated and chained cells, and feeding
 * afterwards.
 */
#include "rules/mag_cells.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <set>
#include <string>

#include "rules/feeding.h"
#include "rules/form_catalogue.h"
#include "tests/support/record_compare.h"
#include "tests/support/test_mags.h"

namespace kelvane {
namespace {

using test::gbk;
using test::magInForm;

// An ordinary mag (Varaha, phase 3) of the given level and ID: DEF takes what POW, DEX and
// MIND (10 each) leave.
MagRecord ordinary(int level, int idIndex = 1) {
    // DEF is level - 30, so the four stats add up to the level: ordinary(100) has DEF 70 and POW,
    // DEX and MIND 10 each.
    MagRecord mag = magInForm(14, 5, 3, level - 30, 10, 10, 10);
    mag.idIndex = idIndex;
    mag.centerPb = gbk("海蛇");
    mag.rightPb = gbk("角鹿");
    mag.formPb = gbk("角鹿");
    mag.leftPb = gbk("神像");
    return mag;
}

// A mag in the given form, special when the form is one of 37..75.
MagRecord inForm(int form, int level) {
    MagRecord mag = ordinary(level);
    mag.formIndex = form;
    // The feed table is the one the catalogue lists for the form, and forms 37 and up count as
    // special, matching the forms the cells themselves produce.
    mag.feedTableIndex = findForm(form)->feedTable;
    mag.isSpecial = form >= 37;
    return mag;
}

MagRecord withStats(int def, int pow, int dex, int mind) {
    MagRecord mag = ordinary(100);
    // withStats starts from level 100. The robochao parts and chao cases depend only on these four
    // values.
    test::setStats(mag, def, pow, dex, mind);
    return mag;
}

MagRecord pian(int level, int synchro, int iq) {
    MagRecord mag = ordinary(level);
    mag.synchro = synchro;
    mag.iq = iq;
    return mag;
}

// Only the flag changes and the form stays Varaha, so cells whose condition asks for an ordinary
// mag refuse it on this flag alone.
MagRecord special(MagRecord mag) {
    mag.isSpecial = true;
    return mag;
}

// The message a refusal of the cell shows. It states the cell's condition, so it is the same
// whatever the mag: here a special DEVA, which no cell takes.
std::string refusalOf(int cell) {
    // If any cell accepted DEVA, this check fails, because every refusal reference taken from it
    // would then be wrong.
    MagRecord mag = inForm(37, 100);
    const CellUse use = applyMagCell(mag, cell);
    EXPECT_EQ(use.outcome, CellOutcome::kRefused) << cell;
    return use.message;
}

struct CellCase {
    const char* name;
    int cell;
    // A factory rather than a record, so each case builds its own mag when it runs.
    MagRecord (*make)();
    int result;  // the form reached, or 0 when the cell is refused
};

// Each cell has at least one accepting and one refusing case, which
// EveryCellHasAnAcceptAndARefuseCase checks. Accepting cases sit at the threshold, and refusing
// ones sit one below it or on a neighbouring form. For example, devil's heart accepts DEVIl'S WING
// (57) at level 60 and refuses CHU CHU (54) at 150.
const CellCase kCellCases[] = {
    {"502 on an odd ID at level 100", 1, [] { return ordinary(100, 1); }, 46},
    {"502 on an even ID at level 100", 1, [] { return ordinary(100, 2); }, 48},
    {"502 at level 99", 1, [] { return ordinary(99); }, 0},
    {"502 on a special mag", 1, [] { return special(ordinary(150)); }, 0},
    {"213 on an odd ID", 2, [] { return ordinary(100, 3); }, 49},
    {"213 on an even ID", 2, [] { return ordinary(100, 6); }, 47},
    {"213 at level 99", 2, [] { return ordinary(99, 6); }, 0},
    {"robochao parts: DEF and MIND 70", 3, [] { return withStats(70, 69, 10, 70); }, 50},
    {"robochao parts: DEX and MIND 70", 3, [] { return withStats(5, 10, 70, 70); }, 50},
    {"robochao parts: DEF and POW 70", 3, [] { return withStats(70, 70, 0, 0); }, 50},
    {"robochao parts: POW and DEX 70", 3, [] { return withStats(5, 70, 70, 0); }, 50},
    {"robochao parts: one stat alone", 3, [] { return withStats(150, 69, 69, 69); }, 0},
    {"robochao parts: two stats at 69", 3, [] { return withStats(69, 69, 5, 5); }, 0},
    {"robochao parts: a special mag", 3, [] { return special(withStats(70, 70, 70, 70)); }, 0},
    {"opa opa at level 100", 4, [] { return ordinary(100); }, 51},
    {"opa opa at level 99", 4, [] { return ordinary(99); }, 0},
    {"pian: level 120, SYN 110, IQ 180", 5, [] { return pian(120, 110, 180); }, 52},
    {"pian: level 119", 5, [] { return pian(119, 110, 180); }, 0},
    {"pian: SYN 109", 5, [] { return pian(120, 109, 180); }, 0},
    {"pian: IQ 179", 5, [] { return pian(120, 110, 179); }, 0},
    {"chao: four stats at 35", 6, [] { return withStats(35, 35, 35, 35); }, 53},
    {"chao: MIND 34", 6, [] { return withStats(35, 35, 35, 34); }, 0},
    {"chu chu at level 50", 7, [] { return ordinary(50); }, 54},
    {"chu chu at level 49", 7, [] { return ordinary(49); }, 0},
    {"kapu capu at level 50", 8, [] { return ordinary(50); }, 55},
    {"kapu capu on a special mag", 8, [] { return inForm(54, 150); }, 0},
    {"angel's heart at level 100", 9, [] { return ordinary(100); }, 56},
    {"angel's heart at level 99", 9, [] { return ordinary(99); }, 0},
    {"devil's heart at level 100", 10, [] { return ordinary(100); }, 57},
    {"devil's heart on DEVIl'S WING at any level", 10, [] { return inForm(57, 60); }, 60},
    {"devil's heart on CHU CHU at level 150", 10, [] { return inForm(54, 150); }, 0},
    {"hamburger parts on Kaitabha", 11, [] { return inForm(22, 60); }, 58},
    {"hamburger parts on Kama", 11, [] { return inForm(21, 60); }, 0},
    {"cat tail cell on Naga", 12, [] { return inForm(31, 60); }, 59},
    {"cat tail cell on Sita", 12, [] { return inForm(30, 60); }, 0},
    {"MARK3 parts on Mag at level 5", 13, [] { return inForm(1, 35); }, 61},
    {"MARK3 parts on Varuna", 13, [] { return inForm(2, 35); }, 0},
    {"MASTER SYSTEM parts on MARK3 at 60", 14, [] { return inForm(61, 60); }, 62},
    {"MASTER SYSTEM parts on MARK3 at 59", 14, [] { return inForm(61, 59); }, 0},
    {"GENESIS parts at 70", 15, [] { return inForm(62, 70); }, 63},
    {"GENESIS parts at 69", 15, [] { return inForm(62, 69); }, 0},
    {"SEGA SATURN parts at 90", 16, [] { return inForm(63, 90); }, 64},
    {"SEGA SATURN parts at 89", 16, [] { return inForm(63, 89); }, 0},
    {"DREAMCAST parts at 100", 17, [] { return inForm(64, 100); }, 65},
    {"DREAMCAST parts on MARK3 at 150", 17, [] { return inForm(61, 150); }, 0},
    {"dragon scale on Kama at any level", 18, [] { return inForm(21, 50); }, 66},
    {"dragon scale on Kaitabha", 18, [] { return inForm(22, 50); }, 0},
    {"heaven striker coat on Garuda", 19, [] { return inForm(28, 50); }, 67},
    {"heaven striker coat on Kumara", 19, [] { return inForm(29, 50); }, 0},
    {"rappy beak at 50 in a stage-4 form", 20, [] { return ordinary(50); }, 68},
    {"rappy beak at 49", 20, [] { return ordinary(49); }, 0},
    {"pioneer parts at 50", 21, [] { return ordinary(50); }, 69},
    {"pioneer parts at 49", 21, [] { return ordinary(49); }, 0},
    {"amity's memory on CHU CHU", 22, [] { return inForm(54, 80); }, 70},
    {"amity's memory on KAPU CAPU", 22, [] { return inForm(55, 80); }, 0},
    {"moro heart on Kumara", 23, [] { return inForm(29, 80); }, 71},
    {"moro heart on Garuda", 23, [] { return inForm(28, 80); }, 0},
    {"memorial tablet on RUKMIN", 24, [] { return inForm(42, 110); }, 72},
    {"memorial tablet on DIWARI", 24, [] { return inForm(41, 110); }, 0},
    {"yahoo engine at 50", 25, [] { return ordinary(50); }, 73},
    {"yahoo engine on a special mag", 25, [] { return inForm(37, 100); }, 0},
    {"funnel parts at 50", 26, [] { return ordinary(50); }, 74},
    {"funnel parts at 49", 26, [] { return ordinary(49); }, 0},
    {"D photon cell on Kama at 100", 27, [] { return inForm(21, 100); }, 75},
    {"D photon cell on Kama at 99", 27, [] { return inForm(21, 99); }, 0},
};

// Lets GoogleTest print a case by its name in failure messages instead of as raw bytes.
void PrintTo(const CellCase& c, std::ostream* os) {
    *os << c.name;
}

class MagCell : public testing::TestWithParam<CellCase> {};

// A refused cell must leave the record as it was and repeat refusalOf's text. An applied one
// changes only the form, table, special flag, phase and log, and its message is empty.
TEST_P(MagCell, AppliesOrHandsBackTheConditionText) {
    const CellCase& c = GetParam();
    MagRecord mag = c.make();
    MagRecord expected = mag;
    const CellUse use = applyMagCell(mag, c.cell);
    if (c.result == 0) {
        EXPECT_EQ(use.outcome, CellOutcome::kRefused);
        EXPECT_EQ(use.message, refusalOf(c.cell));
    } else {
        EXPECT_EQ(use.outcome, CellOutcome::kApplied);
        EXPECT_EQ(use.message, "");
        expected.formIndex = c.result;
        expected.feedTableIndex = 8;
        expected.isSpecial = true;
        expected.evolutionPhase = 3;
        // The cell line names the list item; the form line ends in table 8's digit.
        expected.feedLog +=
            "\r\n-> " + *magCellName(c.cell) + "\r\n=> " + findForm(c.result)->name + " \xA2\xE0";
    }
    EXPECT_RECORD_EQ(expected, mag);
}

INSTANTIATE_TEST_SUITE_P(Cases, MagCell, testing::ValuesIn(kCellCases));

TEST(MagCells, EveryCellHasAnAcceptAndARefuseCase) {
    // One slot per cell number, so index 0 stays unused and the cell number needs no shift.
    std::array<int, kMagCellCount + 1> accepted{};
    std::array<int, kMagCellCount + 1> refused{};
    for (const CellCase& c : kCellCases) {
        // The conditional picks which counter array to bump for this case's cell.
        ++(c.result != 0 ? accepted : refused)[static_cast<std::size_t>(c.cell)];
    }
    for (int cell = 1; cell <= kMagCellCount; ++cell) {
        EXPECT_GT(accepted[static_cast<std::size_t>(cell)], 0) << cell;
        EXPECT_GT(refused[static_cast<std::size_t>(cell)], 0) << cell;
    }
}

// The 27 list items and the condition each refusal states, every one of them: a cell's name is
// its list item and the words of its refusal.
struct CellText {
    const char* name;
    const char* condition;
};
// Indexed by cell number minus one. The trailing comments give each row's cell number.
const CellText kCellTexts[kMagCellCount] = {
    {"玛古细胞 502", "使用条件: 普通玛古, LV ≥ 100　　"},                   // 1
    {"玛古细胞 213", "使用条件: 普通玛古, LV ≥ 100　　"},                   // 2
    {"机器查欧的部件", "使用条件: 普通玛古, 两项能力 ≥ 70　　"},            // 3
    {"欧帕欧帕的心", "使用条件: 普通玛古, LV ≥ 100　　"},                   // 4
    {"皮安的心", "使用条件: 普通玛古, LV ≥ 120, SYN ≥ 110, IQ ≥ 180　　"},  // 5
    {"查欧的心", "使用条件: 普通玛古, 四项能力 ≥ 35　　"},                  // 6
    {"啾啾的心", "使用条件: 普通玛古, LV ≥ 50　　"},                        // 7
    {"卡普卡普的心", "使用条件: 普通玛古, LV ≥ 50　　"},                    // 8
    {"天使之心", "使用条件: 普通玛古, LV ≥ 100　　"},                       // 9
    {"恶魔之心", "使用条件: 普通玛古, LV ≥ 100 或 玛古 DEVIl'S WING　　"},  // 10
    {"汉堡配件", "使用条件: 玛古 Kaitabha　　"},                            // 11
    {"猫尾细胞", "使用条件: 玛古 Naga　　"},                                // 12
    {"MARK3 配件", "使用条件: 玛古 Mag　　"},                               // 13
    {"MASTER SYSTEM 配件", "使用条件: 玛古 MARK3, LV ≥ 60　　"},            // 14
    {"GENESIS 配件", "使用条件: 玛古 MASTER SYSTEM, LV ≥ 70　　"},          // 15
    {"SEGA SATURN 配件", "使用条件: 玛古 GENESIS, LV ≥ 90　　"},            // 16
    {"DREAMCAST 配件", "使用条件: 玛古 SEGA SATURN, LV ≥ 100　　"},         // 17
    {"龙鳞", "使用条件: 玛古 Kama　　"},                                    // 18
    {"天堂冲击的涂膜", "使用条件: 玛古 Garuda　　"},                        // 19
    {"拉比鸟嘴", "使用条件: 普通玛古, LV ≥ 50　　"},                        // 20
    {"先驱者的部件", "使用条件: 普通玛古, LV ≥ 50　　"},                    // 21
    {"艾米提的记忆", "使用条件: 玛古 CHU CHU　　"},                         // 22
    {"摩洛星人的心", "使用条件: 玛古 Kumara　　"},                          // 23
    {"位牌", "使用条件: 玛古 RUKMIN　　"},                                  // 24
    {"雅虎引擎", "使用条件: 普通玛古, LV ≥ 50　　"},                        // 25
    {"浮游炮部件", "使用条件: 普通玛古, LV ≥ 50　　"},                      // 26
    {"D 光子细胞", "使用条件: 玛古 Kama, LV ≥ 100　　"},                    // 27
};

TEST(MagCells, NamesAndPrompt) {
    EXPECT_EQ(magCellPrompt(), gbk("选择玛古细胞"));
    for (int cell = 1; cell <= kMagCellCount; ++cell) {
        SCOPED_TRACE(cell);
        // ASSERT stops this iteration before the next line would dereference a null.
        ASSERT_NE(magCellName(cell), nullptr);
        EXPECT_EQ(*magCellName(cell), gbk(kCellTexts[cell - 1].name));
    }
    // 0, 28 and -1 lie just outside 1 to 27 and must give null instead of a name.
    EXPECT_EQ(magCellName(0), nullptr);
    EXPECT_EQ(magCellName(28), nullptr);
    EXPECT_EQ(magCellName(-1), nullptr);
}

TEST(MagCells, ConditionTexts) {
    for (int cell = 1; cell <= kMagCellCount; ++cell) {
        SCOPED_TRACE(cell);
        // A refusal is the refusal line with two ideographic spaces, an empty line made by two CR
        // LF, and then the condition.
        EXPECT_EQ(refusalOf(cell),
                  gbk("无法使用　　\r\n\r\n") + gbk(kCellTexts[cell - 1].condition));
    }
}

// Every refusal: the refusal line, an empty line and the condition, which begins "使用条件: ",
// spaces each "≥" and each ASCII comma, and ends in two ideographic spaces. The 27 cells share 19
// texts: cells 1, 2, 4 and 9 the one with "LV ≥ 100", cells 7, 8, 20, 21, 25 and 26 the one with
// "LV ≥ 50".
TEST(MagCells, EveryRefusalStatesItsConditionInOneForm) {
    // head includes the start of the condition, so each text must both refuse and state a
    // condition.
    const std::string head = gbk("无法使用　　\r\n\r\n使用条件: ");
    const std::string tail = gbk("　　");
    const std::string atLeast = gbk("≥");
    std::set<std::string> distinct;
    for (int cell = 1; cell <= kMagCellCount; ++cell) {
        SCOPED_TRACE(cell);
        const std::string text = refusalOf(cell);
        EXPECT_TRUE(text.starts_with(head));
        EXPECT_TRUE(text.ends_with(tail));
        for (std::size_t at = text.find(atLeast); at != std::string::npos;
             at = text.find(atLeast, at + 1)) {
            // The sign takes two bytes in GBK, so the four bytes that begin one before it are
            // space, sign, space.
            EXPECT_EQ(text.substr(at - 1, 4), " " + atLeast + " ");
        }
        for (std::size_t at = text.find(','); at != std::string::npos;
             at = text.find(',', at + 1)) {
            EXPECT_EQ(text.substr(at, 2), ", ");
        }
        distinct.insert(text);
    }
    // The 27 texts, minus the three copies of cell 1's and the five of cell 7's, leave 19.
    EXPECT_EQ(distinct.size(), 19u);
    for (int cell : {2, 4, 9}) {
        EXPECT_EQ(refusalOf(cell), refusalOf(1)) << cell;
    }
    for (int cell : {8, 20, 21, 25, 26}) {
        EXPECT_EQ(refusalOf(cell), refusalOf(7)) << cell;
    }
}

TEST(MagCells, NoCellSelectedAsksForOne) {
    MagRecord mag = ordinary(100);
    const MagRecord before = mag;
    const CellUse use = applyMagCell(mag, 0);
    // Cell 0 is kept apart from other out-of-range numbers: it gets its own outcome and a prompt.
    EXPECT_EQ(use.outcome, CellOutcome::kNoCellSelected);
    // "请选择玛古细胞" and two ideographic spaces.
    EXPECT_EQ(use.message, gbk("请选择玛古细胞") + "\xA1\xA1\xA1\xA1");
    EXPECT_RECORD_EQ(before, mag);
}

TEST(MagCells, NumbersOffTheListDoNothingAndSayNothing) {
    // Unlike 0, these numbers get kOutOfRange and an empty message. The int limits cover values
    // far beyond the 27 cells.
    for (std::int32_t cell : {-1, 28, 100, INT32_MIN, INT32_MAX}) {
        SCOPED_TRACE(cell);
        MagRecord mag = ordinary(100);
        const MagRecord before = mag;
        const CellUse use = applyMagCell(mag, cell);
        EXPECT_EQ(use.outcome, CellOutcome::kOutOfRange);
        EXPECT_EQ(use.message, "");
        EXPECT_RECORD_EQ(before, mag);
    }
}

TEST(MagCells, RefusalTextsAreByteExact) {
    // "无法使用" + two U+3000, CR LF CR LF, then the condition with ASCII ": " and ", " and a
    // spaced "≥" (A1 DD).
    MagRecord mag = ordinary(99);
    // Cell 5 needs level 120, so the level-99 mag is refused and its three-clause condition is
    // checked byte by byte.
    const CellUse use = applyMagCell(mag, 5);
    EXPECT_EQ(use.message, gbk("无法使用") + "\xA1\xA1\xA1\xA1\r\n\r\n" + gbk("使用条件") + ": " +
                               gbk("普通玛古") +
                               ", LV \xA1\xDD 120, SYN \xA1\xDD 110, IQ "
                               "\xA1\xDD 180\xA1\xA1\xA1\xA1");
}

TEST(MagCells, AngelsHeartWritesTwoLines) {
    MagRecord mag = ordinary(100);
    // The start line is set so the expected log can show the cell line and then the form line,
    // each joined with one CR LF.
    mag.feedLog = startLogLine();
    applyMagCell(mag, 9);
    EXPECT_EQ(mag.feedLog, gbk("-> HUmar(VIRIDIA)\r\n-> 天使之心\r\n=> ANGEL'S WING ⑧"));
}

TEST(MagCells, DevilsHeartWorksTwiceThenRefuses) {
    // At 120 the first use takes the ordinary-mag path to 57. The second is taken because the mag
    // is now DEVIl'S WING, giving 60. The third finds neither an ordinary mag nor form 57, so the
    // form stays.
    MagRecord mag = ordinary(120);
    EXPECT_EQ(applyMagCell(mag, 10).outcome, CellOutcome::kApplied);
    EXPECT_EQ(mag.formIndex, 57);
    EXPECT_EQ(applyMagCell(mag, 10).outcome, CellOutcome::kApplied);
    EXPECT_EQ(mag.formIndex, 60);
    EXPECT_EQ(applyMagCell(mag, 10).outcome, CellOutcome::kRefused);
    EXPECT_EQ(mag.formIndex, 60);
}

TEST(MagCells, TheConsoleChainFromMag) {
    MagRecord mag = startRecord();  // form 1 "Mag", level 5
    // MARK3 parts need only the form Mag, so the start record takes them at level 5.
    EXPECT_EQ(applyMagCell(mag, 13).outcome, CellOutcome::kApplied);
    EXPECT_EQ(mag.formIndex, 61);
    struct Step {
        int cell;
        int levelBelow;
        int form;
    };
    for (const Step& step :
         {Step{14, 59, 62}, Step{15, 69, 63}, Step{16, 89, 64}, Step{17, 99, 65}}) {
        SCOPED_TRACE(step.cell);
        // DEF is the start record's only nonzero stat, so setting DEF and the level together keeps
        // the level equal to the stat sum. Each step is tried one below its threshold and then at
        // it.
        mag.def = step.levelBelow;
        mag.level = step.levelBelow;
        EXPECT_EQ(applyMagCell(mag, step.cell).outcome, CellOutcome::kRefused);
        mag.def = step.levelBelow + 1;
        mag.level = step.levelBelow + 1;
        EXPECT_EQ(applyMagCell(mag, step.cell).outcome, CellOutcome::kApplied);
        EXPECT_EQ(mag.formIndex, step.form);
    }
}

TEST(MagCells, ACellFormFeedsFromTable8AndNeverEvolves) {
    MagRecord mag = ordinary(100);
    applyMagCell(mag, 9);
    const MagRecord afterCell = mag;
    mag.lastFedItem = 11;
    // Feeding after the cell raises the level, yet the form, table 8, the log and all four PB
    // slots stay as the cell left them.
    applyFeedings(mag, 100, {});
    EXPECT_EQ(mag.formIndex, 56);
    EXPECT_EQ(mag.feedTableIndex, 8);
    EXPECT_GT(mag.level, afterCell.level);
    EXPECT_EQ(mag.feedLog, afterCell.feedLog);
    EXPECT_EQ(mag.centerPb, afterCell.centerPb);
    EXPECT_EQ(mag.rightPb, afterCell.rightPb);
    EXPECT_EQ(mag.formPb, afterCell.formPb);
    EXPECT_EQ(mag.leftPb, afterCell.leftPb);
}

}  // namespace
}  // namespace kelvane
