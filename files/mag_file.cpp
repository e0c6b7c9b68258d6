#include "files/mag_file.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <utility>

#include "files/little_endian.h"
#include "rules/gbk.h"
#include "rules/lists.h"

namespace kelvane {
namespace {

enum class FieldKind { kInteger, kBoolean, kText };

// What a text field may hold.
enum class TextRule {
    kAny,                // the log: any bytes but zero
    kPbWordOrEmptySlot,  // the three shown PB slots
    kPbWordOrEmptyText,  // formPb, which only ever receives PB words
};

// One value of the file: its name for the reasons, its member and its range. Exactly one of the
// three member pointers is set, the one of its kind.
struct MagField {
    const char* name;
    FieldKind kind;
    std::int32_t MagRecord::*integer = nullptr;
    bool MagRecord::*boolean = nullptr;
    std::string MagRecord::*text = nullptr;
    std::int32_t min = 0;
    std::int32_t max = 0;
    TextRule textRule = TextRule::kAny;
};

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

constexpr std::int32_t kNoUpperLimit = std::numeric_limits<std::int32_t>::max();

// The record in file order, with the range every record the planner makes stays in. The totals
// saturate at the top of the 32-bit range instead of wrapping, so they have no upper limit of
// their own.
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

constexpr std::size_t kIntegerBytes = 4;

// The reasons a file is refused, written once in UTF-8 and handed out as GBK.
enum class Reason { kEmpty, kTooLarge, kCutShort, kTooLong, kOutOfRange, kBadText, kMismatch };

const std::string& reasonText(Reason reason) {
    static const std::array<std::string, 7> texts{
        utf8ToGbk("文件为空"),   utf8ToGbk("文件过大"),     utf8ToGbk("文件不完整"),
        utf8ToGbk("文件过长"),   utf8ToGbk("数值超出范围"), utf8ToGbk("文本无效"),
        utf8ToGbk("数值不一致"),
    };
    return texts[static_cast<std::size_t>(reason)];
}

// "数值超出范围: formIndex": the field names are ASCII, so GBK as they are.
std::string fieldReason(Reason reason, const char* fieldName) {
    return reasonText(reason) + ": " + fieldName;
}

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

// Walks the file front to back. Every read first checks that what it needs is there, so nothing
// is ever read past the end and no text is longer than what remains of the file.
class Reader {
  public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    bool readInteger(std::int32_t& value) {
        if (rest_.size() < kIntegerBytes) {
            return false;
        }
        value = readInt32Le(rest_);
        rest_.remove_prefix(kIntegerBytes);
        return true;
    }

    bool readText(std::string& text) {
        const std::size_t end = rest_.find('\0');
        if (end == std::string_view::npos) {
            return false;
        }
        text.assign(rest_.substr(0, end));
        rest_.remove_prefix(end + 1);
        return true;
    }

    bool atEnd() const { return rest_.empty(); }

  private:
    std::string_view rest_;
};

DecodedMagFile refused(std::string reason) {
    return {std::nullopt, std::move(reason)};
}

}  // namespace

std::string encodeMagFile(const MagRecord& mag) {
    std::size_t size = 0;
    for (const MagField& field : kMagFields) {
        size += field.kind == FieldKind::kText ? (mag.*field.text).size() + 1 : kIntegerBytes;
    }
    std::string bytes;
    bytes.reserve(size);
    for (const MagField& field : kMagFields) {
        switch (field.kind) {
            case FieldKind::kInteger:
                appendInt32Le(bytes, mag.*field.integer);
                break;
            case FieldKind::kBoolean:
                appendInt32Le(bytes, mag.*field.boolean ? 1 : 0);
                break;
            case FieldKind::kText:
                bytes.append(mag.*field.text).push_back('\0');
                break;
        }
    }
    return bytes;
}

DecodedMagFile decodeMagFile(std::string_view bytes) {
    if (bytes.size() > kMaxMagFileBytes) {
        return refused(reasonText(Reason::kTooLarge));
    }
    if (bytes.empty()) {
        return refused(reasonText(Reason::kEmpty));
    }
    MagRecord mag;
    Reader reader(bytes);
    for (const MagField& field : kMagFields) {
        switch (field.kind) {
            case FieldKind::kInteger:
                if (!reader.readInteger(mag.*field.integer)) {
                    return refused(reasonText(Reason::kCutShort));
                }
                break;
            case FieldKind::kBoolean: {
                std::int32_t value = 0;
                if (!reader.readInteger(value)) {
                    return refused(reasonText(Reason::kCutShort));
                }
                // A boolean is 0 or 1 on disk; anything else would not write back the same.
                if (value != 0 && value != 1) {
                    return refused(fieldReason(Reason::kOutOfRange, field.name));
                }
                mag.*field.boolean = value == 1;
                break;
            }
            case FieldKind::kText:
                if (!reader.readText(mag.*field.text)) {
                    return refused(reasonText(Reason::kCutShort));
                }
                break;
        }
    }
    if (!reader.atEnd()) {
        return refused(reasonText(Reason::kTooLong));
    }
    if (auto reason = checkMagRecord(mag)) {
        return refused(std::move(*reason));
    }
    return {std::move(mag), std::string()};
}

std::optional<std::string> checkMagRecord(const MagRecord& mag) {
    for (const MagField& field : kMagFields) {
        switch (field.kind) {
            case FieldKind::kInteger: {
                const std::int32_t value = mag.*field.integer;
                if (value < field.min || value > field.max) {
                    return fieldReason(Reason::kOutOfRange, field.name);
                }
                break;
            }
            case FieldKind::kBoolean:
                break;  // a bool holds 0 or 1 by its type
            case FieldKind::kText:
                if (!textAllowed(mag.*field.text, field.textRule)) {
                    return fieldReason(Reason::kBadText, field.name);
                }
                break;
        }
    }
    // The feeding step recomputes the level from the four stats after every stat it raises, and
    // nothing else writes either side, so the planner never holds a level that differs from it.
    if (mag.level != mag.def + mag.pow + mag.dex + mag.mind) {
        return fieldReason(Reason::kMismatch, "level");
    }
    // Store every time switches the surcharge on and off together with itself.
    if (mag.storeSurcharge != (mag.storeEveryTime ? 2 : 0)) {
        return fieldReason(Reason::kMismatch, "storeSurcharge");
    }
    return std::nullopt;
}

}  // namespace kelvane
