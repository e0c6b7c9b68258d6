#pragma once

#include <cstdint>

#include "rules/mag_record.h"

namespace kelvane {

// Classes 9..12: from this DEF on, block G, whatever the ID; below it, blocks E and F by the ID.
inline constexpr std::int32_t kStage4HighDef = 45;

// Chooses the fourth-stage form by class group, ID parity, DEF (classes 9..12) and the order of
// POW, DEX and MIND. Called by the evolution check at kStage4Levels, with the form the mag had
// before the special and stage-4 checks of that call.
void tryStage4Evolution(MagRecord& mag, std::int32_t formBeforeStage4);

}  // namespace kelvane
