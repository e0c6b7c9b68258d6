#pragma once

#include <string>
#include <string_view>

namespace kelvane::scenario {

enum class CommandKind {
    kClass,
    kId,
    kFeed,
    kStore,
    kEvery,
    kCell,
    kUse,
    kUndo,
    kReset,
    kSave,
    kSaveCancel,
    kOpen,
    kOpenCancel,
    kDump,
    kPage,
};

// One command of a scenario file with its arguments as written.
struct Command {
    CommandKind kind = CommandKind::kDump;
    int number = 0;    // N of class and id, K of feed and cell
    std::string text;  // the TEXT of feed, the PATH of save and open
};

// What one line of a scenario holds: nothing (blank or comment), a command, or why it is not one.
struct ScriptLine {
    enum class Kind { kNothing, kCommand, kError };
    Kind kind = Kind::kNothing;
    Command command;
    std::string error;  // for kError: what is wrong, in a few words
};

// Reads one line (without its line break; a trailing CR is ignored). A "#" starts a comment; words
// are separated by one or more spaces.
ScriptLine parseScriptLine(std::string_view line);

}  // namespace kelvane::scenario
