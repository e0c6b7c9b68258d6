#pragma once

#include <cstdint>
#include <string>

#include "rules/mag_record.h"

namespace kelvane {

// The evolution check after every single feeding: stage 2 (level 10), stage 3 (level 35), then
// formBeforeStage4 := formIndex, the level-100 special check and the stage-4 check.
void checkEvolution(MagRecord& mag, std::int32_t& formBeforeStage4);

// Appends CR LF, "=> ", the name of form formIndex, " " and the circled digit of feedTableIndex.
// Nothing is appended when formIndex has no catalogue entry or feedTableIndex lies outside 1..8.
void appendFormLogLine(MagRecord& mag);

// The form line followed by "(" + centerPb + ")" (stage 2) or "(" + rightPb + ")" (stage 3);
// nothing at all when the form line cannot be written.
void logLevel10Evolution(MagRecord& mag);
void logLevel35Evolution(MagRecord& mag);

// The circled digit "①".."⑧" of a feeding table as GBK bytes (A2 D9 .. A2 E0); empty outside
// 1..8.
std::string circledDigit(int feedTableIndex);

}  // namespace kelvane
