#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "rules/mag_record.h"
#include "tests/support/test_mags.h"

namespace kelvane::test {

// A record the planner could hold, with the name a failing test shows.
struct NamedRecord {
    std::string name;
    MagRecord record;
};

inline void PrintTo(const NamedRecord& sample, std::ostream* out) {
    *out << sample.name;
}

// A new mag (HUmar, VIRIDIA) after one click that feeds 14 小HP回复液: Varuna from the 13th
// feeding, the 14th fed from Varuna's table; the click's item line, meseta and time included.
MagRecord varunaFromFourteenSmallHp();

// The start state; the mag above with another class and ID and a log of logLines lines; a special
// mag that took all three PBs; a mag with store every time on; every field at the far end of its
// range.
MagRecord startState();
MagRecord longLogMag(int logLines);
MagRecord specialMag();
MagRecord storeEveryTimeMag();
MagRecord extremeMag();

// The records above, the long log kept to logLines lines.
std::vector<NamedRecord> sampleRecords(int logLines);

}  // namespace kelvane::test
