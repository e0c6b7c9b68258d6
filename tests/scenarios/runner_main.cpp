// scenario-runner [--window] FILE: plays a scenario file (its language: FORMAT.md beside this file)
// on the planner, or with --window on the real main window, and prints what it is asked to.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "tests/scenarios/scenario_driver.h"
#include "tests/scenarios/scenario_output.h"
#include "tests/scenarios/scenario_script.h"

namespace {

using kelvane::scenario::Command;
using kelvane::scenario::CommandKind;
using kelvane::scenario::ScenarioDriver;
using kelvane::scenario::ScriptLine;

// Exit code for a usage error, an unreadable file or a bad script line; a scenario that runs to
// its end returns 0.
constexpr int kBadScenario = 2;

int fail(const std::string& message) {
    // Output printed so far goes out before the error text, so the error comes after it when both
    // streams reach the same place.
    std::cout.flush();
    std::cerr << "scenario-runner: " << message << '\n';
    return kBadScenario;
}

std::unique_ptr<ScenarioDriver> makeDriver(bool window) {
    if (window) {
        return kelvane::scenario::makeWindowDriver(std::cout);
    }
    return kelvane::scenario::makeHeadlessDriver(std::cout);
}

// PATHs are taken relative to the folder of the scenario file.
std::string resolvePath(const std::filesystem::path& folder, const std::string& path) {
    // If PATH is absolute, std::filesystem's operator/ replaces the folder with it, so absolute
    // paths pass through unchanged.
    return (folder / std::filesystem::path(path)).string();
}

void run(ScenarioDriver& driver, const Command& command, const std::filesystem::path& folder) {
    switch (command.kind) {
        case CommandKind::kClass:
            // Script numbers are 1-based and list items are 0-based, so "class 1" picks item 0.
            driver.pickClass(command.number - 1);
            break;
        case CommandKind::kId:
            driver.pickId(command.number - 1);
            break;
        case CommandKind::kFeed:
            // Feed rows stay 1-based: the driver itself turns the row into a count-box index.
            driver.feed(command.number, command.text);
            break;
        case CommandKind::kStore:
            driver.clickStore();
            break;
        case CommandKind::kEvery:
            driver.clickEvery();
            break;
        case CommandKind::kCell:
            // The cell number is not shifted, because list item 0 is the prompt and the cells
            // follow it.
            driver.pickCell(command.number);
            break;
        case CommandKind::kUse:
            driver.clickUse();
            break;
        case CommandKind::kUndo:
            driver.clickUndo();
            break;
        case CommandKind::kReset:
            driver.chooseReset();
            break;
        case CommandKind::kSave:
            driver.chooseSave(resolvePath(folder, command.text));
            break;
        case CommandKind::kSaveCancel:
            // A cancelled dialog is played as an empty answer, which the driver hands back when
            // the planner asks for a file name.
            driver.chooseSave(std::nullopt);
            break;
        case CommandKind::kOpen:
            driver.chooseOpen(resolvePath(folder, command.text));
            break;
        case CommandKind::kOpenCancel:
            driver.chooseOpen(std::nullopt);
            break;
        case CommandKind::kDump:
            kelvane::scenario::printDump(std::cout, driver.planner());
            break;
        case CommandKind::kPage:
            kelvane::scenario::printPage(std::cout, driver.pageText());
            break;
    }
}

}  // namespace

int main(int argc, char** argv) {
    bool window = false;
    std::optional<std::string> fileName;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // "--window" counts as the flag only before the file name; after it, the word is a second
        // argument and gives the usage error. Repeating it before the name is accepted.
        if (argument == "--window" && !fileName.has_value()) {
            window = true;
        } else if (!fileName.has_value()) {
            fileName = std::string(argument);
        } else {
            return fail("usage: scenario-runner [--window] FILE");
        }
    }
    if (!fileName.has_value()) {
        return fail("usage: scenario-runner [--window] FILE");
    }

    // Binary mode reads the bytes exactly as stored, without any newline translation.
    std::ifstream file(*fileName, std::ios::binary);
    if (!file) {
        return fail("cannot read " + *fileName);
    }
    std::ostringstream contents;
    contents << file.rdbuf();
    const std::string text = contents.str();
    // For a bare file name the folder is empty, so relative PATHs then resolve against the current
    // directory.
    const std::filesystem::path folder = std::filesystem::path(*fileName).parent_path();

    const std::unique_ptr<ScenarioDriver> driver = makeDriver(window);

    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    // The first bad line stops the run, but the commands before it have already been played and
    // have printed their output.
    while (std::getline(lines, line)) {
        ++lineNumber;
        if (lineNumber == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) {
            line.erase(0, 3);  // a byte-order mark is no part of the first command
        }
        const ScriptLine parsed = kelvane::scenario::parseScriptLine(line);
        if (parsed.kind == ScriptLine::Kind::kError) {
            return fail(*fileName + ", line " + std::to_string(lineNumber) + ": " + parsed.error);
        }
        // Lines of any other kind run nothing.
        if (parsed.kind == ScriptLine::Kind::kCommand) {
            run(*driver, parsed.command, folder);
        }
    }
    std::cout.flush();
    return 0;
}
