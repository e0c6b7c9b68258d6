#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kelvane {

// The one simulated mag and the plan around it: 27 fields in a fixed order that is also the order
// of a ".mag" file and of an undo snapshot. Texts are GBK bytes. A value-initialised record holds
// zeros and empty texts (the state of an unused undo slot); startRecord() gives the start state.
struct MagRecord {
    std::int32_t classIndex = 0;      // 1..12, item of the class list + 1
    std::int32_t idIndex = 0;         // 1..10, item of the ID list + 1
    std::int32_t formIndex = 0;       // 1..75, row of the form catalogue
    std::int32_t feedTableIndex = 0;  // 1..8, feeding table of the current form
    bool isSpecial = false;           // level-100 special form or mag-cell form
    std::int32_t evolutionPhase = 0;  // 0..3
    std::string centerPb;             // a PB word or the empty slot "－"
    std::string rightPb;              // a PB word or "－"
    std::string formPb;               // a PB word or "" (never shown)
    std::string leftPb;               // a PB word or "－"
    std::int32_t synchro = 0;         // 0..120
    std::int32_t iq = 0;              // 0..200
    std::int32_t def = 0;             // 5..200
    std::int32_t pow = 0;             // 0..200
    std::int32_t dex = 0;             // 0..200
    std::int32_t mind = 0;            // 0..200
    std::int32_t defProgress = 0;     // 0..99
    std::int32_t powProgress = 0;     // 0..99
    std::int32_t dexProgress = 0;     // 0..99
    std::int32_t mindProgress = 0;    // 0..99
    std::int32_t level = 0;           // 5..200, def + pow + dex + mind
    std::string feedLog;              // lines joined by CR LF, never starting or ending with one
    std::int32_t timeUnits = 0;       // units of 70 seconds
    std::int32_t mesetaSpent = 0;
    std::int32_t lastFedItem = 0;  // 0..11
    bool storeEveryTime = false;
    std::int32_t storeSurcharge = 0;  // 0, or 2 while storeEveryTime

    bool operator==(const MagRecord&) const = default;
};

inline constexpr int kMagRecordFieldCount = 27;

// The record right after start-up and after Reset: HUmar / VIRIDIA, form "Mag", level 5.
MagRecord startRecord();

// "-> HUmar(VIRIDIA)", the first line of every log (GBK).
const std::string& startLogLine();

// Appends CR LF and one line (GBK) to the end of the log, as one piece.
void appendLogLine(MagRecord& mag, std::string_view gbkLine);

}  // namespace kelvane
