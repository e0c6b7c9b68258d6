#include "rules/form_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "tests/support/test_mags.h"

namespace kelvane {
namespace {

using test::gbk;

struct FormRow {
    int number;
    const char* name;
    const char* pbFull;
    const char* boss;
    const char* nearDeath;
    const char* death;
    const char* rate;
    int feedTable;
};

// The catalogue as the five trigger fields, row for row; the catalogue itself keeps the whole
// 19-byte text, so cutting it must give back these fields.
const std::array<FormRow, kFormCount> kForms{{
    {1, "Mag", " － ", " － ", " － ", " － ", " 0%", 1},
    {2, "Varuna", "无敌", "支援", " － ", " － ", "40%", 2},
    {3, "Kalki", "无敌", "支援", " － ", " － ", "40%", 2},
    {4, "Vritra", "无敌", "支援", " － ", " － ", "40%", 2},
    {5, "Rudra", "无敌", "支援", "回复", " － ", "50%", 3},
    {6, "Marutah", "无敌", " － ", "支援", " － ", "40%", 3},
    {7, "Vayu", "无敌", "回复", "回复", " － ", "45%", 5},
    {8, "Surya", "无敌", "支援", "回复", " － ", "50%", 4},
    {9, "Mitra", "无敌", " － ", "支援", " － ", "40%", 4},
    {10, "Tapas", "无敌", "回复", "回复", " － ", "45%", 4},
    {11, "Sumba", "无敌", "支援", "回复", " － ", "50%", 3},
    {12, "Ashvinau", "无敌", " － ", "支援", " － ", "40%", 3},
    {13, "Namuci", "无敌", "回复", "回复", " － ", "45%", 3},
    {14, "Varaha", "无敌", "支援", "回复", "复活", "30%", 5},
    {15, "Ushasu", "无敌", "支援", "回复", "复活", "35%", 5},
    {16, "Soma", "无敌", "无敌", "无敌", "复活", "25%", 6},
    {17, "Bhirava", "无敌", "支援", "回复", "复活", "30%", 5},
    {18, "Nandin", "无敌", "无敌", "无敌", "复活", "25%", 6},
    {19, "Yaksa", "无敌", "支援", "回复", "复活", "35%", 6},
    {20, "Apsaras", "无敌", "无敌", "无敌", "复活", "25%", 5},
    {21, "Kama", " － ", "支援", "支援", "复活", "25%", 5},
    {22, "Kaitabha", "无敌", "支援", "回复", "复活", "30%", 5},
    {23, "Durga", "无敌", "无敌", "无敌", "复活", "25%", 6},
    {24, "Madhu", "无敌", "支援", "回复", "复活", "20%", 7},
    {25, "Andhaka", "无敌", "支援", "回复", "复活", "25%", 7},
    {26, "Ila", " － ", "支援", "回复", "复活", "25%", 6},
    {27, "Kabanda", "无敌", "支援", "支援", "复活", "35%", 7},
    {28, "Garuda", "回复", "回复", "回复", "复活", "30%", 6},
    {29, "Kumara", "回复", "回复", "回复", "复活", "35%", 5},
    {30, "Sita", "无敌", "支援", "回复", "复活", "30%", 6},
    {31, "Naga", " － ", "支援", "支援", "复活", "20%", 7},
    {32, "Naraka", "回复", "回复", "回复", "复活", "30%", 7},
    {33, "Bana", "无敌", "无敌", "无敌", "复活", "20%", 7},
    {34, "Marica", "无敌", "支援", "回复", "复活", "30%", 7},
    {35, "Ravana", "无敌", "支援", "支援", "复活", "25%", 7},
    {36, "Ribhava", "无敌", "无敌", "无敌", "复活", "25%", 6},
    {37, "DEVA", "支援", "支援", "回复", "复活", "50%", 6},
    {38, "RATI", "支援", "支援", "回复", "复活", "50%", 7},
    {39, "SAVITRI", "支援", "支援", "回复", "复活", "50%", 8},
    {40, "PUSHAN", "支援", "支援", "回复", "复活", "50%", 7},
    {41, "DIWARI", "支援", "支援", "回复", "复活", "50%", 8},
    {42, "RUKMIN", "支援", "支援", "回复", "复活", "50%", 6},
    {43, "NIDRA", "无敌", "无敌", "无敌", "复活", "50%", 8},
    {44, "BHIMA", "支援", "无敌", "无敌", "复活", "50%", 7},
    {45, "SATO", "无敌", "无敌", "无敌", "复活", "50%", 6},
    {46, "SONITI", "无敌", "无敌", "无敌", "复活", "50%", 8},
    {47, "PRETA", "支援", "支援", "支援", "复活", "50%", 8},
    {48, "PITRI", "回复", "回复", "回复", "复活", "50%", 8},
    {49, "CHUREL", "回复", "回复", "回复", "复活", "50%", 8},
    {50, "ROBOCHAO", "无敌", "支援", "回复", "复活", "50%", 8},
    {51, "OPA OPA", "无敌", "支援", "回复", "复活", "50%", 8},
    {52, "PIAN", "无敌", "支援", "回复", "复活", "50%", 8},
    {53, "CHAO", "无敌", "支援", "回复", "复活", "50%", 8},
    {54, "CHU CHU", "支援", "支援", "无敌", "复活", "50%", 8},
    {55, "KAPU CAPU", "无敌", "支援", "回复", "复活", "50%", 8},
    {56, "ANGEL'S WING", "支援", "支援", "无敌", "复活", "50%", 8},
    {57, "DEVIl'S WING", "无敌", "支援", "回复", "复活", "50%", 8},
    {58, "HAMBURGER", "无敌", "支援", "回复", "复活", "50%", 8},
    {59, "PANZER'S TAIL", "支援", "支援", "无敌", "复活", "50%", 8},
    {60, "DEVIl'S TAIL", "无敌", "支援", "回复", "复活", "50%", 8},
    {61, "MARK3", " － ", " － ", " － ", " － ", " 0%", 8},
    {62, "MASTER SYSTEM", " － ", "支援", " － ", " － ", "50%", 8},
    {63, "GENESIS", " － ", "支援", "回复", " － ", "50%", 8},
    {64, "SEGA SATURN", " － ", "支援", "回复", "复活", "50%", 8},
    {65, "DREAMCAST", " － ", "支援", "回复", "复活", "50%", 8},
    {66, "TELLUSIS", "无敌", "无敌", "无敌", "复活", "55%", 8},
    {67, "STRIKER UNIT", "回复", "回复", "回复", "复活", "55%", 8},
    {68, "RAPPY", "回复", "无敌", "回复", "复活", "55%", 8},
    {69, "PIONEER", "无敌", "无敌", "回复", "复活", "55%", 8},
    {70, "PUYO", "支援", "无敌", "支援", "复活", "55%", 8},
    {71, "MORO", "无敌", "回复", "回复", "复活", "55%", 8},
    {72, "GEUNG SI", "回复", "无敌", "无敌", "复活", "55%", 8},
    {73, "YAHOO!", "无敌", "无敌", " － ", "复活", "55%", 8},
    {74, "AGASUTHIA", "无敌", "无敌", "回复", "复活", "55%", 8},
    {75, "GAERUGIERU", "无敌", "支援", "无敌", "复活", "55%", 8},
}};

TEST(FormCatalogue, EveryRowHasItsNameTriggerFieldsAndTable) {
    const std::array<std::string, 5> actionWords{gbk("无敌"), gbk("支援"), gbk("回复"), gbk("复活"),
                                                 gbk(" － ")};
    for (const FormRow& row : kForms) {
        SCOPED_TRACE(row.name);
        const FormEntry* form = findForm(row.number);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->name, row.name);
        EXPECT_GE(form->name.size(), 3u);
        EXPECT_LE(form->name.size(), 13u);
        EXPECT_EQ(form->trigger.size(), 19u);
        EXPECT_EQ(form->feedTable, row.feedTable);

        const TriggerFields fields = cutTrigger(form->trigger);
        EXPECT_EQ(fields.pbFullAction, gbk(row.pbFull));
        EXPECT_EQ(fields.bossAction, gbk(row.boss));
        EXPECT_EQ(fields.nearDeathAction, gbk(row.nearDeath));
        EXPECT_EQ(fields.deathAction, gbk(row.death));
        EXPECT_EQ(fields.actionRate, gbk(row.rate));
        for (const std::string* action :
             {&fields.pbFullAction, &fields.bossAction, &fields.nearDeathAction}) {
            EXPECT_NE(std::find(actionWords.begin(), actionWords.end(), *action),
                      actionWords.end());
        }
        EXPECT_TRUE(fields.deathAction == gbk("复活") || fields.deathAction == gbk(" － "));
        EXPECT_EQ(fields.pbFullAction + fields.bossAction + fields.nearDeathAction +
                      fields.deathAction + fields.actionRate,
                  form->trigger);
    }
}

TEST(FormCatalogue, FormNumbersOutsideTheCatalogueFindNothing) {
    for (int number : {0, -1, 76, 1000, INT32_MIN, INT32_MAX}) {
        EXPECT_EQ(findForm(number), nullptr) << number;
    }
}

TEST(FormCatalogue, FieldsOfTheStartFormAndMark3AreEmptyActions) {
    for (int number : {1, 61}) {
        const TriggerFields fields = cutTrigger(findForm(number)->trigger);
        EXPECT_EQ(fields.pbFullAction, " \xA3\xAD ");
        EXPECT_EQ(fields.deathAction, " \xA3\xAD ");
        EXPECT_EQ(fields.actionRate, " 0%");
    }
}

TEST(FormCatalogue, CuttingAShortTextNeverReadsPastItsEnd) {
    const TriggerFields none = cutTrigger("");
    EXPECT_EQ(none.pbFullAction + none.bossAction + none.nearDeathAction + none.deathAction +
                  none.actionRate,
              "");
    const TriggerFields part = cutTrigger("abcdefghijklmn");
    EXPECT_EQ(part.pbFullAction, "abcd");
    EXPECT_EQ(part.bossAction, "efgh");
    EXPECT_EQ(part.nearDeathAction, "ijkl");
    EXPECT_EQ(part.deathAction, "mn");
    EXPECT_EQ(part.actionRate, "");
    // Extra bytes after the 19 are not part of any field.
    EXPECT_EQ(cutTrigger("aaaabbbbccccdddd55%xyz").actionRate, "55%");
}

}  // namespace
}  // namespace kelvane
