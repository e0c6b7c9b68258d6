#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "rules/mag_record.h"

namespace kelvane {

enum class FieldKind { kInteger, kBoolean, kText };

// What a text field may hold.
enum class TextRule {
    kAny,                // the log: any bytes but zero
    kPbWordOrEmptySlot,  // the three shown PB slots
    kPbWordOrEmptyText,  // formPb, which only ever receives PB words
};

// The upper end of a total's range: the totals saturate at the top of the 32-bit range instead of
// wrapping, so they have no upper limit of their own.
inline constexpr std::int32_t kNoUpperLimit = std::numeric_limits<std::int32_t>::max();

// One field of the record: its name (in test failures and the scenario dump), the field in the
// user's words (UTF-8, in the reasons of a refused file), its member, and the range that every
// record the planner holds keeps it in. Exactly one of the three member pointers is set, the one
// of its kind.
struct MagField {
    const char* name;
    const char* words;
    FieldKind kind;
    std::int32_t MagRecord::*integer = nullptr;
    bool MagRecord::*boolean = nullptr;
    std::string MagRecord::*text = nullptr;
    std::int32_t min = 0;  // an integer's range; a boolean's is 0..1
    std::int32_t max = 0;
    TextRule textRule = TextRule::kAny;
};

// The 27 fields in record order, which is also the order of the values in a ".mag" file.
const std::array<MagField, kMagRecordFieldCount>& magFields();

// Whether the field's value in mag lies in its range: an integer within min..max, a text one that
// its rule allows (never one with a zero byte). A boolean holds 0 or 1 by its type.
bool fieldInRange(const MagField& field, const MagRecord& mag);

// Calls visitor with the field's member pointer: std::int32_t, bool or std::string MagRecord::*.
template <class Visitor>
void visitMember(const MagField& field, Visitor&& visitor) {
    switch (field.kind) {
        case FieldKind::kInteger:
            visitor(field.integer);
            return;
        case FieldKind::kBoolean:
            visitor(field.boolean);
            return;
        case FieldKind::kText:
            visitor(field.text);
            return;
    }
}

}  // namespace kelvane
