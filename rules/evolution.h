#pragma once

#include <cstdint>

#include "rules/mag_record.h"

namespace kelvane {

// The evolution check after every single feeding: stage 2 (level 10), stage 3 (level 35), then
// formBeforeStage4 := formIndex, the level-100 special check and the stage-4 check.
void checkEvolution(MagRecord& mag, std::int32_t& formBeforeStage4);

}  // namespace kelvane
