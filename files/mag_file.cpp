#include "files/mag_file.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "files/little_endian.h"
#include "rules/gbk.h"
#include "rules/mag_record_fields.h"
#include "rules/record_ties.h"

namespace kelvane {
namespace {

constexpr std::size_t kIntegerBytes = 4;

// The values before the first text lie at fixed places from the start of the file.
std::size_t fieldsBeforeTheFirstText() {
    static const std::size_t count = static_cast<std::size_t>(
        std::find_if(magFields().begin(), magFields().end(),
                     [](const MagField& field) { return field.kind == FieldKind::kText; }) -
        magFields().begin());
    return count;
}

// The reasons a file is refused without naming a field, written once in UTF-8 and handed out as
// GBK.
enum class Reason {
    kEmpty,
    kTooLarge,
    kCutShort,
    kExtraBytes,
    kDamaged,
    kNotAPlan,
};

const std::string& reasonText(Reason reason) {
    static const std::array<std::string, 6> texts{
        utf8ToGbk("文件为空"),   utf8ToGbk("文件过大"),
        utf8ToGbk("文件不完整"), utf8ToGbk("方案之后还有多余的数据"),
        utf8ToGbk("文件已损坏"), utf8ToGbk("不是方案文件"),
    };
    return texts[static_cast<std::size_t>(reason)];
}

const MagField& fieldOf(std::int32_t MagRecord::*member) {
    return *std::find_if(magFields().begin(), magFields().end(),
                         [member](const MagField& field) { return field.integer == member; });
}

const MagField& fieldOf(bool MagRecord::*member) {
    return *std::find_if(magFields().begin(), magFields().end(),
                         [member](const MagField& field) { return field.boolean == member; });
}

// A field's value outside its range, in words: "形态编号 999 不在 1..75 之内". value is what the
// file or the record holds; for a boolean read from a file, the number stored for it.
std::string outOfRangeText(const MagField& field, std::int64_t value) {
    const std::string shown = std::string(field.words) + " " + std::to_string(value);
    switch (field.kind) {
        case FieldKind::kInteger:
            if (field.max == kNoUpperLimit) {
                return shown + " 小于 " + std::to_string(field.min);
            }
            return shown + " 不在 " + std::to_string(field.min) + ".." + std::to_string(field.max) +
                   " 之内";
        case FieldKind::kBoolean:
            return shown + " 不是 0 或 1";
        case FieldKind::kText:
            break;
    }
    return shown;
}

// A text that its rule does not allow. Its bytes are not shown: they may be anything, of any
// length.
std::string badTextText(const MagField& field) {
    switch (field.textRule) {
        case TextRule::kPbWordOrEmptySlot:
            return std::string(field.words) + "不是PB名称或“－”";
        case TextRule::kPbWordOrEmptyText:
            return std::string(field.words) + "不是PB名称";
        case TextRule::kAny:
            break;
    }
    return std::string(field.words) + "中有零字节";
}

// Why the value of one field lies outside what the planner ever holds (GBK), or nothing.
std::optional<std::string> fieldFault(const MagField& field, const MagRecord& mag) {
    if (fieldInRange(field, mag)) {
        return std::nullopt;
    }
    if (field.kind == FieldKind::kText) {
        return utf8ToGbk(badTextText(field));
    }
    return utf8ToGbk(outOfRangeText(field, mag.*field.integer));
}

// The values that are tied to each other, as the reason that says how the tie is broken (GBK).
std::optional<std::string> mismatch(const MagRecord& mag) {
    const std::optional<BrokenTie> broken = brokenTie(mag);
    if (!broken) {
        return std::nullopt;
    }
    switch (broken->tie) {
        case RecordTie::kLevelIsTheStatSum:
            return utf8ToGbk(
                std::string(fieldOf(&MagRecord::level).words) + " " + std::to_string(mag.level) +
                " 不等于 " + fieldOf(&MagRecord::def).words + "、" +
                fieldOf(&MagRecord::pow).words + "、" + fieldOf(&MagRecord::dex).words + "、" +
                fieldOf(&MagRecord::mind).words + " 之和 " + std::to_string(broken->expected));
        case RecordTie::kSurchargeFollowsStoreEveryTime:
            break;
    }
    return utf8ToGbk(std::string(fieldOf(&MagRecord::storeEveryTime).words) +
                     (mag.storeEveryTime ? "已开启，" : "已关闭，") +
                     fieldOf(&MagRecord::storeSurcharge).words + "应为 " +
                     std::to_string(broken->expected) + " 而不是 " +
                     std::to_string(mag.storeSurcharge));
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

// Reads one value into its field. Returns false when the file ends before the value does; sets
// fault when the value lies outside its field's range.
bool readField(Reader& reader, const MagField& field, MagRecord& mag,
               std::optional<std::string>& fault) {
    switch (field.kind) {
        case FieldKind::kInteger:
            if (!reader.readInteger(mag.*field.integer)) {
                return false;
            }
            break;
        case FieldKind::kBoolean: {
            std::int32_t value = 0;
            if (!reader.readInteger(value)) {
                return false;
            }
            // A boolean is 0 or 1 on disk; anything else would not write back the same.
            if (value != 0 && value != 1) {
                fault = utf8ToGbk(outOfRangeText(field, value));
                return true;
            }
            mag.*field.boolean = value == 1;
            break;
        }
        case FieldKind::kText:
            if (!reader.readText(mag.*field.text)) {
                return false;
            }
            break;
    }
    fault = fieldFault(field, mag);
    return true;
}

DecodedMagFile refused(std::string reason) {
    return {std::nullopt, std::move(reason)};
}

}  // namespace

std::string encodeMagFile(const MagRecord& mag) {
    std::size_t size = 0;
    for (const MagField& field : magFields()) {
        size += field.kind == FieldKind::kText ? (mag.*field.text).size() + 1 : kIntegerBytes;
    }
    std::string bytes;
    bytes.reserve(size);
    for (const MagField& field : magFields()) {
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
    bool cutShort = false;
    std::size_t faultIndex = 0;  // the first field out of range, when fault is set
    std::optional<std::string> fault;
    const auto& fields = magFields();
    for (std::size_t index = 0; index < fields.size(); ++index) {
        std::optional<std::string> valueFault;
        if (!readField(reader, fields[index], mag, valueFault)) {
            cutShort = true;
            break;
        }
        if (valueFault && !fault) {
            fault = std::move(valueFault);
            faultIndex = index;
        }
    }
    // Only a file with exactly the layout of a plan has every value where the layout puts it, so
    // only there is a value out of range the fault of its field.
    if (!cutShort && reader.atEnd()) {
        if (fault) {
            return refused(std::move(*fault));
        }
        if (auto reason = mismatch(mag)) {
            return refused(std::move(*reason));
        }
        return {std::move(mag), std::string()};
    }
    // Otherwise a text may have ended early at a stray zero byte, or run on past a lost one, and
    // every value after it was read from the wrong bytes. Values all in range: the front of a
    // plan, or a whole plan with bytes to spare. A value out of range: no field can be blamed.
    // Out of range already before the first text, where nothing can shift a value: not a plan.
    if (!fault) {
        if (cutShort) {
            return refused(reasonText(Reason::kCutShort));
        }
        if (!mismatch(mag)) {
            return refused(reasonText(Reason::kExtraBytes));
        }
        return refused(reasonText(Reason::kDamaged));
    }
    return refused(
        reasonText(faultIndex < fieldsBeforeTheFirstText() ? Reason::kNotAPlan : Reason::kDamaged));
}

std::optional<std::string> checkMagRecord(const MagRecord& mag) {
    for (const MagField& field : magFields()) {
        if (std::optional<std::string> fault = fieldFault(field, mag)) {
            return fault;
        }
    }
    return mismatch(mag);
}

}  // namespace kelvane
