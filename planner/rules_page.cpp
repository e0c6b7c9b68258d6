#include "planner/rules_page.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "rules/evolution.h"
#include "rules/gbk.h"
#include "rules/stage4.h"

namespace kelvane {
namespace {

// The page is a hint, not the rules themselves: every text below is fixed and stays as written even
// where the evolution rules break a tie differently. Only the levels in the notes and the level and
// DEF limits of the steps are the rules' own. Texts are UTF-8 here and GBK once built.

constexpr std::string_view kLineBreak = "\r\n";
constexpr std::string_view kEmptyLine = "\r\n\r\n";

// The hints of a stage show once the evolution before it is due: the stage-3 hints from the level
// of the stage-2 evolution, the stage-4 and special-form hints from the level of the stage-3 one.
constexpr std::int32_t kStage3HintsLevel = kStage2Level;
constexpr std::int32_t kStage4HintsLevel = kStage3Level;

struct BlockHeading {
    std::string_view header;
    std::string note;
};

// "(Lv10以上)": the level and above.
std::string fromLevelNote(std::int32_t level) {
    return "(Lv" + std::to_string(level) + "以上)";
}

// "(Lv50以上且为5的倍数)": the first level and above, at the multiples of the step.
std::string recurringLevelsNote(RecurringLevels levels) {
    return "(Lv" + std::to_string(levels.first) + "以上且为" + std::to_string(levels.step) +
           "的倍数)";
}

// The headings, in UTF-8.
struct PageHeadings {
    BlockHeading stage2{"[第二阶段]", fromLevelNote(kStage2Level)};
    BlockHeading stage3{"[第三阶段]", fromLevelNote(kStage3Level)};
    BlockHeading stage4{"[第四阶段]", recurringLevelsNote(kStage4Levels)};
    BlockHeading specialForm{"[特殊玛古]", recurringLevelsNote(kSpecialFormLevels)};
    BlockHeading specialMagNotice{"[特殊玛古]", "(无法使用普通进化规则)"};
};

// Stage-2 targets, one per class group.
struct Stage2Row {
    std::int32_t firstClass;
    std::int32_t lastClass;
    std::string_view target;
};

constexpr std::array kStage2Rows{
    Stage2Row{1, 4, "=> Varuna ②(海蛇)"},
    Stage2Row{5, 8, "=> Kalki ②(海豚)"},
    Stage2Row{9, 12, "=> Vritra ②(女神)"},
};

// Stage-3 blocks, one per stage-2 form; the conditions are the same for every form.
constexpr std::array<std::string_view, 3> kStage3Conditions{"最大＝POW", "最大＝DEX", "最大＝MIND"};

struct Stage3Row {
    std::int32_t formIndex;
    std::array<std::string_view, 3> targets;  // after each of kStage3Conditions
};

constexpr std::array kStage3Rows{
    Stage3Row{2, {"=> Rudra ③(角鹿)", "=> Marutah ③(神像)", "=> Vayu ⑤(双子)"}},
    Stage3Row{3, {"=> Surya ④(角鹿)", "=> Mitra ④(神像)", "=> Tapas ④(双子)"}},
    Stage3Row{4, {"=> Sumba ③(角鹿)", "=> Ashvinau ③(神像)", "=> Namuci ③(双子)"}},
};

// Stage-4 blocks that split by ID parity: one table per class group, odd ID and even ID side by
// side.
struct Stage4Row {
    std::string_view condition;
    std::string_view oddTarget;
    std::string_view evenTarget;
};

// Blocks A (odd) and B (even), classes 1..4.
constexpr std::array kStage4BlocksAB{
    Stage4Row{"POW≥DEX≥MIND", "=> Varaha ⑤(角鹿)", "=> Kama ⑤(神像)"},
    Stage4Row{"POW≥MIND＞DEX", "=> Bhirava ⑤(神像)", "=> Apsaras ⑤(海豚)"},
    Stage4Row{"DEX＞POW＞MIND", "=> Ila ⑥(双子)", "=> Garuda ⑥(神像)"},
    Stage4Row{"DEX＞MIND≥POW", "=> Nandin ⑥(海豚)", "=> Yaksa ⑥(角鹿)"},
    Stage4Row{"DEX＝MIND＞POW", "=> Varaha ⑤(角鹿)", "=> Kama ⑤(神像)"},
    Stage4Row{"MIND＞POW≥DEX", "=> Kabanda ⑦(双子)", "=> Bana ⑦(海豚)"},
    Stage4Row{"MIND＞DEX＞POW", "=> Ushasu ⑤(角鹿)", "=> Soma ⑥(海豚)"},
};

// Blocks C (odd) and D (even), classes 5..8.
constexpr std::array kStage4BlocksCD{
    Stage4Row{"POW＞DEX≥MIND", "=> Kama ⑤(神像)", "=> Madhu ⑦(双子)"},
    Stage4Row{"POW＞MIND＞DEX", "=> Bhirava ⑤(神像)", "=> Kaitabha ⑤(双子)"},
    Stage4Row{"POW＝MIND＞DEX", "=> Kama ⑤(神像)", "=> Varaha ⑤(角鹿)"},
    Stage4Row{"DEX≥POW＞MIND", "=> Bhirava ⑤(神像)", "=> Kaitabha ⑤(双子)"},
    Stage4Row{"DEX≥MIND≥POW", "=> Kama ⑤(神像)", "=> Varaha ⑤(角鹿)"},
    Stage4Row{"MIND＞POW≥DEX", "=> Varaha ⑤(角鹿)", "=> Kabanda ⑦(双子)"},
    Stage4Row{"MIND＞DEX＞POW", "=> Apsaras ⑤(海豚)", "=> Durga ⑥(海豚)"},
};

// Blocks E (odd) and F (even), classes 9..12 with DEF below kStage4HighDef.
constexpr std::array kStage4BlocksEF{
    Stage4Row{"POW＞DEX≥MIND", "=> Naraka ⑦(角鹿)", "=> Marica ⑦(神像)"},
    Stage4Row{"POW＝DEX＞MIND", "=> Naga ⑦(双子)", "=> Kumara ⑤(角鹿)"},
    Stage4Row{"POW＞MIND＞DEX", "=> Ravana ⑦(海蛇)", "=> Naga ⑦(双子)"},
    Stage4Row{"DEX＞POW＞MIND", "=> Ribhava ⑥(海蛇)", "=> Garuda ⑥(神像)"},
    Stage4Row{"DEX＞MIND≥POW", "=> Sita ⑥(神像)", "=> Bhirava ⑤(神像)"},
    Stage4Row{"MIND≥POW≥DEX", "=> Naga ⑦(双子)", "=> Kumara ⑤(角鹿)"},
    Stage4Row{"MIND≥DEX＞POW", "=> Kabanda ⑦(双子)", "=> Ila ⑥(双子)"},
};

struct Entry {
    std::string_view condition;
    std::string_view target;
};

// Block G, classes 9..12 with DEF kStage4HighDef or more, whatever the ID.
constexpr std::array kStage4BlockG{
    Entry{"最大＝POW", "=> Andhaka ⑦(海豚)"},
    Entry{"最大＝DEX", "=> Bana ⑦(海豚)"},
    Entry{"最大＝MIND", "=> Bana ⑦(海豚)"},
};

// Which stage-4 table a class group reads. In the group that splits by DEF, a DEF of
// kStage4HighDef or more shows block G instead.
struct Stage4Group {
    std::int32_t firstClass;
    std::int32_t lastClass;
    std::span<const Stage4Row> blocks;
    bool highDefShowsBlockG;
};

constexpr std::array kStage4Groups{
    Stage4Group{1, 4, kStage4BlocksAB, false},
    Stage4Group{5, 8, kStage4BlocksCD, false},
    Stage4Group{9, 12, kStage4BlocksEF, true},
};

// Special-form blocks: the condition by ID remainder, the target by class pair and remainder.
constexpr std::array<std::string_view, 3> kSpecialConditions{
    "DEF＋POW＝DEX＋MIND",  // remainder 0
    "DEF＋DEX＝POW＋MIND",  // remainder 1
    "DEF＋MIND＝POW＋DEX",  // remainder 2
};

struct SpecialFormRow {
    std::int32_t firstClass;
    std::int32_t secondClass;
    std::string_view remainder1;
    std::string_view remainder2;
    std::string_view remainder0;
};

constexpr std::array kSpecialFormRows{
    SpecialFormRow{1, 3, "=> DEVA ⑥", "=> RATI ⑦", "=> RATI ⑦"},
    SpecialFormRow{2, 4, "=> SAVITRI ⑧", "=> SAVITRI ⑧", "=> SAVITRI ⑧"},
    SpecialFormRow{5, 7, "=> PUSHAN ⑦", "=> PUSHAN ⑦", "=> PUSHAN ⑦"},
    SpecialFormRow{6, 8, "=> RUKMIN ⑥", "=> RUKMIN ⑥", "=> DIWARI ⑧"},
    SpecialFormRow{9, 11, "=> NIDRA ⑧", "=> NIDRA ⑧", "=> NIDRA ⑧"},
    SpecialFormRow{10, 12, "=> SATO ⑥", "=> BHIMA ⑦", "=> BHIMA ⑦"},
};

// Header, note, then the entries, each after an empty line. A block never ends in a line break.
// An entry without a condition (stage 2) is its target line alone.
std::string buildBlock(const BlockHeading& heading, std::span<const Entry> entries) {
    std::string utf8;
    utf8.append(heading.header).append(kLineBreak).append(heading.note);
    for (const Entry& entry : entries) {
        utf8.append(kEmptyLine);
        if (!entry.condition.empty()) {
            utf8.append(entry.condition).append(kLineBreak);
        }
        utf8.append(entry.target);
    }
    return utf8ToGbk(utf8);
}

std::string buildStage4Block(const BlockHeading& heading, std::span<const Stage4Row> rows,
                             bool odd) {
    std::array<Entry, 7> entries{};
    for (std::size_t i = 0; i < rows.size() && i < entries.size(); ++i) {
        entries[i] = {rows[i].condition, odd ? rows[i].oddTarget : rows[i].evenTarget};
    }
    return buildBlock(heading, std::span(entries).first(rows.size()));
}

// Every block of the page in GBK, built once.
struct PageBlocks {
    std::array<std::string, kStage2Rows.size()> stage2;
    std::array<std::string, kStage3Rows.size()> stage3;
    std::array<std::array<std::string, 2>, kStage4Groups.size()> stage4;  // [group][odd]
    std::string stage4BlockG;
    std::array<std::array<std::string, 3>, kSpecialFormRows.size()> specialForm;  // [pair][rem]
    std::string notice;
};

PageBlocks buildPageBlocks() {
    const PageHeadings headings;
    PageBlocks blocks;
    for (std::size_t i = 0; i < kStage2Rows.size(); ++i) {
        const Entry entry{{}, kStage2Rows[i].target};
        blocks.stage2[i] = buildBlock(headings.stage2, std::span(&entry, 1));
    }
    for (std::size_t i = 0; i < kStage3Rows.size(); ++i) {
        std::array<Entry, kStage3Conditions.size()> entries{};
        for (std::size_t k = 0; k < entries.size(); ++k) {
            entries[k] = {kStage3Conditions[k], kStage3Rows[i].targets[k]};
        }
        blocks.stage3[i] = buildBlock(headings.stage3, entries);
    }
    for (std::size_t i = 0; i < kStage4Groups.size(); ++i) {
        blocks.stage4[i][0] = buildStage4Block(headings.stage4, kStage4Groups[i].blocks, false);
        blocks.stage4[i][1] = buildStage4Block(headings.stage4, kStage4Groups[i].blocks, true);
    }
    blocks.stage4BlockG = buildBlock(headings.stage4, kStage4BlockG);
    for (std::size_t i = 0; i < kSpecialFormRows.size(); ++i) {
        const SpecialFormRow& row = kSpecialFormRows[i];
        const std::array<std::string_view, 3> targets{row.remainder0, row.remainder1,
                                                      row.remainder2};
        for (std::size_t r = 0; r < targets.size(); ++r) {
            const Entry entry{kSpecialConditions[r], targets[r]};
            blocks.specialForm[i][r] = buildBlock(headings.specialForm, std::span(&entry, 1));
        }
    }
    blocks.notice = buildBlock(headings.specialMagNotice, {});
    return blocks;
}

const PageBlocks& pageBlocks() {
    static const PageBlocks blocks = buildPageBlocks();
    return blocks;
}

// The remainder 0..divisor-1, used as an array index. For the IDs 1..10 that every record of the
// planner holds (Open refuses a file with another) it is the plain remainder; it is kept
// non-negative so that no idIndex can index outside the blocks. divisor is 2 or 3, so neither step
// can overflow.
std::size_t nonNegativeRemainder(std::int32_t value, std::int32_t divisor) {
    return static_cast<std::size_t>(((value % divisor) + divisor) % divisor);
}

}  // namespace

std::string showEvolutionRules(const MagRecord& mag, const std::string& previousPage) {
    const PageBlocks& blocks = pageBlocks();
    const bool odd = nonNegativeRemainder(mag.idIndex, 2) == 1;
    const std::size_t remainder = nonNegativeRemainder(mag.idIndex, 3);

    // The steps run in order, each setting or extending the page. A class outside 1..12 (no record
    // of the planner holds one) that is not special and has no stage-3 block would fall through
    // all of them and keep the previous page.
    std::string page = previousPage;

    for (std::size_t i = 0; i < kStage2Rows.size(); ++i) {
        if (mag.classIndex >= kStage2Rows[i].firstClass &&
            mag.classIndex <= kStage2Rows[i].lastClass) {
            page = blocks.stage2[i];
        }
    }

    if (mag.level >= kStage3HintsLevel) {
        for (std::size_t i = 0; i < kStage3Rows.size(); ++i) {
            if (mag.formIndex == kStage3Rows[i].formIndex) {
                page = blocks.stage3[i];
            }
        }
    }

    if (mag.level >= kStage4HintsLevel) {
        for (std::size_t i = 0; i < kStage4Groups.size(); ++i) {
            const Stage4Group& group = kStage4Groups[i];
            if (mag.classIndex >= group.firstClass && mag.classIndex <= group.lastClass) {
                page = group.highDefShowsBlockG && mag.def >= kStage4HighDef
                           ? blocks.stage4BlockG
                           : blocks.stage4[i][odd ? 1 : 0];
            }
        }
        for (std::size_t i = 0; i < kSpecialFormRows.size(); ++i) {
            if (mag.classIndex == kSpecialFormRows[i].firstClass ||
                mag.classIndex == kSpecialFormRows[i].secondClass) {
                page.append(kEmptyLine).append(blocks.specialForm[i][remainder]);
            }
        }
    }

    if (mag.isSpecial) {
        page = blocks.notice;
    }
    return page;
}

}  // namespace kelvane
