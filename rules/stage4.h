#pragma once

#include <cstdint>

#include "rules/mag_record.h"

namespace kelvane {

// Chooses the fourth-stage form by class group, ID parity, DEF (classes 9..12) and the order of
// POW, DEX and MIND. Called by the evolution check at every multiple of 5 from level 50.
void tryStage4Evolution(MagRecord& mag, std::int32_t formBeforeStage4);

}  // namespace kelvane
