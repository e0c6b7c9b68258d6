/*
 * Checks parseScriptLine on every command with valid arguments, on blank and comment lines, and on
 * lines it must refuse. It then checks that the scenario output functions turn GBK text back into
 * UTF-8 and escape backslash, CR and LF.
 */
#include "tests/scenarios/scenario_script.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "rules/gbk.h"
#include "tests/scenarios/scenario_output.h"

namespace kelvane::scenario {
namespace {

using Kind = ScriptLine::Kind;

// Commands without a number or text expect 0 and "", the default values of Command.
TEST(ScenarioScript, ReadsEveryCommandWithItsArguments) {
    struct Case {
        const char* line;
        CommandKind kind;
        int number;
        const char* text;
    };
    const Case cases[] = {
        {"class 1", CommandKind::kClass, 1, ""},
        {"class 12", CommandKind::kClass, 12, ""},
        {"id 10", CommandKind::kId, 10, ""},
        {"feed 1 14", CommandKind::kFeed, 1, "14"},
        {"feed 11 100", CommandKind::kFeed, 11, "100"},
        {"feed 2 2.5", CommandKind::kFeed, 2, "2.5"},
        {"feed 3 abc", CommandKind::kFeed, 3, "abc"},
        {"feed 3 一二三", CommandKind::kFeed, 3, "一二三"},
        {"store", CommandKind::kStore, 0, ""},
        {"every", CommandKind::kEvery, 0, ""},
        {"cell 0", CommandKind::kCell, 0, ""},
        {"cell 27", CommandKind::kCell, 27, ""},
        {"use", CommandKind::kUse, 0, ""},
        {"undo", CommandKind::kUndo, 0, ""},
        {"reset", CommandKind::kReset, 0, ""},
        {"save plans/a.mag", CommandKind::kSave, 0, "plans/a.mag"},
        {"save-cancel", CommandKind::kSaveCancel, 0, ""},
        {"open a.mag", CommandKind::kOpen, 0, "a.mag"},
        {"open-cancel", CommandKind::kOpenCancel, 0, ""},
        {"dump", CommandKind::kDump, 0, ""},
        {"page", CommandKind::kPage, 0, ""},
        // Repeated spaces, a comment after the command, a CR before the line break.
        {"  feed   4    7   ", CommandKind::kFeed, 4, "7"},
        {"dump # all 31 lines", CommandKind::kDump, 0, ""},
        {"undo#again", CommandKind::kUndo, 0, ""},
        {"page\r", CommandKind::kPage, 0, ""},
    };
    // SCOPED_TRACE names the failing line. ASSERT_EQ ends the test at the first line not read as a
    // command and prints its error, because the field checks would mean nothing then.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const ScriptLine parsed = parseScriptLine(c.line);
        ASSERT_EQ(parsed.kind, Kind::kCommand) << parsed.error;
        EXPECT_EQ(parsed.command.kind, c.kind);
        EXPECT_EQ(parsed.command.number, c.number);
        EXPECT_EQ(parsed.command.text, c.text);
    }
}

TEST(ScenarioScript, SkipsBlankAndCommentLines) {
    // "\r" becomes empty once its CR is dropped, and "#dump" is a comment even with no space after
    // the "#".
    for (const char* line : {"", "   ", "# a comment", "   # indented comment", "\r", "#dump"}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(parseScriptLine(line).kind, Kind::kNothing);
    }
}

TEST(ScenarioScript, RefusesWhatIsNotACommand) {
    // Covers wrong argument counts, numbers just outside each range (feed 0 and 12, class 0 and
    // 13, id 0 and 11, cell 28), signs and decimals, feed text of four characters, wrong case, a
    // tab as separator, and arguments given to commands that take none.
    const char* const lines[] = {
        "feed",       "feed 1",   "feed 0 5",      "feed 12 5",       "feed 1 1000",
        "feed 1 2 3", "feed x 5", "class 0",       "class 13",        "class",
        "class 1 2",  "class +1", "class -1",      "class 1.0",       "id 11",
        "id 0",       "cell 28",  "cell -1",       "store now",       "save",
        "save a b",   "open",     "Dump",          "dumps",           "frobnicate",
        "dump\tall",  "undo 1",   "save-cancel x", "feed 1 一二三四",
    };
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        const ScriptLine parsed = parseScriptLine(line);
        // Only a non-empty reason is required; its wording is not checked.
        EXPECT_EQ(parsed.kind, Kind::kError);
        EXPECT_FALSE(parsed.error.empty());
    }
}

TEST(ScenarioOutput, EscapesBackslashCrAndLfAndConvertsToUtf8) {
    EXPECT_EQ(outputValue(""), "");
    // The input is made GBK first, so the expected result shows both the conversion back to UTF-8
    // and CR LF turned into the four characters \r\n.
    EXPECT_EQ(outputValue(utf8ToGbk("-> HUmar(VIRIDIA)\r\n   小HP回复液×14")),
              "-> HUmar(VIRIDIA)\\r\\n   小HP回复液×14");
    EXPECT_EQ(outputValue("a\\b"), "a\\\\b");
    // The backslash is doubled, so a literal backslash-r in the text stays distinguishable from an
    // escaped CR.
    EXPECT_EQ(outputValue("\\r"), "\\\\r");  // a backslash and an r stay apart from CR
    EXPECT_EQ(outputValue("\n\r"), "\\n\\r");
    EXPECT_EQ(outputValue(utf8ToGbk("请选择玛古细胞　　")), "请选择玛古细胞　　");

    // Each printer writes one key=value line; an empty page still prints "page=".
    std::ostringstream out;
    printMessage(out, utf8ToGbk("无法使用　　\r\n\r\n使用条件: 玛古 Mag　　"));
    printProposedName(out, "OPA OPA_Lv120");
    printPage(out, "");
    EXPECT_EQ(out.str(),
              "message=无法使用　　\\r\\n\\r\\n使用条件: 玛古 Mag　　\n"
              "proposed=OPA OPA_Lv120\n"
              "page=\n");
}

}  // namespace
}  // namespace kelvane::scenario
