#pragma once

#include <cstdint>

#include "rules/mag_record.h"

namespace kelvane {

// The levels of the evolutions. Stage 2 and stage 3 come once their level is reached; the level-100
// special forms and stage 4 are tried at their first level and at every multiple of their step
// above it.
inline constexpr std::int32_t kStage2Level = 10;
inline constexpr std::int32_t kStage3Level = 35;

struct RecurringLevels {
    std::int32_t first;
    std::int32_t step;

    constexpr bool includes(std::int32_t level) const {
        return level >= first && level % step == 0;
    }
};

inline constexpr RecurringLevels kSpecialFormLevels{100, 10};
inline constexpr RecurringLevels kStage4Levels{50, 5};

// The evolution check after every single feeding: stage 2, stage 3, then the level-100 special
// check and the stage-4 check. formBeforeStage4, the form after stage 3, is kept only for the
// length of one check: the stage-4 check compares its choice with it to know whether a form line
// is due.
void checkEvolution(MagRecord& mag);

}  // namespace kelvane
