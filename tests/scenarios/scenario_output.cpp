/*
 * Turns GBK text from the planner into one-line UTF-8 "name=value" output for scenario runs.
 * printDump walks the record's field table, so the dump follows the order of magFields, and it
 * then appends four planner counters.
 */
#include "tests/scenarios/scenario_output.h"

#include <cstdint>
#include <string>
#include <type_traits>

#include "rules/gbk.h"
#include "rules/mag_record.h"
#include "rules/mag_record_fields.h"

namespace kelvane::scenario {
namespace {

void printLine(std::ostream& out, std::string_view name, std::string_view value) {
    out << name << '=' << value << '\n';
}

std::string number(std::int32_t value) {
    return std::to_string(value);
}
std::string flag(bool value) {
    return value ? "1" : "0";
}

}  // namespace

std::string outputValue(std::string_view gbk) {
    const std::string utf8 = gbkToUtf8(gbk);
    std::string escaped;
    // One extra byte per eight is only a guess at how many escapes are needed; the string still
    // grows if more are.
    escaped.reserve(utf8.size() + utf8.size() / 8);
    for (const char c : utf8) {
        switch (c) {
            // The backslash itself is escaped, so a literal backslash followed by n in the text
            // prints as "\\n" and cannot be read back as a newline.
            case '\\':
                escaped += "\\\\";
                break;
            case '\r':
                escaped += "\\r";
                break;
            case '\n':
                escaped += "\\n";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

void printMessage(std::ostream& out, std::string_view gbkText) {
    printLine(out, "message", outputValue(gbkText));
}

void printProposedName(std::ostream& out, std::string_view gbkName) {
    printLine(out, "proposed", outputValue(gbkName));
}

void printPage(std::ostream& out, std::string_view gbkPage) {
    printLine(out, "page", outputValue(gbkPage));
}

void printDump(std::ostream& out, const Planner& planner) {
    const MagRecord& mag = planner.record();
    for (const MagField& field : magFields()) {
        // visitMember hands over a pointer to the member, and the branch is chosen at compile
        // time. Strings are escaped, bools become 1 or 0, and every other field type must convert
        // to int32_t for number().
        visitMember(field, [&](auto member) {
            const auto& value = mag.*member;
            using Value = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<Value, std::string>) {
                printLine(out, field.name, outputValue(value));
            } else if constexpr (std::is_same_v<Value, bool>) {
                printLine(out, field.name, flag(value));
            } else {
                printLine(out, field.name, number(value));
            }
        });
    }
    printLine(out, "editedSinceLoad", number(planner.editedSinceLoad()));
    printLine(out, "undoCount", number(planner.undoCount()));
    printLine(out, "undoTop", number(planner.undoTop()));
    printLine(out, "selectedCell", number(planner.selectedCell()));
}

}  // namespace kelvane::scenario
