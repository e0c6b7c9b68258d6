#include "rules/stage4.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "rules/evolution.h"
#include "tests/support/record_compare.h"
#include "tests/support/test_mags.h"

namespace kelvane {
namespace {

using test::gbk;
using test::magInForm;

const std::string kHyphen = "\xA3\xAD";

// The fourth-stage forms 14..36: the log line, feeding table and PB word each brings.
struct Stage4Form {
    const char* line;
    int table;
    const char* pb;
};

const std::array<Stage4Form, 23> kForms{{
    {"=> Varaha ⑤", 5, "角鹿"},  {"=> Ushasu ⑤", 5, "角鹿"},  {"=> Soma ⑥", 6, "海豚"},
    {"=> Bhirava ⑤", 5, "神像"}, {"=> Nandin ⑥", 6, "海豚"},  {"=> Yaksa ⑥", 6, "角鹿"},
    {"=> Apsaras ⑤", 5, "海豚"}, {"=> Kama ⑤", 5, "神像"},    {"=> Kaitabha ⑤", 5, "双子"},
    {"=> Durga ⑥", 6, "海豚"},   {"=> Madhu ⑦", 7, "双子"},   {"=> Andhaka ⑦", 7, "海豚"},
    {"=> Ila ⑥", 6, "双子"},     {"=> Kabanda ⑦", 7, "双子"}, {"=> Garuda ⑥", 6, "神像"},
    {"=> Kumara ⑤", 5, "角鹿"},  {"=> Sita ⑥", 6, "神像"},    {"=> Naga ⑦", 7, "双子"},
    {"=> Naraka ⑦", 7, "角鹿"},  {"=> Bana ⑦", 7, "海豚"},    {"=> Marica ⑦", 7, "神像"},
    {"=> Ravana ⑦", 7, "海蛇"},  {"=> Ribhava ⑥", 6, "海蛇"},
}};

const Stage4Form& stage4Form(int form) {
    return kForms.at(static_cast<std::size_t>(form - 14));
}

// The owners that select each block: classes of the group, IDs of the parity, DEF values.
struct Block {
    char name;
    std::vector<int> classes;
    std::vector<int> ids;
    std::vector<int> defs;
};

const std::array<Block, 7> kBlocks{{
    {'A', {1, 2, 3, 4}, {1, 3, 5, 7, 9}, {5, 60}},
    {'B', {1, 2, 3, 4}, {2, 4, 6, 8, 10}, {5, 60}},
    {'C', {5, 6, 7, 8}, {1, 3, 5, 7, 9}, {5, 60}},
    {'D', {5, 6, 7, 8}, {2, 4, 6, 8, 10}, {5, 60}},
    {'E', {9, 10, 11, 12}, {1, 3, 5, 7, 9}, {5, 44}},
    {'F', {9, 10, 11, 12}, {2, 4, 6, 8, 10}, {5, 44}},
    {'G', {9, 10, 11, 12}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {45, 60}},
}};

// The outcome of every block for every order of POW, DEX and MIND, ties included.
struct OrderRow {
    const char* order;
    int pow;
    int dex;
    int mind;
    std::array<int, 7> formByBlock;  // A..G
};

const OrderRow kOrders[] = {
    {"POW > DEX > MIND",
     30,
     20,
     10,
     {14, 21, 21, 24, 32, 34, 25}},  // Varaha Kama Kama Madhu Naraka Marica Andhaka
    {"POW > MIND > DEX",
     30,
     10,
     20,
     {17, 20, 17, 22, 35, 31, 25}},  // Bhirava Apsaras Bhirava Kaitabha Ravana Naga Andhaka
    {"DEX > POW > MIND",
     20,
     30,
     10,
     {26, 28, 17, 22, 36, 28, 33}},  // Ila Garuda Bhirava Kaitabha Ribhava Garuda Bana
    {"DEX > MIND > POW",
     10,
     30,
     20,
     {18, 19, 21, 14, 30, 17, 33}},  // Nandin Yaksa Kama Varaha Sita Bhirava Bana
    {"MIND > POW > DEX",
     20,
     10,
     30,
     {27, 33, 14, 27, 31, 29, 33}},  // Kabanda Bana Varaha Kabanda Naga Kumara Bana
    {"MIND > DEX > POW",
     10,
     20,
     30,
     {15, 16, 20, 23, 27, 26, 33}},  // Ushasu Soma Apsaras Durga Kabanda Ila Bana
    {"POW > DEX = MIND",
     30,
     20,
     20,
     {14, 21, 21, 24, 32, 34, 25}},  // Varaha Kama Kama Madhu Naraka Marica Andhaka
    {"DEX > POW = MIND",
     20,
     30,
     20,
     {18, 19, 21, 14, 30, 17, 33}},  // Nandin Yaksa Kama Varaha Sita Bhirava Bana
    {"MIND > POW = DEX",
     20,
     20,
     30,
     {27, 33, 14, 27, 31, 29, 33}},  // Kabanda Bana Varaha Kabanda Naga Kumara Bana
    {"POW = DEX > MIND",
     30,
     30,
     10,
     {14, 21, 17, 22, 31, 29, 33}},  // Varaha Kama Bhirava Kaitabha Naga Kumara Bana
    {"POW = MIND > DEX",
     30,
     10,
     30,
     {17, 20, 21, 14, 31, 29, 33}},  // Bhirava Apsaras Kama Varaha Naga Kumara Bana
    {"DEX = MIND > POW",
     10,
     30,
     30,
     {14, 21, 21, 14, 27, 26, 33}},  // Varaha Kama Kama Varaha Kabanda Ila Bana
    {"POW = DEX = MIND",
     20,
     20,
     20,
     {14, 21, 21, 14, 31, 29, 33}},  // Varaha Kama Kama Varaha Naga Kumara Bana
};

void PrintTo(const OrderRow& row, std::ostream* os) {
    *os << row.order;
}

class Stage4Outcome : public testing::TestWithParam<OrderRow> {};

TEST_P(Stage4Outcome, EveryBlockChoosesItsForm) {
    const OrderRow& row = GetParam();
    // The same order with wide gaps (30/20/10) and with gaps of one (12/11/10).
    const auto narrow = [](int v) { return 10 + (v - 10) / 10; };
    for (bool wide : {true, false}) {
        const int pow = wide ? row.pow : narrow(row.pow);
        const int dex = wide ? row.dex : narrow(row.dex);
        const int mind = wide ? row.mind : narrow(row.mind);
        for (std::size_t b = 0; b < kBlocks.size(); ++b) {
            const Block& block = kBlocks[b];
            const int form = row.formByBlock[b];
            const Stage4Form& expectedForm = stage4Form(form);
            for (int classIndex : block.classes) {
                for (int idIndex : block.ids) {
                    for (int def : block.defs) {
                        SCOPED_TRACE(testing::Message()
                                     << "block " << block.name << " class " << classIndex << " id "
                                     << idIndex << " DEF " << def << " POW " << pow << " DEX "
                                     << dex << " MIND " << mind);
                        // Phase 3, so no third PB: only the form, table, word and line change.
                        MagRecord mag = magInForm(5, 3, 3, def, pow, dex, mind);
                        mag.classIndex = classIndex;
                        mag.idIndex = idIndex;
                        MagRecord expected = mag;
                        expected.formIndex = form;
                        expected.feedTableIndex = expectedForm.table;
                        expected.formPb = gbk(expectedForm.pb);
                        expected.feedLog += "\r\n" + gbk(expectedForm.line);
                        tryStage4Evolution(mag, 5);
                        ASSERT_RECORD_EQ(expected, mag);
                    }
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Orders, Stage4Outcome, testing::ValuesIn(kOrders));

TEST(Stage4, ClassesOffTheListMatchNoBlock) {
    for (int classIndex : {0, 13, -4, INT32_MAX}) {
        SCOPED_TRACE(classIndex);
        MagRecord mag = magInForm(5, 3, 2, 5, 20, 15, 10);
        mag.classIndex = classIndex;
        const MagRecord before = mag;
        tryStage4Evolution(mag, 5);
        EXPECT_RECORD_EQ(before, mag);
    }
}

// A Rudra (PBs 海蛇 and 角鹿, phase 2) of HUmar / VIRIDIA through levels 50, 55 and 60.
class ThirdPb : public testing::Test {
  protected:
    void SetUp() override {
        mag_ = magInForm(5, 3, 2, 5, 20, 15, 10);  // level 50, POW > DEX > MIND
        mag_.centerPb = gbk("海蛇");
        mag_.rightPb = gbk("角鹿");
        mag_.feedLog = gbk("-> HUmar(VIRIDIA)\r\n=> Rudra ③(角鹿)");
    }
    void setStats(int def, int pow, int dex, int mind) {
        test::setStats(mag_, def, pow, dex, mind);
    }
    void check() { checkEvolution(mag_); }
    std::string logAfterRudra() const {
        return mag_.feedLog.substr(gbk("-> HUmar(VIRIDIA)\r\n=> Rudra ③(角鹿)").size());
    }

    MagRecord mag_;
};

TEST_F(ThirdPb, AWordThatTheMagHoldsWaitsForANewOne) {
    check();  // Varaha brings 角鹿, which is already rightPb
    EXPECT_EQ(mag_.formIndex, 14);
    EXPECT_EQ(mag_.formPb, gbk("角鹿"));
    EXPECT_EQ(mag_.leftPb, kHyphen);
    EXPECT_EQ(mag_.evolutionPhase, 2);
    EXPECT_EQ(logAfterRudra(), gbk("\r\n=> Varaha ⑤"));

    setStats(5, 20, 10, 20);  // level 55, POW = MIND > DEX: Bhirava with 神像
    check();
    EXPECT_EQ(mag_.formIndex, 17);
    EXPECT_EQ(mag_.leftPb, gbk("神像"));
    EXPECT_EQ(mag_.evolutionPhase, 3);
    EXPECT_EQ(logAfterRudra(), gbk("\r\n=> Varaha ⑤\r\n=> Bhirava ⑤(神像)"));

    setStats(5, 20, 25, 10);  // level 60, DEX > POW > MIND: Ila with 双子, no PB any more
    check();
    EXPECT_EQ(mag_.formIndex, 26);
    EXPECT_EQ(mag_.formPb, gbk("双子"));
    EXPECT_EQ(mag_.leftPb, gbk("神像"));
    EXPECT_EQ(logAfterRudra(), gbk("\r\n=> Varaha ⑤\r\n=> Bhirava ⑤(神像)\r\n=> Ila ⑥"));
}

TEST_F(ThirdPb, TheSameFormChosenAgainWritesNothing) {
    check();
    const MagRecord afterFirst = mag_;
    mag_.defProgress = 40;  // a feeding that raised no level
    check();
    MagRecord expected = afterFirst;
    expected.defProgress = 40;
    EXPECT_RECORD_EQ(expected, mag_);
}

TEST_F(ThirdPb, SwitchingTheClassBackAndForthAtOneLevel) {
    check();              // Varaha
    mag_.classIndex = 5;  // RAmar: block C rule 1 gives Kama, whose 神像 is new
    check();
    EXPECT_EQ(mag_.formIndex, 21);
    EXPECT_EQ(mag_.leftPb, gbk("神像"));
    mag_.classIndex = 1;
    check();
    EXPECT_EQ(mag_.formIndex, 14);
    EXPECT_EQ(mag_.leftPb, gbk("神像"));
    EXPECT_EQ(mag_.evolutionPhase, 3);
    EXPECT_EQ(logAfterRudra(), gbk("\r\n=> Varaha ⑤\r\n=> Kama ⑤(神像)\r\n=> Varaha ⑤"));
}

TEST(Stage4, AWordEqualToTheFirstPbIsNotTaken) {
    // A Surya of RAmar / VIRIDIA (PBs 海豚 and 角鹿): MIND > DEX > POW gives Apsaras with 海豚.
    MagRecord mag = magInForm(8, 4, 2, 5, 10, 15, 20);
    mag.classIndex = 5;
    mag.centerPb = gbk("海豚");
    mag.rightPb = gbk("角鹿");
    checkEvolution(mag);
    EXPECT_EQ(mag.formIndex, 20);
    EXPECT_EQ(mag.leftPb, kHyphen);
    EXPECT_EQ(mag.evolutionPhase, 2);
    EXPECT_EQ(mag.feedLog, gbk("-> HUmar(VIRIDIA)\r\n=> Apsaras ⑤"));
}

TEST(Stage4, AStage3TieThatReachesLevel50GetsAFourthStageFormButNoMorePbs) {
    struct Case {
        int idIndex;
        int form;
        const char* line;
    };
    for (const Case& c : {Case{1, 14, "=> Varaha ⑤"}, Case{2, 21, "=> Kama ⑤"}}) {
        SCOPED_TRACE(c.idIndex);
        MagRecord mag = magInForm(2, 2, 1, 8, 10, 16, 16);  // Varuna, DEX = MIND > POW
        mag.idIndex = c.idIndex;
        mag.centerPb = gbk("海蛇");
        checkEvolution(mag);
        EXPECT_EQ(mag.formIndex, c.form);
        EXPECT_EQ(mag.evolutionPhase, 1);
        EXPECT_EQ(mag.rightPb, kHyphen);
        EXPECT_EQ(mag.leftPb, kHyphen);
        EXPECT_EQ(mag.feedLog, "-> HUmar(VIRIDIA)\r\n" + gbk(c.line));
        // Later multiples of 5 never bring the stage-3 form or a PB.
        mag.mind = 21;
        mag.level = 55;
        checkEvolution(mag);
        EXPECT_EQ(mag.evolutionPhase, 1);
        EXPECT_EQ(mag.leftPb, kHyphen);
    }
}

}  // namespace
}  // namespace kelvane
