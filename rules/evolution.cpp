#include "rules/evolution.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "rules/enter_form.h"
#include "rules/form_log.h"
#include "rules/gbk.h"
#include "rules/level100_forms.h"
#include "rules/stage4.h"
#include "rules/stat_condition.h"

namespace kelvane {
namespace {

using namespace stat_terms;

// Stage 2, at kStage2Level from the base form: the class group picks the form and the first PB.
struct Stage2Row {
    int classFirst;
    int classLast;
    int form;
    const char* centerPb;
};

constexpr std::array<Stage2Row, 3> kStage2Rows{{
    {1, 4, 2, "海蛇"},   // Varuna
    {5, 8, 3, "海豚"},   // Kalki
    {9, 12, 4, "女神"},  // Vritra
}};

// Stage 3, at kStage3Level from a stage-2 form: the largest of POW, DEX and MIND picks the form and
// the second PB. In each block one stat wins its ties (>=); a tie of the other two above it
// matches no row, so the mag waits for the next feeding.
struct Stage3Row {
    int fromForm;
    StatCondition condition;
    int form;
    const char* rightPb;
};

constexpr std::array<Stage3Row, 9> kStage3Rows{{
    {2, {{P, Ge, D}, {P, Ge, M}}, 5, "角鹿"},   // Varuna -> Rudra
    {2, {{D, Gt, P}, {D, Gt, M}}, 6, "神像"},   // Varuna -> Marutah
    {2, {{M, Gt, P}, {M, Gt, D}}, 7, "双子"},   // Varuna -> Vayu
    {3, {{P, Gt, D}, {P, Gt, M}}, 8, "角鹿"},   // Kalki -> Surya
    {3, {{D, Ge, P}, {D, Ge, M}}, 9, "神像"},   // Kalki -> Mitra
    {3, {{M, Gt, P}, {M, Gt, D}}, 10, "双子"},  // Kalki -> Tapas
    {4, {{P, Gt, D}, {P, Gt, M}}, 11, "角鹿"},  // Vritra -> Sumba
    {4, {{D, Gt, P}, {D, Gt, M}}, 12, "神像"},  // Vritra -> Ashvinau
    {4, {{M, Ge, P}, {M, Ge, D}}, 13, "双子"},  // Vritra -> Namuci
}};

void tryStage2(MagRecord& mag) {
    static const auto pbTexts = gbkColumn(kStage2Rows, &Stage2Row::centerPb);
    for (std::size_t k = 0; k < kStage2Rows.size(); ++k) {
        const Stage2Row& row = kStage2Rows[k];
        if (mag.classIndex >= row.classFirst && mag.classIndex <= row.classLast &&
            mag.level >= kStage2Level && mag.evolutionPhase == 0) {
            enterForm(mag, row.form, FormMove::kStage2);
            mag.centerPb = pbTexts[k];
            logLevel10Evolution(mag);
        }
    }
}

void tryStage3(MagRecord& mag) {
    static const auto pbTexts = gbkColumn(kStage3Rows, &Stage3Row::rightPb);
    if (mag.level < kStage3Level || mag.evolutionPhase != 1) {
        return;
    }
    for (std::size_t k = 0; k < kStage3Rows.size(); ++k) {
        const Stage3Row& row = kStage3Rows[k];
        if (mag.formIndex == row.fromForm && conditionHolds(row.condition, mag)) {
            enterForm(mag, row.form, FormMove::kStage3);
            mag.rightPb = pbTexts[k];
            logLevel35Evolution(mag);
            return;
        }
    }
}

}  // namespace

void checkEvolution(MagRecord& mag) {
    tryStage2(mag);
    tryStage3(mag);
    const std::int32_t formBeforeStage4 = mag.formIndex;
    if (kSpecialFormLevels.includes(mag.level) && !mag.isSpecial) {
        tryLevel100Special(mag);
    }
    // Read again: a special form reached just now ends the check.
    if (kStage4Levels.includes(mag.level) && !mag.isSpecial) {
        tryStage4Evolution(mag, formBeforeStage4);
    }
}

}  // namespace kelvane
