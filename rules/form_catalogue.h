#pragma once

#include <string>
#include <string_view>

namespace kelvane {

inline constexpr int kFormCount = 75;

// One row of the form catalogue. Texts are GBK.
struct FormEntry {
    std::string name;     // ASCII, 3 to 13 bytes
    std::string trigger;  // TriggerText: exactly 19 bytes, five fields at fixed byte positions
    int feedTable;        // the feeding table that comes with the form (enterForm stores it)
};

// The form with number formIndex, or nullptr when formIndex lies outside 1..kFormCount.
const FormEntry* findForm(int formIndex);

// The five fields of a trigger text, cut by byte position (starts 1, 5, 9, 13, 17; widths 4, 4, 4,
// 4, 3). A shorter text gives shorter or empty fields; nothing reads past its end.
struct TriggerFields {
    std::string pbFullAction;
    std::string bossAction;
    std::string nearDeathAction;
    std::string deathAction;
    std::string actionRate;
};
TriggerFields cutTrigger(std::string_view trigger);

}  // namespace kelvane
