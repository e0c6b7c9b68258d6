#include "rules/form_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

#include "rules/growth_table.h"
#include "tests/support/test_mags.h"

namespace kelvane {
namespace {

using test::gbk;

// The catalogue is not typed a second time here: a value copied wrongly into two copies passes. The
// tests check what a copy cannot satisfy: the shape of every row, the tallies of every column, and
// the rows that the design spells out. The rules page names forms 2 to 45 with their feeding tables
// apart from the catalogue (tests/planner/rules_page_test.cpp ties the two).

const FormEntry& form(int number) {
    const FormEntry* entry = findForm(number);
    if (entry == nullptr) {
        throw std::out_of_range("no form " + std::to_string(number));
    }
    return *entry;
}

std::array<std::string, 4> actionsOf(const TriggerFields& fields) {
    return {fields.pbFullAction, fields.bossAction, fields.nearDeathAction, fields.deathAction};
}

// Every row: an ASCII name of 3 to 13 bytes, a trigger text of exactly 19 bytes that is its five
// fields joined, each field one of the words of its position, and a feeding table of the growth
// table.
TEST(FormCatalogue, EveryRowIsANameATriggerTextOfWholeFieldsAndATable) {
    const std::array<std::string, 5> actionWords{gbk("无敌"), gbk("支援"), gbk("回复"), gbk("复活"),
                                                 gbk(" － ")};
    const std::array<std::string, 9> rates{" 0%", "20%", "25%", "30%", "35%",
                                           "40%", "45%", "50%", "55%"};
    const auto isOneOf = [](const std::string& text, const auto& words) {
        return std::find(words.begin(), words.end(), text) != words.end();
    };
    for (int number = 1; number <= kFormCount; ++number) {
        SCOPED_TRACE(number);
        const FormEntry& entry = form(number);
        EXPECT_GE(entry.name.size(), 3u);
        EXPECT_LE(entry.name.size(), 13u);
        for (const char c : entry.name) {
            const bool letterOrDigit =
                (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
            EXPECT_TRUE(letterOrDigit || c == ' ' || c == '\'' || c == '!') << entry.name;
        }
        EXPECT_EQ(entry.trigger.size(), 19u);
        EXPECT_GE(entry.feedTable, 1);
        EXPECT_LE(entry.feedTable, kFeedTableCount);

        const TriggerFields fields = cutTrigger(entry.trigger);
        for (const std::string& action : actionsOf(fields)) {
            EXPECT_TRUE(isOneOf(action, actionWords)) << entry.name;
        }
        EXPECT_TRUE(fields.deathAction == gbk("复活") || fields.deathAction == gbk(" － "));
        EXPECT_TRUE(isOneOf(fields.actionRate, rates)) << entry.name;
        EXPECT_EQ(fields.pbFullAction + fields.bossAction + fields.nearDeathAction +
                      fields.deathAction + fields.actionRate,
                  entry.trigger);
    }
}

// How many of the 75 forms hold each word in each field, each rate and each feeding table, how
// many texts they share, and what the names add up to: one wrong value anywhere changes a tally.
TEST(FormCatalogue, TalliesOfEveryColumn) {
    std::map<std::pair<int, std::string>, int> actions;  // (field 0..3, word) -> forms
    std::map<std::string, int> rates;
    std::map<int, int> tables;
    std::set<std::string> texts;
    int nameBytes = 0;
    int nameByteSum = 0;
    for (int number = 1; number <= kFormCount; ++number) {
        const FormEntry& entry = form(number);
        const TriggerFields fields = cutTrigger(entry.trigger);
        const std::array<std::string, 4> words = actionsOf(fields);
        for (int field = 0; field < 4; ++field) {
            ++actions[{field, words[static_cast<std::size_t>(field)]}];
        }
        ++rates[fields.actionRate];
        ++tables[entry.feedTable];
        texts.insert(entry.trigger);
        for (const char c : entry.name) {
            ++nameBytes;
            nameByteSum += static_cast<unsigned char>(c);
        }
    }

    struct ActionTally {
        const char* word;
        std::array<int, 4> forms;  // as PB-full, boss, near-death and death action
    };
    const ActionTally actionTallies[] = {
        {"无敌", {46, 17, 16, 0}}, {"支援", {12, 43, 9, 0}}, {"回复", {8, 10, 43, 0}},
        {"复活", {0, 0, 0, 59}},   {" － ", {9, 5, 7, 16}},
    };
    for (const ActionTally& tally : actionTallies) {
        for (int field = 0; field < 4; ++field) {
            SCOPED_TRACE(testing::Message() << tally.word << " in field " << field);
            const auto found = actions.find({field, gbk(tally.word)});
            EXPECT_EQ(found == actions.end() ? 0 : found->second,
                      tally.forms[static_cast<std::size_t>(field)]);
        }
    }
    const std::map<std::string, int> expectedRates{
        {" 0%", 2}, {"20%", 3}, {"25%", 9},  {"30%", 7},  {"35%", 4},
        {"40%", 6}, {"45%", 3}, {"50%", 31}, {"55%", 10},
    };
    EXPECT_EQ(rates, expectedRates);
    const std::map<int, int> expectedTables{{1, 1}, {2, 3},  {3, 5},  {4, 3},
                                            {5, 8}, {6, 11}, {7, 11}, {8, 33}};
    EXPECT_EQ(tables, expectedTables);
    EXPECT_EQ(texts.size(), 37u);
    EXPECT_EQ(nameBytes, 483);
    EXPECT_EQ(nameByteSum, 40878);
}

// The first and last form that each rule reaches, and the tables that come with them: the start
// form with table 1, the stage-2 forms with table 2, the mag-cell forms with table 8.
TEST(FormCatalogue, EachRuleReachesItsRangeOfForms) {
    struct Range {
        int first;
        int last;
        const char* firstName;
        const char* lastName;
        int table;  // 0: the rule's forms come with several tables
    };
    const Range ranges[] = {
        {1, 1, "Mag", "Mag", 1},              // start state and Reset
        {2, 4, "Varuna", "Vritra", 2},        // level-10 evolution
        {5, 13, "Rudra", "Namuci", 0},        // level-35 evolution
        {14, 36, "Varaha", "Ribhava", 0},     // fourth-stage rules
        {37, 45, "DEVA", "SATO", 0},          // level-100 special forms
        {46, 75, "SONITI", "GAERUGIERU", 8},  // mag cells
    };
    for (const Range& range : ranges) {
        SCOPED_TRACE(range.firstName);
        EXPECT_EQ(form(range.first).name, range.firstName);
        EXPECT_EQ(form(range.last).name, range.lastName);
        for (int number = range.first; number <= range.last && range.table != 0; ++number) {
            EXPECT_EQ(form(number).feedTable, range.table) << number;
        }
    }
}

// The rows the design points out: empty actions, the names shown exactly as stored, and one text
// shared by several forms.
TEST(FormCatalogue, TheRowsTheDesignSpellsOut) {
    for (int number : {1, 61}) {  // Mag and MARK3: no action at all
        SCOPED_TRACE(number);
        const TriggerFields fields = cutTrigger(form(number).trigger);
        for (const std::string& action : actionsOf(fields)) {
            EXPECT_EQ(action, " \xA3\xAD ");
        }
        EXPECT_EQ(fields.actionRate, " 0%");
    }
    EXPECT_EQ(form(61).name, "MARK3");

    const TriggerFields yahoo = cutTrigger(form(73).trigger);
    EXPECT_EQ(form(73).name, "YAHOO!");
    EXPECT_EQ(yahoo.nearDeathAction, gbk(" － "));
    EXPECT_EQ(yahoo.deathAction, gbk("复活"));

    // Kama, Ila, Naga and MASTER SYSTEM to DREAMCAST: no PB-full action.
    for (int number : {21, 26, 31, 62, 63, 64, 65}) {
        EXPECT_EQ(cutTrigger(form(number).trigger).pbFullAction, gbk(" － ")) << number;
    }

    const std::pair<int, const char*> names[] = {
        {51, "OPA OPA"},      {54, "CHU CHU"},       {55, "KAPU CAPU"},    {56, "ANGEL'S WING"},
        {57, "DEVIl'S WING"}, {59, "PANZER'S TAIL"}, {60, "DEVIl'S TAIL"}, {62, "MASTER SYSTEM"},
        {64, "SEGA SATURN"},  {67, "STRIKER UNIT"},  {72, "GEUNG SI"},
    };
    for (const auto& [number, name] : names) {
        EXPECT_EQ(form(number).name, name) << number;
    }

    // Varuna, Kalki and Vritra share one text; so do many others.
    EXPECT_EQ(form(2).trigger, form(3).trigger);
    EXPECT_EQ(form(2).trigger, form(4).trigger);
    EXPECT_EQ(form(2).trigger, gbk("无敌支援 －  － 40%"));
}

TEST(FormCatalogue, FormNumbersOutsideTheCatalogueFindNothing) {
    for (int number : {0, -1, 76, 1000, INT32_MIN, INT32_MAX}) {
        EXPECT_EQ(findForm(number), nullptr) << number;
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
