#include "rules/level100_forms.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "rules/enter_form.h"
#include "rules/form_log.h"
#include "rules/stat_condition.h"

namespace kelvane {
namespace {

// The ID remainder (idIndex mod 3) picks a sum equation: DEF and one other stat together against
// the other two. Rows in the order in which the remainders are tested; column k of kClassPairs
// belongs to row k.
struct EquationRow {
    int remainder;
    std::array<StatName, 2> left;
    std::array<StatName, 2> right;
};

constexpr std::array<EquationRow, 3> kEquations{{
    {0, {StatName::kDef, StatName::kPow}, {StatName::kDex, StatName::kMind}},
    {2, {StatName::kDef, StatName::kMind}, {StatName::kPow, StatName::kDex}},
    {1, {StatName::kDef, StatName::kDex}, {StatName::kPow, StatName::kMind}},
}};

// The class pair picks the form; columns follow kEquations (r = 0, r = 2, r = 1).
struct ClassPairRow {
    int firstClass;
    int secondClass;
    std::array<int, 3> formByEquation;
};

constexpr std::array<ClassPairRow, 6> kClassPairs{{
    {1, 3, {38, 38, 37}},    // RATI, RATI, DEVA
    {2, 4, {39, 39, 39}},    // SAVITRI
    {5, 7, {40, 40, 40}},    // PUSHAN
    {6, 8, {41, 42, 42}},    // DIWARI, RUKMIN, RUKMIN
    {9, 11, {43, 43, 43}},   // NIDRA
    {10, 12, {44, 44, 45}},  // BHIMA, BHIMA, SATO
}};

std::int64_t sum(const MagRecord& mag, const std::array<StatName, 2>& stats) {
    return static_cast<std::int64_t>(statLevel(mag, stats[0])) + statLevel(mag, stats[1]);
}

}  // namespace

void tryLevel100Special(MagRecord& mag) {
    const ClassPairRow* pair = nullptr;
    for (const ClassPairRow& row : kClassPairs) {
        if (mag.classIndex == row.firstClass || mag.classIndex == row.secondClass) {
            pair = &row;
            break;
        }
    }
    if (pair == nullptr) {
        return;
    }
    const int remainder = mag.idIndex % 3;
    for (std::size_t k = 0; k < kEquations.size(); ++k) {
        const EquationRow& equation = kEquations[k];
        if (equation.remainder != remainder) {
            continue;
        }
        if (sum(mag, equation.left) != sum(mag, equation.right)) {
            return;
        }
        enterForm(mag, pair->formByEquation[k], FormMove::kSpecial);
        appendFormLogLine(mag);
        return;
    }
}

}  // namespace kelvane
