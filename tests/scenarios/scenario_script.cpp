/*
 * Parses one line of a scenario script into a ScriptLine. It drops a trailing CR and everything
 * from "#", splits the rest on spaces, and looks the first word up in a fixed command table. Each
 * table row gives the CommandKind the word yields, the arguments that must follow it and, for a
 * number, its inclusive range. A line with no words gives the default ScriptLine (kNothing). Any
 * mismatch gives kError with a short reason. Otherwise the result is a kCommand with number and
 * text filled as the row's argument shape says.
 */
#include "tests/scenarios/scenario_script.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace kelvane::scenario {
namespace {

// The shapes of what follows a command word: kNone takes no further word, kNumber and kPath take
// one, and kNumberAndText takes two. parseScriptLine derives the expected word count from this.
enum class Argument { kNone, kNumber, kNumberAndText, kPath };

// The commands by their word, with their arguments and the range of their number.
struct CommandRow {
    std::string_view word;
    CommandKind kind;
    Argument argument;
    // Inclusive bounds that readNumber checks; rows without a number leave both at 0.
    int min = 0;
    int max = 0;
};

// Words are matched exactly and case-sensitively, so "Dump" and "dumps" are unknown commands.
constexpr std::array kCommandRows{
    CommandRow{"class", CommandKind::kClass, Argument::kNumber, 1, 12},
    CommandRow{"id", CommandKind::kId, Argument::kNumber, 1, 10},
    CommandRow{"feed", CommandKind::kFeed, Argument::kNumberAndText, 1, 11},
    CommandRow{"store", CommandKind::kStore, Argument::kNone},
    CommandRow{"every", CommandKind::kEvery, Argument::kNone},
    CommandRow{"cell", CommandKind::kCell, Argument::kNumber, 0, 27},
    CommandRow{"use", CommandKind::kUse, Argument::kNone},
    CommandRow{"undo", CommandKind::kUndo, Argument::kNone},
    CommandRow{"reset", CommandKind::kReset, Argument::kNone},
    CommandRow{"save", CommandKind::kSave, Argument::kPath},
    CommandRow{"save-cancel", CommandKind::kSaveCancel, Argument::kNone},
    CommandRow{"open", CommandKind::kOpen, Argument::kPath},
    CommandRow{"open-cancel", CommandKind::kOpenCancel, Argument::kNone},
    CommandRow{"dump", CommandKind::kDump, Argument::kNone},
    CommandRow{"page", CommandKind::kPage, Argument::kNone},
};

// Counted in UTF-8 characters, not bytes: "一二三" is nine bytes and passes, while "1000" and "一二三四"
// are four characters and fail.
constexpr std::size_t kMaxFeedTextCharacters = 3;

// Only the space character separates words. A tab stays inside a word, so "dump\tall" is one
// unknown word. Leading, repeated and trailing spaces never produce empty words.
std::vector<std::string_view> splitWords(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ') {
            ++i;
            continue;
        }
        const std::size_t end = line.find(' ', i);
        const std::size_t stop = end == std::string_view::npos ? line.size() : end;
        words.push_back(line.substr(i, stop - i));
        i = stop;
    }
    return words;
}

// A whole number in decimal digits only, within min..max.
bool readNumber(std::string_view word, int min, int max, int& value) {
    // At most nine digits keeps result * 10 within int, since 999999999 is below the int maximum.
    // Signs and dots then fail the digit test, so "+1", "-1" and "1.0" are refused.
    if (word.empty() || word.size() > 9) {
        return false;
    }
    int result = 0;
    for (const char c : word) {
        if (c < '0' || c > '9') {
            return false;
        }
        result = result * 10 + (c - '0');
    }
    if (result < min || result > max) {
        return false;
    }
    value = result;
    return true;
}

// Characters, not bytes: the count box holds at most three of them.
std::size_t utf8Characters(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) {
        // Counts every byte that is not a continuation byte (bit pattern 10xxxxxx), so each ASCII
        // byte and each lead byte counts once. Invalid sequences are not rejected.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++count;
        }
    }
    return count;
}

ScriptLine error(std::string what) {
    ScriptLine line;
    line.kind = ScriptLine::Kind::kError;
    line.error = std::move(what);
    return line;
}

std::string range(const CommandRow& row) {
    return std::to_string(row.min) + ".." + std::to_string(row.max);
}

}  // namespace

ScriptLine parseScriptLine(std::string_view line) {
    // The CR goes first, so "page\r" and a lone "\r" behave like "page" and "".
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    if (const std::size_t comment = line.find('#'); comment != std::string_view::npos) {
        line = line.substr(0, comment);
    }
    const std::vector<std::string_view> words = splitWords(line);
    if (words.empty()) {
        return {};
    }

    const CommandRow* row = nullptr;
    // The loop does not stop at a match; the words in the table are distinct, so at most one row
    // matches.
    for (const CommandRow& candidate : kCommandRows) {
        if (candidate.word == words[0]) {
            row = &candidate;
        }
    }
    if (row == nullptr) {
        return error("unknown command \"" + std::string(words[0]) + "\"");
    }
    const std::string name(row->word);

    // wanted includes the command word itself, so feed wants 3 words: "feed", K and TEXT.
    std::size_t wanted = 1;
    switch (row->argument) {
        case Argument::kNone:
            wanted = 1;
            break;
        case Argument::kNumber:
        case Argument::kPath:
            wanted = 2;
            break;
        case Argument::kNumberAndText:
            wanted = 3;
            break;
    }
    if (words.size() != wanted) {
        // Reports counts without the command word, e.g. "feed 1" gives "feed takes 2 argument(s),
        // not 1".
        return error(name + " takes " + std::to_string(wanted - 1) + " argument(s), not " +
                     std::to_string(words.size() - 1));
    }

    ScriptLine parsed;
    parsed.kind = ScriptLine::Kind::kCommand;
    parsed.command.kind = row->kind;
    switch (row->argument) {
        case Argument::kNone:
            break;
        case Argument::kNumber:
        case Argument::kNumberAndText:
            // readNumber writes number only on success, so a refused line leaves the default 0.
            if (!readNumber(words[1], row->min, row->max, parsed.command.number)) {
                return error(name + " needs a number " + range(*row) + ", not \"" +
                             std::string(words[1]) + "\"");
            }
            if (row->argument == Argument::kNumberAndText) {
                if (utf8Characters(words[2]) > kMaxFeedTextCharacters) {
                    return error("feed text \"" + std::string(words[2]) +
                                 "\" is longer than 3 characters");
                }
                // The feed text is kept as written and is not checked for digits: "abc" and "2.5"
                // pass.
                parsed.command.text = std::string(words[2]);
            }
            break;
        case Argument::kPath:
            // The path is taken as one word as written, so a path cannot contain a space.
            parsed.command.text = std::string(words[1]);
            break;
    }
    return parsed;
}

}  // namespace kelvane::scenario
