#pragma once

#include <cstdint>

#include "rules/mag_record.h"

namespace kelvane {

// A comparison of stat levels as the evolution tables write them ("P >= D >= M", "D = M > P",
// "M >= P or D >= P"), so the tables stay data. Only stat levels are compared, never progress.

enum class StatName { Def, Pow, Dex, Mind };

enum class Relation { Greater, AtLeast, Equal };

struct StatComparison {
    StatName left;
    Relation relation;
    StatName right;
};

enum class Join { Both, Either };

// Two comparisons joined by "and" (a chain such as P >= D >= M is P >= D and D >= M) or by "or".
struct StatCondition {
    StatComparison first;
    StatComparison second;
    Join join = Join::Both;
};

// The short names the evolution tables are written with.
namespace stat_terms {
inline constexpr StatName P = StatName::Pow;
inline constexpr StatName D = StatName::Dex;
inline constexpr StatName M = StatName::Mind;
inline constexpr Relation Gt = Relation::Greater;
inline constexpr Relation Ge = Relation::AtLeast;
inline constexpr Relation Eq = Relation::Equal;
}  // namespace stat_terms

inline std::int32_t statLevel(const MagRecord& mag, StatName stat) {
    switch (stat) {
        case StatName::Def:
            return mag.def;
        case StatName::Pow:
            return mag.pow;
        case StatName::Dex:
            return mag.dex;
        case StatName::Mind:
            return mag.mind;
    }
    return 0;
}

inline bool comparisonHolds(const StatComparison& c, const MagRecord& mag) {
    const std::int32_t left = statLevel(mag, c.left);
    const std::int32_t right = statLevel(mag, c.right);
    switch (c.relation) {
        case Relation::Greater:
            return left > right;
        case Relation::AtLeast:
            return left >= right;
        case Relation::Equal:
            return left == right;
    }
    return false;
}

inline bool conditionHolds(const StatCondition& condition, const MagRecord& mag) {
    const bool first = comparisonHolds(condition.first, mag);
    const bool second = comparisonHolds(condition.second, mag);
    return condition.join == Join::Both ? first && second : first || second;
}

}  // namespace kelvane
