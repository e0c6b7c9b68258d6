/*
 * Describes each of the 27 record fields as data (name, the user's words, kind, member pointer and
 * allowed range) and checks one record's value against that description. The three constexpr
 * helpers build a MagField with only the pointer of its own kind set. kMagFields lists them in
 * record order, and magFields exposes that table. fieldInRange dispatches on the kind: integers
 * are checked against min..max, booleans always pass, and text goes to textAllowed, which consults
 * the PB word list and the empty-slot text.
 */
#include "rules/mag_record_fields.h"

#include <algorithm>

#include "rules/lists.h"

namespace kelvane {
namespace {

constexpr MagField integerField(const char* name, const char* words,
                                std::int32_t MagRecord::*member, std::int32_t min,
                                std::int32_t max) {
    // The positional order follows MagField's members. The text rule stays kAny because
    // fieldInRange never reads it for an integer.
    return {name, words, FieldKind::kInteger, member, nullptr, nullptr, min, max, TextRule::kAny};
}

constexpr MagField booleanField(const char* name, const char* words, bool MagRecord::*member) {
    // The 0 and 1 only record a boolean's range. fieldInRange returns true for booleans without
    // reading them.
    return {name, words, FieldKind::kBoolean, nullptr, member, nullptr, 0, 1, TextRule::kAny};
}

constexpr MagField textField(const char* name, const char* words, std::string MagRecord::*member,
                             TextRule rule) {
    // A text field's range is its rule, so min and max stay 0 and are never read for it.
    return {name, words, FieldKind::kText, nullptr, nullptr, member, 0, 0, rule};
}

// Moving an entry changes the record order that callers of magFields rely on. For def and level
// the lower bound is 5, not 0. For the two totals only the lower bound can fail.
constexpr std::array<MagField, kMagRecordFieldCount> kMagFields{{
    integerField("classIndex", "职业编号", &MagRecord::classIndex, 1, 12),
    integerField("idIndex", "ID编号", &MagRecord::idIndex, 1, 10),
    integerField("formIndex", "形态编号", &MagRecord::formIndex, 1, 75),
    integerField("feedTableIndex", "喂养表编号", &MagRecord::feedTableIndex, 1, 8),
    booleanField("isSpecial", "特殊形态标记", &MagRecord::isSpecial),
    integerField("evolutionPhase", "进化阶段", &MagRecord::evolutionPhase, 0, 3),
    textField("centerPb", "中间PB", &MagRecord::centerPb, TextRule::kPbWordOrEmptySlot),
    textField("rightPb", "右侧PB", &MagRecord::rightPb, TextRule::kPbWordOrEmptySlot),
    textField("formPb", "第四阶段PB", &MagRecord::formPb, TextRule::kPbWordOrEmptyText),
    textField("leftPb", "左侧PB", &MagRecord::leftPb, TextRule::kPbWordOrEmptySlot),
    integerField("synchro", "同步", &MagRecord::synchro, 0, 120),
    integerField("iq", "智商", &MagRecord::iq, 0, 200),
    integerField("def", "DEF", &MagRecord::def, 5, 200),
    integerField("pow", "POW", &MagRecord::pow, 0, 200),
    integerField("dex", "DEX", &MagRecord::dex, 0, 200),
    integerField("mind", "MIND", &MagRecord::mind, 0, 200),
    integerField("defProgress", "DEF进度", &MagRecord::defProgress, 0, 99),
    integerField("powProgress", "POW进度", &MagRecord::powProgress, 0, 99),
    integerField("dexProgress", "DEX进度", &MagRecord::dexProgress, 0, 99),
    integerField("mindProgress", "MIND进度", &MagRecord::mindProgress, 0, 99),
    integerField("level", "等级", &MagRecord::level, 5, 200),
    textField("feedLog", "喂养记录", &MagRecord::feedLog, TextRule::kAny),
    integerField("timeUnits", "喂养时间", &MagRecord::timeUnits, 0, kNoUpperLimit),
    integerField("mesetaSpent", "花费的美塞塔", &MagRecord::mesetaSpent, 0, kNoUpperLimit),
    integerField("lastFedItem", "最后喂养的道具编号", &MagRecord::lastFedItem, 0, 11),
    booleanField("storeEveryTime", "每回存仓", &MagRecord::storeEveryTime),
    integerField("storeSurcharge", "存仓附加时间", &MagRecord::storeSurcharge, 0, 2),
}};

// This is an exact, byte-for-byte linear search over the list that pbWords returns.
bool isPbWord(const std::string& text) {
    const auto words = pbWords();
    return std::find(words.begin(), words.end(), text) != words.end();
}

bool textAllowed(const std::string& text, TextRule rule) {
    switch (rule) {
        case TextRule::kAny:
            // An empty log passes. Any text without a zero byte passes.
            return text.find('\0') == std::string::npos;
        case TextRule::kPbWordOrEmptySlot:
            // Empty text is not accepted as such here, only the emptyPbSlot() marker or a PB word.
            return text == emptyPbSlot() || isPbWord(text);
        case TextRule::kPbWordOrEmptyText:
            // formPb takes the empty string itself in place of the slot marker.
            return text.empty() || isPbWord(text);
    }
    // This is reached only for a rule value outside the enumerators, and that text then counts as
    // out of range.
    return false;
}

}  // namespace

const std::array<MagField, kMagRecordFieldCount>& magFields() {
    return kMagFields;
}

bool fieldInRange(const MagField& field, const MagRecord& mag) {
    switch (field.kind) {
        case FieldKind::kInteger: {
            // The kind guarantees that this pointer is the one that is set. Both bounds are
            // inclusive, so classIndex 12 passes and 13 fails.
            const std::int32_t value = mag.*field.integer;
            return value >= field.min && value <= field.max;
        }
        case FieldKind::kBoolean:
            return true;
        case FieldKind::kText:
            return textAllowed(mag.*field.text, field.textRule);
    }
    // This is reached only for a kind outside the enumerators, and that field then counts as out
    // of range.
    return false;
}

}  // namespace kelvane
