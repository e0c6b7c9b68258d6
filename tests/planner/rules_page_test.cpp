/*
 * Checks showEvolutionRules, which turns a record into a GBK page of the evolution rules that
 * apply to it. The page is built from the special notice, stage-2 blocks by class group, stage-3
 * blocks for forms 2 to 4, stage-4 blocks chosen by class group, ID parity and DEF, and a
 * special-form block chosen by ID remainder and class pair. When no block applies, the previous
 * page is returned as given. Pages are split into UTF-8 lines, so the expected texts read as text.
 * Further tests pin the GBK bytes, which block wins over another, the page shape over a wide sweep
 * of inputs, and that the target names agree with the form catalogue.
 */
#include "planner/rules_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rules/form_catalogue.h"
#include "rules/gbk.h"
#include "rules/mag_record.h"
#include "tests/support/text_lines.h"

namespace kelvane {
namespace {

// Expected texts are written in UTF-8 and pages compared in UTF-8, so a failure reads as text; the
// byte test below pins the GBK codes of the signs and digits independently of the converter.

struct MagInputs {
    // The defaults are those of the start record, so pageFor({}) gives the start page.
    std::int32_t classIndex = 1;
    std::int32_t idIndex = 1;
    std::int32_t formIndex = 1;
    std::int32_t level = 5;
    std::int32_t def = 5;
    bool isSpecial = false;
};

MagRecord makeMag(const MagInputs& in) {
    // Only these six fields are overridden; every other value keeps its start-record value.
    MagRecord mag = startRecord();
    mag.classIndex = in.classIndex;
    mag.idIndex = in.idIndex;
    mag.formIndex = in.formIndex;
    mag.level = in.level;
    mag.def = in.def;
    mag.isSpecial = in.isSpecial;
    return mag;
}

// An empty previous page by default, for inputs where the previous page must not show.
std::string pageFor(const MagInputs& in, const std::string& previous = "") {
    return showEvolutionRules(makeMag(in), previous);
}

// The page's lines in UTF-8.
std::vector<std::string> linesOf(const std::string& gbkPage) {
    // The page is converted to UTF-8 before it is split on CR LF.
    return test::splitLines(gbkToUtf8(gbkPage));
}

using Pair = std::pair<std::string_view, std::string_view>;  // condition, target

// Header, note, then each entry after an empty line.
std::vector<std::string> blockLines(std::string_view header, std::string_view note,
                                    const std::vector<Pair>& entries) {
    // With three entries, for example, this gives header, note, and then an empty line, condition
    // and target for each entry: 11 lines. Seven entries give 23.
    std::vector<std::string> lines{std::string(header), std::string(note)};
    for (const auto& [condition, target] : entries) {
        lines.emplace_back();
        lines.emplace_back(condition);
        lines.emplace_back(target);
    }
    return lines;
}

constexpr std::string_view kStage4Header = "[第四阶段]";
constexpr std::string_view kStage4Note = "(Lv50以上且为5的倍数)";
// Counted with the empty line that separates this block from the stage-4 block before it.
constexpr std::size_t kSpecialFormLines = 6;  // empty line, header, note, empty line, entry

// The stage-4 block at the head of a level-35 page, without the special-form block after it.
std::vector<std::string> stage4Part(const std::string& page) {
    // A page shorter than the special-form block is returned whole. The comparison then fails on
    // it, instead of resize running below zero on an unsigned size.
    std::vector<std::string> lines = linesOf(page);
    if (lines.size() < kSpecialFormLines) {
        return lines;
    }
    lines.resize(lines.size() - kSpecialFormLines);
    return lines;
}

TEST(RulesPage, StartStateShowsTheStage2BlockOfTheHunterGroup) {
    EXPECT_EQ(showEvolutionRules(startRecord(), ""),
              utf8ToGbk("[第二阶段]\r\n(Lv10以上)\r\n\r\n=> Varuna ②(海蛇)"));
}

TEST(RulesPage, HumarViridiaFromLevel35ReadsTwentyNineLines) {
    // 23 lines of stage-4 block A (two header lines and seven entries of three) plus the 6
    // special-form lines.
    const std::vector<std::string> expected{
        "[第四阶段]",
        "(Lv50以上且为5的倍数)",
        "",
        "POW≥DEX≥MIND",
        "=> Varaha ⑤(角鹿)",
        "",
        "POW≥MIND＞DEX",
        "=> Bhirava ⑤(神像)",
        "",
        "DEX＞POW＞MIND",
        "=> Ila ⑥(双子)",
        "",
        "DEX＞MIND≥POW",
        "=> Nandin ⑥(海豚)",
        "",
        "DEX＝MIND＞POW",
        "=> Varaha ⑤(角鹿)",
        "",
        "MIND＞POW≥DEX",
        "=> Kabanda ⑦(双子)",
        "",
        "MIND＞DEX＞POW",
        "=> Ushasu ⑤(角鹿)",
        "",
        "[特殊玛古]",
        "(Lv100以上且为10的倍数)",
        "",
        "DEF＋DEX＝POW＋MIND",
        "=> DEVA ⑥",
    };
    ASSERT_EQ(expected.size(), 29u);
    // The same page at 35 (not 50), at 100 and at the cap; also for a Varuna held by a tie.
    for (const std::int32_t level : {35, 50, 100, 200}) {
        // Forms 2 and 5 and 14 hold different stage-2 or stage-3 forms, and at level 35 or more
        // the class group still decides the page, not the form.
        for (const std::int32_t form : {2, 5, 14}) {
            SCOPED_TRACE("level " + std::to_string(level) + " form " + std::to_string(form));
            const std::vector<std::string> lines = linesOf(
                pageFor({.classIndex = 1, .idIndex = 1, .formIndex = form, .level = level}));
            ASSERT_EQ(lines.size(), expected.size());
            for (std::size_t i = 0; i < expected.size(); ++i) {
                EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
            }
        }
    }
}

TEST(RulesPage, SignsAndCircledDigitsAreTheirGbkBytes) {
    // One level-35 HUmar page with VIRIDIA holds every sign and circled digit from ⑤ to ⑦.
    const std::string page = pageFor({.classIndex = 1, .idIndex = 1, .level = 35});
    // ≥ A1 DD, ＞ A3 BE, ＝ A3 BD, ＋ A3 AB, ⑤ A2 DD, ⑥ A2 DE, ⑦ A2 DF.
    for (const std::string_view bytes : {
             // Pieces taken with their neighbours, so each pins a byte pair in its place on the
             // page and not just somewhere.
             std::string_view("\r\nPOW\xA1\xDD"
                              "DEX\xA1\xDD"
                              "MIND\r\n=> Varaha \xA2\xDD("),
             std::string_view("\r\nDEX\xA3\xBD"
                              "MIND\xA3\xBE"
                              "POW\r\n"),
             std::string_view("\r\n=> Kabanda \xA2\xDF("),
             std::string_view("\r\nDEF\xA3\xAB"
                              "DEX\xA3\xBD"
                              "POW\xA3\xAB"
                              "MIND\r\n=> DEVA \xA2\xDE"),
         }) {
        EXPECT_NE(page.find(bytes), std::string::npos) << gbkToUtf8(bytes);
    }
    // The page ends on the target with no CR LF after it.
    EXPECT_TRUE(page.ends_with("=> DEVA \xA2\xDE"));
    // ② A2 DA and ⑧ A2 E0 are the ends of the range that the other pages use.
    EXPECT_NE(pageFor({}).find("=> Varuna \xA2\xDA("), std::string::npos);
    EXPECT_TRUE(pageFor({.classIndex = 2, .level = 35}).ends_with("=> SAVITRI \xA2\xE0"));
}

// Which page wins, by the order in which the rebuild steps overwrite each other.
struct PrecedenceCase {
    // The page's first and last lines are enough to tell which block won.
    const char* name;
    MagInputs inputs;
    std::string_view firstLine;
    std::string_view lastLine;
};

constexpr std::string_view kNoticeHeader = "[特殊玛古]";
constexpr std::string_view kNoticeNote = "(无法使用普通进化规则)";

// Read together, the rows show the order: special always gives the notice. A class on the list at
// level 35 or more gives stage 4, even for a stage-3 form such as Kalki. Forms 2 to 4 at levels 10
// to 34 give stage 3. Anything else, including form 5 below 35 and form 2 below 10, gives the
// stage-2 block of the class group.
const PrecedenceCase kPrecedenceCases[] = {
    {"StartState", {}, "[第二阶段]", "=> Varuna ②(海蛇)"},
    {"RangerGroupAtLevel9", {.classIndex = 5, .level = 9}, "[第二阶段]", "=> Kalki ②(海豚)"},
    {"ForceGroupLastClass", {.classIndex = 12}, "[第二阶段]", "=> Vritra ②(女神)"},
    {"FormMagPastLevel10", {.classIndex = 8, .level = 20}, "[第二阶段]", "=> Kalki ②(海豚)"},
    {"VarunaAtLevel9",
     {.classIndex = 9, .formIndex = 2, .level = 9},
     "[第二阶段]",
     "=> Vritra ②(女神)"},
    {"VarunaAtLevel10", {.formIndex = 2, .level = 10}, "[第三阶段]", "=> Vayu ⑤(双子)"},
    {"VarunaFollowsTheFormNotTheClass",
     {.classIndex = 9, .formIndex = 2, .level = 20},
     "[第三阶段]",
     "=> Vayu ⑤(双子)"},
    {"KalkiAtLevel34",
     {.classIndex = 5, .formIndex = 3, .level = 34},
     "[第三阶段]",
     "=> Tapas ④(双子)"},
    {"VritraAtLevel34",
     {.classIndex = 9, .formIndex = 4, .level = 34},
     "[第三阶段]",
     "=> Namuci ③(双子)"},
    {"StageThreeFormBelow35",
     {.classIndex = 1, .formIndex = 5, .level = 34},
     "[第二阶段]",
     "=> Varuna ②(海蛇)"},
    {"KalkiHeldByATieAtLevel35",
     {.classIndex = 5, .formIndex = 3, .level = 35},
     kStage4Header,
     "=> PUSHAN ⑦"},
    {"RudraAtLevel35", {.formIndex = 5, .level = 35}, kStage4Header, "=> DEVA ⑥"},
    {"FormMagAtLevel35",
     {.classIndex = 10, .idIndex = 2, .level = 35},
     kStage4Header,
     "=> BHIMA ⑦"},
    {"SpecialAtLevel5", {.isSpecial = true}, kNoticeHeader, kNoticeNote},
    {"SpecialInStage3Form",
     {.formIndex = 3, .level = 20, .isSpecial = true},
     kNoticeHeader,
     kNoticeNote},
    {"SpecialAtLevel200",
     {.classIndex = 6, .formIndex = 42, .level = 200, .isSpecial = true},
     kNoticeHeader,
     kNoticeNote},
    {"SpecialWithClassOffTheList",
     {.classIndex = 13, .level = 100, .isSpecial = true},
     kNoticeHeader,
     kNoticeNote},
};

TEST(RulesPage, PrecedenceOfTheBlocks) {
    for (const PrecedenceCase& c : kPrecedenceCases) {
        SCOPED_TRACE(c.name);
        // A non-empty previous page makes sure that none of these cases merely echoes it.
        const std::vector<std::string> lines = linesOf(pageFor(c.inputs, "previous"));
        EXPECT_EQ(lines.front(), c.firstLine);
        EXPECT_EQ(lines.back(), c.lastLine);
    }
}

TEST(RulesPage, SpecialMagNoticeIsTwoLinesAtEveryLevel) {
    for (const std::int32_t level : {5, 10, 35, 100, 200}) {
        // The special notice does not depend on level, class or form.
        EXPECT_EQ(pageFor({.classIndex = 3, .formIndex = 37, .level = level, .isSpecial = true}),
                  utf8ToGbk("[特殊玛古]\r\n(无法使用普通进化规则)"))
            << "level " << level;
    }
}

TEST(RulesPage, Stage2BlockOfEveryClassGroup) {
    const std::array<std::string_view, 3> targets{"=> Varuna ②(海蛇)", "=> Kalki ②(海豚)",
                                                  "=> Vritra ②(女神)"};
    for (std::int32_t classIndex = 1; classIndex <= 12; ++classIndex) {
        // Group = (classIndex - 1) / 4: classes 1 to 4 go to Varuna, 5 to 8 to Kalki, 9 to 12 to
        // Vritra; class 6, for example, gives 5 / 4 = 1, Kalki.
        const std::string_view target = targets[static_cast<std::size_t>((classIndex - 1) / 4)];
        EXPECT_EQ(linesOf(pageFor({.classIndex = classIndex, .level = 9})),
                  (std::vector<std::string>{"[第二阶段]", "(Lv10以上)", "", std::string(target)}))
            << "class " << classIndex;
    }
}

TEST(RulesPage, Stage3BlockOfEveryForm) {
    struct Row {
        std::int32_t formIndex;
        std::array<std::string_view, 3> targets;
    };
    const Row rows[] = {
        {2, {"=> Rudra ③(角鹿)", "=> Marutah ③(神像)", "=> Vayu ⑤(双子)"}},
        {3, {"=> Surya ④(角鹿)", "=> Mitra ④(神像)", "=> Tapas ④(双子)"}},
        {4, {"=> Sumba ③(角鹿)", "=> Ashvinau ③(神像)", "=> Namuci ③(双子)"}},
    };
    for (const Row& row : rows) {
        // Each stage-3 block picks its target by the largest of POW, DEX and MIND.
        const std::vector<std::string> expected = blockLines("[第三阶段]", "(Lv35以上)",
                                                             {{"最大＝POW", row.targets[0]},
                                                              {"最大＝DEX", row.targets[1]},
                                                              {"最大＝MIND", row.targets[2]}});
        // Any class, even one off the list: the form decides.
        for (const std::int32_t classIndex : {1, 6, 11, 0, 13}) {
            // 10 and 34 are the lowest and highest levels at which stage 3 applies.
            for (const std::int32_t level : {10, 34}) {
                EXPECT_EQ(
                    linesOf(pageFor(
                        {.classIndex = classIndex, .formIndex = row.formIndex, .level = level})),
                    expected)
                    << "form " << row.formIndex << " class " << classIndex << " level " << level;
            }
        }
    }
}

// Stage-4 blocks A to G, walked row by row for every class of the group and every ID that picks
// the block.
struct Stage4Case {
    // The block letter, the first class of its group of four, the IDs that select it, the DEF
    // values it must show for, and its entries.
    const char* block;
    std::int32_t firstClass;
    std::vector<std::int32_t> ids;
    std::vector<std::int32_t> defs;
    std::vector<Pair> entries;
};

const std::vector<std::int32_t> kOddIds{1, 3, 5, 7, 9};
const std::vector<std::int32_t> kEvenIds{2, 4, 6, 8, 10};
const std::vector<std::int32_t> kAllIds{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

// In the groups of classes 1 and 5, ID parity alone picks the block and DEF makes no difference,
// even at 5 or 200. In the group of class 9, DEF 45 or more gives block G for every ID, and below
// that parity picks E or F; DEF 44 and 45 sit on either side of that line.
const Stage4Case kStage4Cases[] = {
    {"A",
     1,
     kOddIds,
     {5, 45, 200},
     {{"POW≥DEX≥MIND", "=> Varaha ⑤(角鹿)"},
      {"POW≥MIND＞DEX", "=> Bhirava ⑤(神像)"},
      {"DEX＞POW＞MIND", "=> Ila ⑥(双子)"},
      {"DEX＞MIND≥POW", "=> Nandin ⑥(海豚)"},
      {"DEX＝MIND＞POW", "=> Varaha ⑤(角鹿)"},
      {"MIND＞POW≥DEX", "=> Kabanda ⑦(双子)"},
      {"MIND＞DEX＞POW", "=> Ushasu ⑤(角鹿)"}}},
    {"B",
     1,
     kEvenIds,
     {5, 45, 200},
     {{"POW≥DEX≥MIND", "=> Kama ⑤(神像)"},
      {"POW≥MIND＞DEX", "=> Apsaras ⑤(海豚)"},
      {"DEX＞POW＞MIND", "=> Garuda ⑥(神像)"},
      {"DEX＞MIND≥POW", "=> Yaksa ⑥(角鹿)"},
      {"DEX＝MIND＞POW", "=> Kama ⑤(神像)"},
      {"MIND＞POW≥DEX", "=> Bana ⑦(海豚)"},
      {"MIND＞DEX＞POW", "=> Soma ⑥(海豚)"}}},
    {"C",
     5,
     kOddIds,
     {5, 45, 200},
     {{"POW＞DEX≥MIND", "=> Kama ⑤(神像)"},
      {"POW＞MIND＞DEX", "=> Bhirava ⑤(神像)"},
      {"POW＝MIND＞DEX", "=> Kama ⑤(神像)"},
      {"DEX≥POW＞MIND", "=> Bhirava ⑤(神像)"},
      {"DEX≥MIND≥POW", "=> Kama ⑤(神像)"},
      {"MIND＞POW≥DEX", "=> Varaha ⑤(角鹿)"},
      {"MIND＞DEX＞POW", "=> Apsaras ⑤(海豚)"}}},
    {"D",
     5,
     kEvenIds,
     {5, 45, 200},
     {{"POW＞DEX≥MIND", "=> Madhu ⑦(双子)"},
      {"POW＞MIND＞DEX", "=> Kaitabha ⑤(双子)"},
      {"POW＝MIND＞DEX", "=> Varaha ⑤(角鹿)"},
      {"DEX≥POW＞MIND", "=> Kaitabha ⑤(双子)"},
      {"DEX≥MIND≥POW", "=> Varaha ⑤(角鹿)"},
      {"MIND＞POW≥DEX", "=> Kabanda ⑦(双子)"},
      {"MIND＞DEX＞POW", "=> Durga ⑥(海豚)"}}},
    {"E",
     9,
     kOddIds,
     {5, 44},
     {{"POW＞DEX≥MIND", "=> Naraka ⑦(角鹿)"},
      {"POW＝DEX＞MIND", "=> Naga ⑦(双子)"},
      {"POW＞MIND＞DEX", "=> Ravana ⑦(海蛇)"},
      {"DEX＞POW＞MIND", "=> Ribhava ⑥(海蛇)"},
      {"DEX＞MIND≥POW", "=> Sita ⑥(神像)"},
      {"MIND≥POW≥DEX", "=> Naga ⑦(双子)"},
      {"MIND≥DEX＞POW", "=> Kabanda ⑦(双子)"}}},
    {"F",
     9,
     kEvenIds,
     {5, 44},
     {{"POW＞DEX≥MIND", "=> Marica ⑦(神像)"},
      {"POW＝DEX＞MIND", "=> Kumara ⑤(角鹿)"},
      {"POW＞MIND＞DEX", "=> Naga ⑦(双子)"},
      {"DEX＞POW＞MIND", "=> Garuda ⑥(神像)"},
      {"DEX＞MIND≥POW", "=> Bhirava ⑤(神像)"},
      {"MIND≥POW≥DEX", "=> Kumara ⑤(角鹿)"},
      {"MIND≥DEX＞POW", "=> Ila ⑥(双子)"}}},
    {"G",
     9,
     kAllIds,
     {45, 46, 200},
     {{"最大＝POW", "=> Andhaka ⑦(海豚)"},
      {"最大＝DEX", "=> Bana ⑦(海豚)"},
      {"最大＝MIND", "=> Bana ⑦(海豚)"}}},
};

TEST(RulesPage, Stage4BlocksByClassGroupIdParityAndDef) {
    for (const Stage4Case& c : kStage4Cases) {
        const std::vector<std::string> expected = blockLines(kStage4Header, kStage4Note, c.entries);
        for (std::int32_t classIndex = c.firstClass; classIndex < c.firstClass + 4; ++classIndex) {
            for (const std::int32_t id : c.ids) {
                for (const std::int32_t def : c.defs) {
                    // Form 6 and level 35 reach stage 4 for every class on the list; stage4Part
                    // then drops the special-form block from the end.
                    EXPECT_EQ(stage4Part(pageFor({.classIndex = classIndex,
                                                  .idIndex = id,
                                                  .formIndex = 6,
                                                  .level = 35,
                                                  .def = def})),
                              expected)
                        << "block " << c.block << " class " << classIndex << " id " << id << " def "
                        << def;
                }
            }
        }
    }
}

// The special-form block after the stage-4 block: the condition by ID remainder, the target by
// class pair and remainder.
TEST(RulesPage, SpecialFormBlockForEveryClassPairAndRemainder) {
    // Remainder of each ID (1-based), by the ID lists: 1 VIRIDIA BLUEFULL REDRIA WHITILL,
    // 2 GREENILL PURPLENUM ORAN, 0 SKYLY PINKAL YELLOWBOZE.
    const std::array<int, 11> remainderOfId{-1, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1};
    // Conditions by ID remainder 0, 1, 2. The remainder table above holds id % 3 for IDs 1 to 10,
    // and its slot 0 is never read.
    const std::array<std::string_view, 3> conditions{"DEF＋POW＝DEX＋MIND", "DEF＋DEX＝POW＋MIND",
                                                     "DEF＋MIND＝POW＋DEX"};
    struct PairRow {
        std::int32_t firstClass;
        std::int32_t secondClass;
        std::array<std::string_view, 3> targets;  // by remainder 0, 1, 2
    };
    // Classes are paired as 1 with 3, 2 with 4 and so on; each pair shares its targets, some of
    // which do not depend on the remainder.
    const PairRow pairs[] = {
        {1, 3, {"=> RATI ⑦", "=> DEVA ⑥", "=> RATI ⑦"}},
        {2, 4, {"=> SAVITRI ⑧", "=> SAVITRI ⑧", "=> SAVITRI ⑧"}},
        {5, 7, {"=> PUSHAN ⑦", "=> PUSHAN ⑦", "=> PUSHAN ⑦"}},
        {6, 8, {"=> DIWARI ⑧", "=> RUKMIN ⑥", "=> RUKMIN ⑥"}},
        {9, 11, {"=> NIDRA ⑧", "=> NIDRA ⑧", "=> NIDRA ⑧"}},
        {10, 12, {"=> BHIMA ⑦", "=> SATO ⑥", "=> BHIMA ⑦"}},
    };
    for (const PairRow& pair : pairs) {
        for (const std::int32_t classIndex : {pair.firstClass, pair.secondClass}) {
            for (std::int32_t id = 1; id <= 10; ++id) {
                for (const std::int32_t def : {5, 45}) {
                    const auto r = static_cast<std::size_t>(remainderOfId[id]);
                    const std::vector<std::string> lines = linesOf(pageFor(
                        {.classIndex = classIndex, .idIndex = id, .level = 35, .def = def}));
                    // Asserted first so that the tail copy below never starts before the first
                    // line.
                    ASSERT_GT(lines.size(), kSpecialFormLines);
                    const std::vector<std::string> tail(lines.end() - kSpecialFormLines,
                                                        lines.end());
                    EXPECT_EQ(tail, (std::vector<std::string>{
                                        "", "[特殊玛古]", "(Lv100以上且为10的倍数)", "",
                                        std::string(conditions[r]), std::string(pair.targets[r])}))
                        << "class " << classIndex << " id " << id << " def " << def;
                    // The special-form block always follows a stage-4 block, never stands alone.
                    EXPECT_EQ(lines.front(), kStage4Header);
                }
            }
        }
    }
}

TEST(RulesPage, ExamplesOfTheSpecialFormBlock) {
    // "HUmar" with "SKYLY" (odd, remainder 0): block A, then RATI.
    std::vector<std::string> lines = linesOf(pageFor({.classIndex = 1, .idIndex = 3, .level = 40}));
    EXPECT_EQ(lines[4], "=> Varaha ⑤(角鹿)");
    EXPECT_EQ(lines[lines.size() - 2], "DEF＋POW＝DEX＋MIND");
    EXPECT_EQ(lines.back(), "=> RATI ⑦");
    // "RAmarl" with "GREENILL" (even, remainder 2): block D, then RUKMIN.
    lines = linesOf(pageFor({.classIndex = 6, .idIndex = 2, .level = 40}));
    EXPECT_EQ(lines[4], "=> Madhu ⑦(双子)");
    EXPECT_EQ(lines[lines.size() - 2], "DEF＋MIND＝POW＋DEX");
    EXPECT_EQ(lines.back(), "=> RUKMIN ⑥");
}

// A class off the list (no record of the planner holds one) has no stage-2, stage-4 or special-form
// block: unless a stage-3 block or the notice applies, the page keeps what it showed.
TEST(RulesPage, ClassOffTheListKeepsThePreviousPage) {
    // Classes 0, -1, 13 and the int32 extremes fall outside 1 to 12, and with forms that have no
    // stage-3 block the page comes back exactly as passed in, whether that is a real page, empty
    // or any text.
    const std::string previous = utf8ToGbk("[第二阶段]\r\n(Lv10以上)\r\n\r\n=> Kalki ②(海豚)");
    for (const std::int32_t classIndex : {0, -1, 13, INT_MIN, INT_MAX}) {
        for (const std::int32_t form : {1, 5, 14, 37}) {
            for (const std::int32_t level : {5, 10, 35, 100, 200}) {
                const MagInputs in{.classIndex = classIndex, .formIndex = form, .level = level};
                EXPECT_EQ(pageFor(in, previous), previous)
                    << "class " << classIndex << " form " << form << " level " << level;
                EXPECT_EQ(pageFor(in, ""), "");
                EXPECT_EQ(pageFor(in, "any text\r\n"), "any text\r\n");
            }
        }
    }
    // Form 3 at level 35 or more: the stage-3 block, since the stage-4 step needs a class.
    const std::vector<std::string> lines =
        linesOf(pageFor({.classIndex = 13, .formIndex = 3, .level = 60}, previous));
    EXPECT_EQ(lines.front(), "[第三阶段]");
    EXPECT_EQ(lines.back(), "=> Tapas ④(双子)");
}

TEST(RulesPage, EveryRebuildOnTheListIgnoresThePreviousPage) {
    for (std::int32_t classIndex = 1; classIndex <= 12; ++classIndex) {
        for (const std::int32_t level : {5, 35}) {
            const MagInputs in{.classIndex = classIndex, .level = level};
            // For a class on the list a block always applies, so the previous page never leaks
            // through.
            EXPECT_EQ(pageFor(in, "old page"), pageFor(in, "")) << "class " << classIndex;
        }
    }
}

// An ID below 1 or above 10 (no record of the planner holds one) takes the mathematical remainder,
// 0 up.
TEST(RulesPage, IdOffTheListTakesANonNegativeRemainder) {
    // An off-list ID, with the stage-4 target that its parity picks and the special-form target
    // and condition that its remainder picks.
    struct Case {
        std::int32_t idIndex;
        std::string_view stage4Target;   // block A (odd) or B (even), first entry
        std::string_view specialTarget;  // HUmar: remainder 1 DEVA, else RATI
        std::string_view condition;
    };
    // Remainders count up from 0: -1 gives 2 (DEF＋MIND), -2 gives 1 (DEVA). INT_MIN is
    // -2147483648; 2147483648 leaves 2 over 3, so INT_MIN leaves 1 and gives DEVA, and its even
    // parity gives Kama. INT_MAX leaves 1 and is odd.
    const Case cases[] = {
        {0, "=> Kama ⑤(神像)", "=> RATI ⑦", "DEF＋POW＝DEX＋MIND"},
        {-1, "=> Varaha ⑤(角鹿)", "=> RATI ⑦", "DEF＋MIND＝POW＋DEX"},
        {-2, "=> Kama ⑤(神像)", "=> DEVA ⑥", "DEF＋DEX＝POW＋MIND"},
        {-3, "=> Varaha ⑤(角鹿)", "=> RATI ⑦", "DEF＋POW＝DEX＋MIND"},
        {11, "=> Varaha ⑤(角鹿)", "=> RATI ⑦", "DEF＋MIND＝POW＋DEX"},
        {INT_MIN, "=> Kama ⑤(神像)", "=> DEVA ⑥", "DEF＋DEX＝POW＋MIND"},
        {INT_MAX, "=> Varaha ⑤(角鹿)", "=> DEVA ⑥", "DEF＋DEX＝POW＋MIND"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> lines =
            linesOf(pageFor({.classIndex = 1, .idIndex = c.idIndex, .level = 35}));
        // An off-list ID still gives the full 29-line page, not a shorter one.
        EXPECT_EQ(lines.size(), 29u) << "id " << c.idIndex;
        EXPECT_EQ(lines[4], c.stage4Target) << "id " << c.idIndex;
        EXPECT_EQ(lines[lines.size() - 2], c.condition) << "id " << c.idIndex;
        EXPECT_EQ(lines.back(), c.specialTarget) << "id " << c.idIndex;
    }
}

TEST(RulesPage, ExtremeLevelAndDefAreComparedAsWholeNumbers) {
    // At level INT_MIN, form 2 is below stage 3, so the class-9 group's stage-2 target, Vritra,
    // shows.
    EXPECT_EQ(linesOf(pageFor({.classIndex = 9, .formIndex = 2, .level = INT_MIN})).back(),
              "=> Vritra ②(女神)");
    // At level INT_MAX, DEF INT_MIN stays below 45, so odd ID 1 gives block E; DEF INT_MAX gives
    // block G.
    EXPECT_EQ(stage4Part(pageFor({.classIndex = 9, .level = INT_MAX, .def = INT_MIN}))[4],
              "=> Naraka ⑦(角鹿)");
    EXPECT_EQ(stage4Part(pageFor({.classIndex = 9, .level = INT_MAX, .def = INT_MAX}))[4],
              "=> Andhaka ⑦(海豚)");
}

// Over a sweep of records, on and off their ranges: CR LF only, no leading, trailing or doubled
// blank line, and the longest page is block D with the special-form block, 378 bytes.
TEST(RulesPage, ShapeAndLongestPageOverEveryInput) {
    // 378 bytes is the size of the block-D page with its special-form block, the longest this
    // sweep finds.
    constexpr std::size_t kLongestPage = 378;
    std::size_t longest = 0;
    // Classes -1 to 14 and IDs -3 to 12 reach past both ends of the lists, and forms 0 and 76 past
    // both ends of the catalogue.
    for (std::int32_t classIndex = -1; classIndex <= 14; ++classIndex) {
        for (std::int32_t id = -3; id <= 12; ++id) {
            for (const std::int32_t form : {0, 1, 2, 3, 4, 5, 14, 37, 76}) {
                for (const std::int32_t level : {INT_MIN, 0, 9, 10, 34, 35, 200, INT_MAX}) {
                    for (const std::int32_t def : {44, 45}) {
                        for (const bool special : {false, true}) {
                            const std::string page =
                                pageFor({classIndex, id, form, level, def, special}, "previous");
                            SCOPED_TRACE(gbkToUtf8(page));
                            // The page is never empty here because a non-empty previous page is
                            // passed for the cases that return it.
                            ASSERT_FALSE(page.empty());
                            EXPECT_FALSE(page.ends_with('\n') || page.ends_with('\r'));
                            EXPECT_FALSE(page.starts_with('\r'));
                            EXPECT_EQ(page.find("\r\n\r\n\r\n"), std::string::npos);
                            // Every CR must be followed by LF and every LF must follow a CR, so
                            // the page uses CR LF only.
                            for (std::size_t i = 0; i < page.size(); ++i) {
                                if (page[i] == '\r') {
                                    ASSERT_EQ(page[i + 1], '\n');
                                } else if (page[i] == '\n') {
                                    ASSERT_EQ(page[i - 1], '\r');
                                }
                            }
                            longest = std::max(longest, page.size());
                            // id % 2 == 0 also holds for negative even IDs such as -2, so their
                            // pages count as block D too.
                            const bool blockD = classIndex >= 5 && classIndex <= 8 && id % 2 == 0 &&
                                                level >= 35 && !special;
                            EXPECT_EQ(page.size() == kLongestPage, blockD)
                                << "class " << classIndex << " id " << id << " level " << level;
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(longest, kLongestPage);
}

// Every target line of every page names a form of the catalogue and that form's feeding table, and
// the pages together name every form that an evolution reaches, 2 to 45. The page's texts and the
// catalogue are written apart, so a name or a table copied wrongly into either shows here.
TEST(RulesPage, EveryTargetIsACatalogueFormWithItsFeedingTable) {
    // A set, so a target that several pages share is checked once.
    std::set<std::string> targets;
    for (std::int32_t classIndex = 1; classIndex <= 12; ++classIndex) {
        for (std::int32_t id = 1; id <= 10; ++id) {
            // Forms 1 to 4 with levels 5, 10 and 35 reach every stage-2, stage-3 and stage-4
            // block, and DEF 44 and 45 reach both sides of block G.
            for (const std::int32_t form : {1, 2, 3, 4}) {
                for (const std::int32_t level : {5, 10, 35}) {
                    for (const std::int32_t def : {44, 45}) {
                        for (const std::string& line :
                             linesOf(pageFor({classIndex, id, form, level, def, false}))) {
                            if (line.starts_with("=> ")) {
                                targets.insert(line);
                            }
                        }
                    }
                }
            }
        }
    }

    // In UTF-8 the circled digits ① to ⑧ share their first two bytes, so the space before them
    // marks where the name ends.
    constexpr std::string_view kCircledDigitStart = " \xE2\x91";  // " ①" .. " ⑧": E2 91 A0..A7
    std::set<int> named;
    for (const std::string& line : targets) {
        SCOPED_TRACE(line);
        const std::size_t digit = line.find(kCircledDigitStart);
        ASSERT_NE(digit, std::string::npos);
        // The name runs from just after "=> " (3 bytes) to the space before the digit, which also
        // cuts off any picture name after the digit.
        const std::string name = line.substr(3, digit - 3);
        // The digit's last byte counts from A0, so ⑤ (A4) gives 4 + 1 = 5, the feeding table
        // number.
        const int table =
            static_cast<unsigned char>(line[digit + kCircledDigitStart.size()]) - 0xA0 + 1;
        int number = 1;
        // A linear search by name over form numbers 1 to kFormCount; a number past the end means
        // that no form has this name.
        while (number <= kFormCount && findForm(number)->name != name) {
            ++number;
        }
        if (number > kFormCount) {
            ADD_FAILURE() << "no form of that name";
            // The loop goes on after a failure, so one wrong name does not hide the others.
            continue;
        }
        EXPECT_EQ(findForm(number)->feedTable, table);
        named.insert(number);
    }
    std::set<int> evolutionForms;
    // Every form from 2 to 45 must be named at least once, and no form outside that range may be
    // named.
    for (int number = 2; number <= 45; ++number) {
        evolutionForms.insert(number);
    }
    EXPECT_EQ(named, evolutionForms);
}

}  // namespace
}  // namespace kelvane
