/*
 * Holds the 27 mag-cell rules, each as a list of branches, where a branch is a CellTest plus the
 * form it leads to. applyMagCell picks a row by the 1-based cell number and tries that row's
 * branches in order. On the first branch that holds, it moves the mag with enterForm(kSpecial),
 * then appends the "-> " cell line and the form line, in that order. The rows keep their texts in
 * UTF-8, and texts() converts all of them to GBK on first use, including one refusal message per
 * row built from that row's condition. Apart from the mag passed in, the only shared state is
 * these two lazily built statics.
 */
#include "rules/mag_cells.h"

#include <array>
#include <cstddef>
#include <limits>
#include <vector>

#include "rules/enter_form.h"
#include "rules/form_log.h"
#include "rules/gbk.h"
#include "rules/id_parity.h"

namespace kelvane {
namespace {

// A minimum left at kAny holds for every int32 value, because value >= INT32_MIN is always true.
constexpr std::int32_t kAny = std::numeric_limits<std::int32_t>::min();  // every value is >= it

// The test of one branch: every part must hold. A minimum of kAny asks nothing, a form of 0 any
// form. Stats are stat levels in the order DEF, POW, DEX, MIND; progress plays no part.
struct CellTest {
    bool ordinary = false;  // isSpecial = 0; the form is not looked at
    int form = 0;           // formIndex exactly; isSpecial is not looked at
    std::int32_t minLevel = kAny;
    std::int32_t minSynchro = kAny;
    std::int32_t minIq = kAny;
    // Index s must name the same stat as index s of the stats array in testHolds (DEF, POW, DEX,
    // MIND).
    std::array<std::int32_t, 4> minStats{kAny, kAny, kAny, kAny};
    IdParity id = IdParity::kEither;
};

// resultForm is the catalogue row handed to enterForm.
struct CellBranch {
    CellTest test;
    int resultForm;
};

// Row 3 accepts any of six stat pairs; each pair is one branch with the same result.
struct CellRow {
    // The name and the condition are UTF-8 here; texts() converts them with the same row index.
    const char* name;
    std::vector<CellBranch> branches;
    const char* condition;
};

// Several rows share these conditions, and each row's refusal is still built on its own in
// texts().
const char* const kLevel100 = "使用条件: 普通玛古, LV ≥ 100　　";
const char* const kLevel50 = "使用条件: 普通玛古, LV ≥ 50　　";

// The 27 mag cells in list order: name, branches in the order they are tried, condition text.
const std::array<CellRow, kMagCellCount>& cellRows() {
    // Designated initialisers must follow the member order of CellTest. Branch order matters in
    // some rows. For "恶魔之心" the ordinary branch comes first; a mag already in form 57 is special
    // after enterForm(kSpecial), so only the second branch can give 60. For "机器查欧的部件", a mag with
    // DEF 70, POW 10 and DEX 70 fails branch 1 on POW and passes branch 2, giving 50.
    static const std::array<CellRow, kMagCellCount> rows{{
        {"玛古细胞 502",
         {{{.ordinary = true, .minLevel = 100, .id = IdParity::kOdd}, 46},
          {{.ordinary = true, .minLevel = 100, .id = IdParity::kEven}, 48}},
         kLevel100},
        {"玛古细胞 213",
         {{{.ordinary = true, .minLevel = 100, .id = IdParity::kOdd}, 49},
          {{.ordinary = true, .minLevel = 100, .id = IdParity::kEven}, 47}},
         kLevel100},
        {"机器查欧的部件",
         {{{.ordinary = true, .minStats = {70, 70, kAny, kAny}}, 50},
          {{.ordinary = true, .minStats = {70, kAny, 70, kAny}}, 50},
          {{.ordinary = true, .minStats = {70, kAny, kAny, 70}}, 50},
          {{.ordinary = true, .minStats = {kAny, 70, 70, kAny}}, 50},
          {{.ordinary = true, .minStats = {kAny, 70, kAny, 70}}, 50},
          {{.ordinary = true, .minStats = {kAny, kAny, 70, 70}}, 50}},
         "使用条件: 普通玛古, 两项能力 ≥ 70　　"},
        {"欧帕欧帕的心", {{{.ordinary = true, .minLevel = 100}, 51}}, kLevel100},
        {"皮安的心",
         {{{.ordinary = true, .minLevel = 120, .minSynchro = 110, .minIq = 180}, 52}},
         "使用条件: 普通玛古, LV ≥ 120, SYN ≥ 110, IQ ≥ 180　　"},
        {"查欧的心",
         {{{.ordinary = true, .minStats = {35, 35, 35, 35}}, 53}},
         "使用条件: 普通玛古, 四项能力 ≥ 35　　"},
        {"啾啾的心", {{{.ordinary = true, .minLevel = 50}, 54}}, kLevel50},
        {"卡普卡普的心", {{{.ordinary = true, .minLevel = 50}, 55}}, kLevel50},
        {"天使之心", {{{.ordinary = true, .minLevel = 100}, 56}}, kLevel100},
        {"恶魔之心",
         {{{.ordinary = true, .minLevel = 100}, 57}, {{.form = 57}, 60}},
         "使用条件: 普通玛古, LV ≥ 100 或 玛古 DEVIl'S WING　　"},
        {"汉堡配件", {{{.form = 22}, 58}}, "使用条件: 玛古 Kaitabha　　"},
        {"猫尾细胞", {{{.form = 31}, 59}}, "使用条件: 玛古 Naga　　"},
        {"MARK3 配件", {{{.form = 1}, 61}}, "使用条件: 玛古 Mag　　"},
        {"MASTER SYSTEM 配件",
         {{{.form = 61, .minLevel = 60}, 62}},
         "使用条件: 玛古 MARK3, LV ≥ 60　　"},
        {"GENESIS 配件",
         {{{.form = 62, .minLevel = 70}, 63}},
         "使用条件: 玛古 MASTER SYSTEM, LV ≥ 70　　"},
        {"SEGA SATURN 配件",
         {{{.form = 63, .minLevel = 90}, 64}},
         "使用条件: 玛古 GENESIS, LV ≥ 90　　"},
        {"DREAMCAST 配件",
         {{{.form = 64, .minLevel = 100}, 65}},
         "使用条件: 玛古 SEGA SATURN, LV ≥ 100　　"},
        {"龙鳞", {{{.form = 21}, 66}}, "使用条件: 玛古 Kama　　"},
        {"天堂冲击的涂膜", {{{.form = 28}, 67}}, "使用条件: 玛古 Garuda　　"},
        {"拉比鸟嘴", {{{.ordinary = true, .minLevel = 50}, 68}}, kLevel50},
        {"先驱者的部件", {{{.ordinary = true, .minLevel = 50}, 69}}, kLevel50},
        {"艾米提的记忆", {{{.form = 54}, 70}}, "使用条件: 玛古 CHU CHU　　"},
        {"摩洛星人的心", {{{.form = 29}, 71}}, "使用条件: 玛古 Kumara　　"},
        {"位牌", {{{.form = 42}, 72}}, "使用条件: 玛古 RUKMIN　　"},
        {"雅虎引擎", {{{.ordinary = true, .minLevel = 50}, 73}}, kLevel50},
        {"浮游炮部件", {{{.ordinary = true, .minLevel = 50}, 74}}, kLevel50},
        {"D 光子细胞", {{{.form = 21, .minLevel = 100}, 75}}, "使用条件: 玛古 Kama, LV ≥ 100　　"},
    }};
    return rows;
}

// Element k of names and of refusals belongs to row k of cellRows().
struct CellTexts {
    std::array<std::string, kMagCellCount> names;
    std::array<std::string, kMagCellCount> refusals;  // "无法使用　　" CR LF CR LF condition
    std::string prompt;                               // the list's item 0
    std::string choosePrompt;                         // the message for cell 0
};

const CellTexts& texts() {
    static const CellTexts built = [] {
        CellTexts t;
        // Every refusal starts with this same prefix; the blank line comes from the two CR LF
        // pairs.
        const std::string refused = utf8ToGbk("无法使用　　") + "\r\n\r\n";
        for (std::size_t k = 0; k < cellRows().size(); ++k) {
            t.names[k] = utf8ToGbk(cellRows()[k].name);
            t.refusals[k] = refused + utf8ToGbk(cellRows()[k].condition);
        }
        t.prompt = utf8ToGbk("选择玛古细胞");
        t.choosePrompt = utf8ToGbk("请选择玛古细胞　　");
        return t;
    }();
    return built;
}

// The stat loop returns false on the first stat below its minimum. A test with form 0 and ordinary
// false accepts special mags in any form, and every kAny minimum passes. Example: .form = 61 with
// .minLevel = 60 needs formIndex 61 and level 60 or more, whatever isSpecial holds.
bool testHolds(const CellTest& test, const MagRecord& mag) {
    const std::array<std::int32_t, 4> stats{mag.def, mag.pow, mag.dex, mag.mind};
    for (std::size_t s = 0; s < stats.size(); ++s) {
        if (stats[s] < test.minStats[s]) {
            return false;
        }
    }
    return (!test.ordinary || !mag.isSpecial) && (test.form == 0 || mag.formIndex == test.form) &&
           mag.level >= test.minLevel && mag.synchro >= test.minSynchro && mag.iq >= test.minIq &&
           idParityMatches(test.id, mag.idIndex);
}

}  // namespace

// The first call of any text accessor builds all of the cell texts at once.
const std::string& magCellPrompt() {
    return texts().prompt;
}

// Cell 1 reads names[0]. Cell 0, the prompt item, gives nullptr here and is read through
// magCellPrompt instead.
const std::string* magCellName(int cell) {
    if (cell < 1 || cell > kMagCellCount) {
        return nullptr;
    }
    return &texts().names[static_cast<std::size_t>(cell - 1)];
}

// 0 is tested before the range check because it stands for the list's prompt item and gets its own
// message instead of kOutOfRange.
CellUse applyMagCell(MagRecord& mag, std::int32_t selectedCell) {
    if (selectedCell == 0) {
        return {CellOutcome::kNoCellSelected, texts().choosePrompt};
    }
    if (selectedCell < 1 || selectedCell > kMagCellCount) {
        return {CellOutcome::kOutOfRange, {}};
    }
    // Example: cell 11 reads row 10, "汉堡配件", whose single branch needs formIndex 22 and leads to
    // form 58.
    const std::size_t row = static_cast<std::size_t>(selectedCell - 1);
    for (const CellBranch& branch : cellRows()[row].branches) {
        if (!testHolds(branch.test, mag)) {
            continue;
        }
        // The move comes before both log lines, so appendFormLogLine reads the new formIndex and
        // feedTableIndex.
        enterForm(mag, branch.resultForm, FormMove::kSpecial);
        appendLogLine(mag, "-> " + texts().names[row]);
        appendFormLogLine(mag);
        return {CellOutcome::kApplied, {}};
    }
    // When no branch holds, the mag is left untouched and the refusal carries that row's
    // condition.
    return {CellOutcome::kRefused, texts().refusals[row]};
}

}  // namespace kelvane
