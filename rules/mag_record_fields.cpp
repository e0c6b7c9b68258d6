#include "rules/mag_record_fields.h"

#include <algorithm>
#include <limits>

#include "rules/lists.h"

namespace kelvane {
namespace {

constexpr MagField integerField(const char* name, std::int32_t MagRecord::*member, std::int32_t min,
                                std::int32_t max) {
    return {name, FieldKind::kInteger, member, nullptr, nullptr, min, max, TextRule::kAny};
}

constexpr MagField booleanField(const char* name, bool MagRecord::*member) {
    return {name, FieldKind::kBoolean, nullptr, member, nullptr, 0, 1, TextRule::kAny};
}

constexpr MagField textField(const char* name, std::string MagRecord::*member, TextRule rule) {
    return {name, FieldKind::kText, nullptr, nullptr, member, 0, 0, rule};
}

// The totals saturate at the top of the 32-bit range instead of wrapping, so they have no upper
// limit of their own.
constexpr std::int32_t kNoUpperLimit = std::numeric_limits<std::int32_t>::max();

constexpr std::array<MagField, kMagRecordFieldCount> kMagFields{{
    integerField("classIndex", &MagRecord::classIndex, 1, 12),
    integerField("idIndex", &MagRecord::idIndex, 1, 10),
    integerField("formIndex", &MagRecord::formIndex, 1, 75),
    integerField("feedTableIndex", &MagRecord::feedTableIndex, 1, 8),
    booleanField("isSpecial", &MagRecord::isSpecial),
    integerField("evolutionPhase", &MagRecord::evolutionPhase, 0, 3),
    textField("centerPb", &MagRecord::centerPb, TextRule::kPbWordOrEmptySlot),
    textField("rightPb", &MagRecord::rightPb, TextRule::kPbWordOrEmptySlot),
    textField("formPb", &MagRecord::formPb, TextRule::kPbWordOrEmptyText),
    textField("leftPb", &MagRecord::leftPb, TextRule::kPbWordOrEmptySlot),
    integerField("synchro", &MagRecord::synchro, 0, 120),
    integerField("iq", &MagRecord::iq, 0, 200),
    integerField("def", &MagRecord::def, 5, 200),
    integerField("pow", &MagRecord::pow, 0, 200),
    integerField("dex", &MagRecord::dex, 0, 200),
    integerField("mind", &MagRecord::mind, 0, 200),
    integerField("defProgress", &MagRecord::defProgress, 0, 99),
    integerField("powProgress", &MagRecord::powProgress, 0, 99),
    integerField("dexProgress", &MagRecord::dexProgress, 0, 99),
    integerField("mindProgress", &MagRecord::mindProgress, 0, 99),
    integerField("level", &MagRecord::level, 5, 200),
    textField("feedLog", &MagRecord::feedLog, TextRule::kAny),
    integerField("timeUnits", &MagRecord::timeUnits, 0, kNoUpperLimit),
    integerField("mesetaSpent", &MagRecord::mesetaSpent, 0, kNoUpperLimit),
    integerField("lastFedItem", &MagRecord::lastFedItem, 0, 11),
    booleanField("storeEveryTime", &MagRecord::storeEveryTime),
    integerField("storeSurcharge", &MagRecord::storeSurcharge, 0, 2),
}};

bool isPbWord(const std::string& text) {
    const auto words = pbWords();
    return std::find(words.begin(), words.end(), text) != words.end();
}

bool textAllowed(const std::string& text, TextRule rule) {
    switch (rule) {
        case TextRule::kAny:
            return text.find('\0') == std::string::npos;
        case TextRule::kPbWordOrEmptySlot:
            return text == emptyPbSlot() || isPbWord(text);
        case TextRule::kPbWordOrEmptyText:
            return text.empty() || isPbWord(text);
    }
    return false;
}

}  // namespace

const std::array<MagField, kMagRecordFieldCount>& magFields() {
    return kMagFields;
}

bool fieldInRange(const MagField& field, const MagRecord& mag) {
    switch (field.kind) {
        case FieldKind::kInteger: {
            const std::int32_t value = mag.*field.integer;
            return value >= field.min && value <= field.max;
        }
        case FieldKind::kBoolean:
            return true;
        case FieldKind::kText:
            return textAllowed(mag.*field.text, field.textRule);
    }
    return false;
}

}  // namespace kelvane
