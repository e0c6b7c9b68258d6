#include "rules/stage4.h"

#include <array>
#include <cstddef>
#include <span>

#include "rules/enter_form.h"
#include "rules/form_log.h"
#include "rules/gbk.h"
#include "rules/id_parity.h"
#include "rules/stat_condition.h"

namespace kelvane {
namespace {

using namespace stat_terms;

// The fourth-stage forms, each with the one PB word that comes with it.
struct Stage4Form {
    int form;
    const char* pbWord;
};

constexpr std::array<Stage4Form, 23> kStage4Forms{{
    {14, "角鹿"},  // Varaha
    {15, "角鹿"},  // Ushasu
    {16, "海豚"},  // Soma
    {17, "神像"},  // Bhirava
    {18, "海豚"},  // Nandin
    {19, "角鹿"},  // Yaksa
    {20, "海豚"},  // Apsaras
    {21, "神像"},  // Kama
    {22, "双子"},  // Kaitabha
    {23, "海豚"},  // Durga
    {24, "双子"},  // Madhu
    {25, "海豚"},  // Andhaka
    {26, "双子"},  // Ila
    {27, "双子"},  // Kabanda
    {28, "神像"},  // Garuda
    {29, "角鹿"},  // Kumara
    {30, "神像"},  // Sita
    {31, "双子"},  // Naga
    {32, "角鹿"},  // Naraka
    {33, "海豚"},  // Bana
    {34, "神像"},  // Marica
    {35, "海蛇"},  // Ravana
    {36, "海蛇"},  // Ribhava
}};

// Below kStage4HighDef, or from it on.
enum class DefLimit { kAny, kLow, kHigh };

// Blocks A to G: class group, ID parity and (classes 9..12) DEF choose a rule family and the
// column of that family's table.
struct BlockRow {
    int classFirst;
    int classLast;
    IdParity id;
    DefLimit def;
    int family;
    int column;
};

constexpr std::array<BlockRow, 7> kBlocks{{
    {1, 4, IdParity::kOdd, DefLimit::kAny, 1, 0},       // A
    {1, 4, IdParity::kEven, DefLimit::kAny, 1, 1},      // B
    {5, 8, IdParity::kOdd, DefLimit::kAny, 2, 0},       // C
    {5, 8, IdParity::kEven, DefLimit::kAny, 2, 1},      // D
    {9, 12, IdParity::kOdd, DefLimit::kLow, 3, 0},      // E
    {9, 12, IdParity::kEven, DefLimit::kLow, 3, 1},     // F
    {9, 12, IdParity::kEither, DefLimit::kHigh, 4, 0},  // G
}};

// One rule of a family: the condition on POW, DEX and MIND and the form for each column. The
// rules of a family exclude each other and cover every order of the three levels.
struct FamilyRule {
    StatCondition condition;
    std::array<int, 2> forms;
};

constexpr std::array<FamilyRule, 7> kFamily1{{
    {{{P, Ge, D}, {D, Ge, M}}, {14, 21}},  // Varaha, Kama
    {{{D, Eq, M}, {M, Gt, P}}, {14, 21}},  // Varaha, Kama
    {{{P, Ge, M}, {M, Gt, D}}, {17, 20}},  // Bhirava, Apsaras
    {{{D, Gt, P}, {P, Gt, M}}, {26, 28}},  // Ila, Garuda
    {{{D, Gt, M}, {M, Ge, P}}, {18, 19}},  // Nandin, Yaksa
    {{{M, Gt, P}, {P, Ge, D}}, {27, 33}},  // Kabanda, Bana
    {{{M, Gt, D}, {D, Gt, P}}, {15, 16}},  // Ushasu, Soma
}};

constexpr std::array<FamilyRule, 7> kFamily2{{
    {{{P, Gt, D}, {D, Ge, M}}, {21, 24}},  // Kama, Madhu
    {{{P, Gt, M}, {M, Gt, D}}, {17, 22}},  // Bhirava, Kaitabha
    {{{D, Ge, P}, {P, Gt, M}}, {17, 22}},  // Bhirava, Kaitabha
    {{{D, Ge, M}, {M, Ge, P}}, {21, 14}},  // Kama, Varaha
    {{{P, Eq, M}, {M, Gt, D}}, {21, 14}},  // Kama, Varaha
    {{{M, Gt, P}, {P, Ge, D}}, {14, 27}},  // Varaha, Kabanda
    {{{M, Gt, D}, {D, Gt, P}}, {20, 23}},  // Apsaras, Durga
}};

constexpr std::array<FamilyRule, 7> kFamily3{{
    {{{P, Gt, D}, {D, Ge, M}}, {32, 34}},  // Naraka, Marica
    {{{P, Gt, M}, {M, Gt, D}}, {35, 31}},  // Ravana, Naga
    {{{D, Gt, P}, {P, Gt, M}}, {36, 28}},  // Ribhava, Garuda
    {{{D, Gt, M}, {M, Ge, P}}, {30, 17}},  // Sita, Bhirava
    {{{M, Ge, P}, {P, Ge, D}}, {31, 29}},  // Naga, Kumara
    {{{P, Eq, D}, {D, Gt, M}}, {31, 29}},  // Naga, Kumara
    {{{M, Ge, D}, {D, Gt, P}}, {27, 26}},  // Kabanda, Ila
}};

constexpr std::array<FamilyRule, 2> kFamily4{{
    {{{P, Gt, M}, {P, Gt, D}}, {25, 0}},                 // Andhaka
    {{{M, Ge, P}, {D, Ge, P}, Join::kEither}, {33, 0}},  // Bana
}};

constexpr std::array<std::span<const FamilyRule>, 4> kFamilies{
    std::span<const FamilyRule>(kFamily1), std::span<const FamilyRule>(kFamily2),
    std::span<const FamilyRule>(kFamily3), std::span<const FamilyRule>(kFamily4)};

bool blockApplies(const BlockRow& block, const MagRecord& mag) {
    if (mag.classIndex < block.classFirst || mag.classIndex > block.classLast) {
        return false;
    }
    if (!idParityMatches(block.id, mag.idIndex)) {
        return false;
    }
    switch (block.def) {
        case DefLimit::kAny:
            return true;
        case DefLimit::kLow:
            return mag.def < kStage4HighDef;
        case DefLimit::kHigh:
            return mag.def >= kStage4HighDef;
    }
    return false;
}

const BlockRow* findBlock(const MagRecord& mag) {
    for (const BlockRow& block : kBlocks) {
        if (blockApplies(block, mag)) {
            return &block;
        }
    }
    return nullptr;
}

// After a rule fired: the form line when the form changed, and the third PB when due.
void finishStage4Evolution(MagRecord& mag, std::int32_t formBeforeStage4) {
    if (mag.formIndex != formBeforeStage4) {
        appendFormLogLine(mag);
    }
    // The third PB comes once, in phase 2, from a word that the mag does not hold yet.
    if (mag.formPb != mag.rightPb && mag.formPb != mag.centerPb && mag.evolutionPhase == 2) {
        mag.leftPb = mag.formPb;
        mag.evolutionPhase = 3;
        logLeftPb(mag);
    }
}

}  // namespace

void tryStage4Evolution(MagRecord& mag, std::int32_t formBeforeStage4) {
    static const auto pbTexts = gbkColumn(kStage4Forms, &Stage4Form::pbWord);
    const BlockRow* block = findBlock(mag);
    if (block == nullptr) {
        return;
    }
    const std::span<const FamilyRule> rules =
        kFamilies[static_cast<std::size_t>(block->family - 1)];
    for (const FamilyRule& rule : rules) {
        if (!conditionHolds(rule.condition, mag)) {
            continue;
        }
        const int form = rule.forms[static_cast<std::size_t>(block->column)];
        for (std::size_t k = 0; k < kStage4Forms.size(); ++k) {
            if (kStage4Forms[k].form == form) {
                enterForm(mag, form, FormMove::kStage4);
                mag.formPb = pbTexts[k];
                finishStage4Evolution(mag, formBeforeStage4);
                return;
            }
        }
        return;
    }
}

}  // namespace kelvane
