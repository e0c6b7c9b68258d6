#include "tests/scenarios/scenario_output.h"

#include <array>
#include <cstdint>
#include <string>

#include "rules/gbk.h"
#include "rules/mag_record.h"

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
    escaped.reserve(utf8.size() + utf8.size() / 8);
    for (const char c : utf8) {
        switch (c) {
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
    const std::array<std::pair<std::string_view, std::string>, 31> lines{{
        {"classIndex", number(mag.classIndex)},
        {"idIndex", number(mag.idIndex)},
        {"formIndex", number(mag.formIndex)},
        {"feedTableIndex", number(mag.feedTableIndex)},
        {"isSpecial", flag(mag.isSpecial)},
        {"evolutionPhase", number(mag.evolutionPhase)},
        {"centerPb", outputValue(mag.centerPb)},
        {"rightPb", outputValue(mag.rightPb)},
        {"formPb", outputValue(mag.formPb)},
        {"leftPb", outputValue(mag.leftPb)},
        {"synchro", number(mag.synchro)},
        {"iq", number(mag.iq)},
        {"def", number(mag.def)},
        {"pow", number(mag.pow)},
        {"dex", number(mag.dex)},
        {"mind", number(mag.mind)},
        {"defProgress", number(mag.defProgress)},
        {"powProgress", number(mag.powProgress)},
        {"dexProgress", number(mag.dexProgress)},
        {"mindProgress", number(mag.mindProgress)},
        {"level", number(mag.level)},
        {"feedLog", outputValue(mag.feedLog)},
        {"timeUnits", number(mag.timeUnits)},
        {"mesetaSpent", number(mag.mesetaSpent)},
        {"lastFedItem", number(mag.lastFedItem)},
        {"storeEveryTime", flag(mag.storeEveryTime)},
        {"storeSurcharge", number(mag.storeSurcharge)},
        {"editedSinceLoad", number(planner.editedSinceLoad())},
        {"undoCount", number(planner.undoCount())},
        {"undoTop", number(planner.undoTop())},
        {"selectedCell", number(planner.selectedCell())},
    }};
    for (const auto& [name, value] : lines) {
        printLine(out, name, value);
    }
}

}  // namespace kelvane::scenario
