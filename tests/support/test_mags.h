#pragma once

#include <cstdint>
#include <string>

#include "rules/gbk.h"
#include "rules/mag_record.h"

namespace kelvane::test {

// GBK bytes of a UTF-8 literal, for expected texts.
inline std::string gbk(const char* utf8) {
    return utf8ToGbk(utf8);
}

// Gives a mag these stat levels; level is their sum, as the rules keep it.
inline void setStats(MagRecord& mag, std::int32_t def, std::int32_t pow, std::int32_t dex,
                     std::int32_t mind) {
    mag.def = def;
    mag.pow = pow;
    mag.dex = dex;
    mag.mind = mind;
    mag.level = def + pow + dex + mind;
}

// A start-state mag with the given stat levels.
inline MagRecord magWithStats(std::int32_t def, std::int32_t pow, std::int32_t dex,
                              std::int32_t mind) {
    MagRecord mag = startRecord();
    setStats(mag, def, pow, dex, mind);
    return mag;
}

// The same, already in a form with its table and phase (PBs left as they are).
inline MagRecord magInForm(int form, int feedTable, int phase, std::int32_t def, std::int32_t pow,
                           std::int32_t dex, std::int32_t mind) {
    MagRecord mag = magWithStats(def, pow, dex, mind);
    mag.formIndex = form;
    mag.feedTableIndex = feedTable;
    mag.evolutionPhase = phase;
    return mag;
}

// A mag just fed (item 3, so a store may follow) whose progress the store rounds down: 99 and 1
// odd, 98 and 0 even already.
inline MagRecord fedMag() {
    MagRecord mag = magWithStats(10, 20, 5, 5);
    mag.defProgress = 99;
    mag.powProgress = 98;
    mag.dexProgress = 1;
    mag.mindProgress = 0;
    mag.lastFedItem = 3;
    mag.timeUnits = 10;
    mag.mesetaSpent = 700;
    return mag;
}

}  // namespace kelvane::test
