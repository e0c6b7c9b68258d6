/*
 * Holds the fixed table of the 75 forms, builds from it once a catalogue whose texts are all GBK,
 * and answers two questions: which entry a form number names, and what the five fields of a
 * trigger text are. Rows stay in form order, so form n is catalogue entry n-1. The catalogue is a
 * const function-local static, built on the first lookup and never changed afterwards, so the
 * pointers findForm returns stay valid for the rest of the program. cutTrigger works on bytes at
 * fixed offsets, which holds because every trigger keeps the same layout.
 */
#include "rules/form_catalogue.h"

#include <array>
#include <cstddef>
#include <vector>

#include "rules/gbk.h"

namespace kelvane {
namespace {

// Each row becomes one FormEntry at the same position, so moving a row changes the form number
// every rule table refers to.
struct FormRow {
    const char* name;     // ASCII
    const char* trigger;  // UTF-8 here, GBK in the catalogue
    int feedTable;
};

// The 75 forms in form order: name, trigger text (PB full, boss, near death, death, rate) and the
// feeding table that comes with the form.
constexpr std::array<FormRow, kFormCount> kFormRows{{
    {"Mag", " －  －  －  －  0%", 1},            // 1
    {"Varuna", "无敌支援 －  － 40%", 2},         // 2
    {"Kalki", "无敌支援 －  － 40%", 2},          // 3
    {"Vritra", "无敌支援 －  － 40%", 2},         // 4
    {"Rudra", "无敌支援回复 － 50%", 3},          // 5
    {"Marutah", "无敌 － 支援 － 40%", 3},        // 6
    {"Vayu", "无敌回复回复 － 45%", 5},           // 7
    {"Surya", "无敌支援回复 － 50%", 4},          // 8
    {"Mitra", "无敌 － 支援 － 40%", 4},          // 9
    {"Tapas", "无敌回复回复 － 45%", 4},          // 10
    {"Sumba", "无敌支援回复 － 50%", 3},          // 11
    {"Ashvinau", "无敌 － 支援 － 40%", 3},       // 12
    {"Namuci", "无敌回复回复 － 45%", 3},         // 13
    {"Varaha", "无敌支援回复复活30%", 5},         // 14
    {"Ushasu", "无敌支援回复复活35%", 5},         // 15
    {"Soma", "无敌无敌无敌复活25%", 6},           // 16
    {"Bhirava", "无敌支援回复复活30%", 5},        // 17
    {"Nandin", "无敌无敌无敌复活25%", 6},         // 18
    {"Yaksa", "无敌支援回复复活35%", 6},          // 19
    {"Apsaras", "无敌无敌无敌复活25%", 5},        // 20
    {"Kama", " － 支援支援复活25%", 5},           // 21
    {"Kaitabha", "无敌支援回复复活30%", 5},       // 22
    {"Durga", "无敌无敌无敌复活25%", 6},          // 23
    {"Madhu", "无敌支援回复复活20%", 7},          // 24
    {"Andhaka", "无敌支援回复复活25%", 7},        // 25
    {"Ila", " － 支援回复复活25%", 6},            // 26
    {"Kabanda", "无敌支援支援复活35%", 7},        // 27
    {"Garuda", "回复回复回复复活30%", 6},         // 28
    {"Kumara", "回复回复回复复活35%", 5},         // 29
    {"Sita", "无敌支援回复复活30%", 6},           // 30
    {"Naga", " － 支援支援复活20%", 7},           // 31
    {"Naraka", "回复回复回复复活30%", 7},         // 32
    {"Bana", "无敌无敌无敌复活20%", 7},           // 33
    {"Marica", "无敌支援回复复活30%", 7},         // 34
    {"Ravana", "无敌支援支援复活25%", 7},         // 35
    {"Ribhava", "无敌无敌无敌复活25%", 6},        // 36
    {"DEVA", "支援支援回复复活50%", 6},           // 37
    {"RATI", "支援支援回复复活50%", 7},           // 38
    {"SAVITRI", "支援支援回复复活50%", 8},        // 39
    {"PUSHAN", "支援支援回复复活50%", 7},         // 40
    {"DIWARI", "支援支援回复复活50%", 8},         // 41
    {"RUKMIN", "支援支援回复复活50%", 6},         // 42
    {"NIDRA", "无敌无敌无敌复活50%", 8},          // 43
    {"BHIMA", "支援无敌无敌复活50%", 7},          // 44
    {"SATO", "无敌无敌无敌复活50%", 6},           // 45
    {"SONITI", "无敌无敌无敌复活50%", 8},         // 46
    {"PRETA", "支援支援支援复活50%", 8},          // 47
    {"PITRI", "回复回复回复复活50%", 8},          // 48
    {"CHUREL", "回复回复回复复活50%", 8},         // 49
    {"ROBOCHAO", "无敌支援回复复活50%", 8},       // 50
    {"OPA OPA", "无敌支援回复复活50%", 8},        // 51
    {"PIAN", "无敌支援回复复活50%", 8},           // 52
    {"CHAO", "无敌支援回复复活50%", 8},           // 53
    {"CHU CHU", "支援支援无敌复活50%", 8},        // 54
    {"KAPU CAPU", "无敌支援回复复活50%", 8},      // 55
    {"ANGEL'S WING", "支援支援无敌复活50%", 8},   // 56
    {"DEVIl'S WING", "无敌支援回复复活50%", 8},   // 57
    {"HAMBURGER", "无敌支援回复复活50%", 8},      // 58
    {"PANZER'S TAIL", "支援支援无敌复活50%", 8},  // 59
    {"DEVIl'S TAIL", "无敌支援回复复活50%", 8},   // 60
    {"MARK3", " －  －  －  －  0%", 8},          // 61
    {"MASTER SYSTEM", " － 支援 －  － 50%", 8},  // 62
    {"GENESIS", " － 支援回复 － 50%", 8},        // 63
    {"SEGA SATURN", " － 支援回复复活50%", 8},    // 64
    {"DREAMCAST", " － 支援回复复活50%", 8},      // 65
    {"TELLUSIS", "无敌无敌无敌复活55%", 8},       // 66
    {"STRIKER UNIT", "回复回复回复复活55%", 8},   // 67
    {"RAPPY", "回复无敌回复复活55%", 8},          // 68
    {"PIONEER", "无敌无敌回复复活55%", 8},        // 69
    {"PUYO", "支援无敌支援复活55%", 8},           // 70
    {"MORO", "无敌回复回复复活55%", 8},           // 71
    {"GEUNG SI", "回复无敌无敌复活55%", 8},       // 72
    {"YAHOO!", "无敌无敌 － 复活55%", 8},         // 73
    {"AGASUTHIA", "无敌无敌回复复活55%", 8},      // 74
    {"GAERUGIERU", "无敌支援无敌复活55%", 8},     // 75
}};

// The lambda runs once, on the first call; C++ initialises a function-local static only once, even
// when first calls race.
const std::vector<FormEntry>& catalogue() {
    static const std::vector<FormEntry> entries = [] {
        std::vector<FormEntry> built;
        built.reserve(kFormRows.size());
        for (const FormRow& row : kFormRows) {
            // The name is converted too, not just the trigger, so every string a caller gets from
            // the catalogue is GBK; the feeding table is copied as it stands.
            built.push_back(FormEntry{utf8ToGbk(row.name), utf8ToGbk(row.trigger), row.feedTable});
        }
        return built;
    }();
    return entries;
}

// Returns up to width bytes from start. A start at or past the end gives an empty field, and a
// field running past the end is cut short by substr instead of throwing: a 10-byte text gives
// bytes 0..3, 4..7, 8..9 and two empty fields.
std::string cutField(std::string_view text, std::size_t start, std::size_t width) {
    if (start >= text.size()) {
        return {};
    }
    return std::string(text.substr(start, width));
}

}  // namespace

// Range check before the catalogue is touched: 0, negatives and anything above kFormCount answer
// nullptr without building it; form 1 is entry 0, form 75 entry 74.
const FormEntry* findForm(int formIndex) {
    if (formIndex < 1 || formIndex > kFormCount) {
        return nullptr;
    }
    return &catalogue()[static_cast<std::size_t>(formIndex - 1)];
}

// Offsets 0, 4, 8 and 12 give the 4-byte PB full, boss, near death and death fields, offset 16 the
// 3-byte rate: "无敌支援回复复活30%" splits into 无敌, 支援, 回复, 复活 and 30%.
TriggerFields cutTrigger(std::string_view trigger) {
    // Byte positions, not characters: every field of a catalogue text holds whole GBK characters.
    return TriggerFields{cutField(trigger, 0, 4), cutField(trigger, 4, 4), cutField(trigger, 8, 4),
                         cutField(trigger, 12, 4), cutField(trigger, 16, 3)};
}

}  // namespace kelvane
