#pragma once

#include <cstdint>

#include "rules/mag_record.h"

namespace kelvane {

// A comparison of stat levels as the evolution tables write them ("P >= D >= M", "D = M > P",
// "M >= P or D >= P"), so the tables stay data. Only stat levels are compared, never progress.

enum class StatName { kDef, kPow, kDex, kMind };

enum class Relation { kGreater, kAtLeast, kEqual };

struct StatComparison {
    StatName left;
    Relation relation;
    StatName right;
};

enum class Join { kBoth, kEither };

// Two comparisons joined by "and" (a chain such as P >= D >= M is P >= D and D >= M) or by "or".
struct StatCondition {
    StatComparison first;
    StatComparison second;
    Join join = Join::kBoth;
};

// The short names the evolution tables are written with.
namespace stat_terms {
inline constexpr StatName P = StatName::kPow;
inline constexpr StatName D = StatName::kDex;
inline constexpr StatName M = StatName::kMind;
inline constexpr Relation Gt = Relation::kGreater;
inline constexpr Relation Ge = Relation::kAtLeast;
inline constexpr Relation Eq = Relation::kEqual;
}  // namespace stat_terms

inline std::int32_t statLevel(const MagRecord& mag, StatName stat) {
    switch (stat) {
        case StatName::kDef:
            return mag.def;
        case StatName::kPow:
            return mag.pow;
        case StatName::kDex:
            return mag.dex;
        case StatName::kMind:
            return mag.mind;
    }
    return 0;
}

inline bool comparisonHolds(const StatComparison& c, const MagRecord& mag) {
    const std::int32_t left = statLevel(mag, c.left);
    const std::int32_t right = statLevel(mag, c.right);
    switch (c.relation) {
        case Relation::kGreater:
            return left > right;
        case Relation::kAtLeast:
            return left >= right;
        case Relation::kEqual:
            return left == right;
    }
    return false;
}

inline bool conditionHolds(const StatCondition& condition, const MagRecord& mag) {
    const bool first = comparisonHolds(condition.first, mag);
    const bool second = comparisonHolds(condition.second, mag);
    return condition.join == Join::kBoth ? first && second : first || second;
}

}  // namespace kelvane
