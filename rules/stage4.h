#pragma once

#include <cstdint>

#include "rules/mag_record.h"

namespace kelvane {

// Chooses the fourth-stage form by class group, ID parity, DEF (classes 9..12) and the order of
// POW, DEX and MIND. Called by the evolution check at every multiple of 5 from level 50.
void tryStage4Evolution(MagRecord& mag, std::int32_t formBeforeStage4);

// After a stage-4 rule fired: the form line when the form changed, and the third PB when due.
void finishStage4Evolution(MagRecord& mag, std::int32_t formBeforeStage4);

// Appends "(" + leftPb + ")" to the log with no line break.
void logLeftPb(MagRecord& mag);

}  // namespace kelvane
