#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kelvane {

// The one simulated mag and the plan around it: 27 fields in a fixed order that is also the order
// of a ".mag" file and of an undo snapshot. Texts are GBK bytes. A value-initialised record holds
// zeros and empty texts (the state of an unused undo slot); startRecord() gives the start state.
// The name and range of every field: magFields() in rules/mag_record_fields.h.
struct MagRecord {
    std::int32_t classIndex = 0;      // item of the class list + 1
    std::int32_t idIndex = 0;         // item of the ID list + 1
    std::int32_t formIndex = 0;       // row of the form catalogue
    std::int32_t feedTableIndex = 0;  // feeding table of the current form
    bool isSpecial = false;           // level-100 special form or mag-cell form
    // 0 base form, 1 and 2 after the first two evolutions, 3 after the third PB and for every
    // special form.
    std::int32_t evolutionPhase = 0;
    std::string centerPb;  // first PB, or the empty slot "－"
    std::string rightPb;   // second PB, or "－"
    std::string formPb;    // the PB word of the latest stage-4 form, or ""; never shown
    std::string leftPb;    // third PB, or "－"
    std::int32_t synchro = 0;
    std::int32_t iq = 0;
    std::int32_t def = 0;  // the four stat levels
    std::int32_t pow = 0;
    std::int32_t dex = 0;
    std::int32_t mind = 0;
    std::int32_t defProgress = 0;  // progress of each stat towards its next level
    std::int32_t powProgress = 0;
    std::int32_t dexProgress = 0;
    std::int32_t mindProgress = 0;
    std::int32_t level = 0;      // def + pow + dex + mind
    std::string feedLog;         // lines joined by CR LF, never starting or ending with one
    std::int32_t timeUnits = 0;  // units of 70 seconds
    std::int32_t mesetaSpent = 0;
    std::int32_t lastFedItem = 0;  // item of the latest feed; 0 before any and after a store
    bool storeEveryTime = false;
    std::int32_t storeSurcharge = 0;  // 2 while storeEveryTime, else 0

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
