/*
 * Checks that LogBoxWriter keeps a QPlainTextEdit showing exactly a GBK log followed by its
 * summary, decoded as fromGbkLines decodes it, with the caret after the last character. Each test
 * feeds the writer a sequence of logs tagged with an epoch number: the number stays the same while
 * one plan grows or is undone, and rises for a new epoch, an open or a reset. The fixture's show
 * helper writes and then checks the whole box, so a step passes only if nothing from earlier steps
 * survives. Later tests also spy on contentsChange to check where rewriting starts.
 */
#include "window/log_box_writer.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "rules/gbk.h"
#include "window/gbk_text.h"

namespace kelvane {
namespace {

// The summary opens with its own CR LF, so it always starts a new line after the log; every step
// appends it unchanged.
const std::string kSummary = "\r\n------------------------\r\n0 h\r\n0 m";

class LogBoxWriterTest : public ::testing::Test {
  protected:
    // Checking the full text after each write makes a stale fragment from an earlier step fail at
    // that step rather than at the end.
    void show(const std::string& log, const std::string& summary, std::uint64_t epoch) {
        writer.show(log, summary, epoch);
        ASSERT_EQ(box.toPlainText(), fromGbkLines(log + summary))
            << "log \"" << gbkToUtf8(log) << "\" epoch " << epoch;
        EXPECT_TRUE(box.textCursor().atEnd());
    }

    QPlainTextEdit box;
    // Declared after box, so by member initialisation order the box already exists when the writer
    // is constructed with it.
    LogBoxWriter writer{box};
};

struct Step {
    const char* name;
    std::string log;  // GBK
    std::string summary;
    std::uint64_t epoch;
};

TEST_F(LogBoxWriterTest, ShowsExactlyTheLogAndSummaryThroughGrowthUndoOpenAndReset) {
    const std::string start = "-> HUmar(VIRIDIA)";
    const std::string fed = start + "\r\n" + utf8ToGbk("   小HP回复液×14");
    const std::string evolved = fed + "\r\n" + utf8ToGbk("=> Varuna ②(海蛇)");
    // Steps run in order on one box. In "a lone CR at the end joins an LF", the log ending "c\r"
    // showed a break after c, and the next log turns that CR into half of a CR LF, so the box must
    // still show one break, not two.
    const std::vector<Step> steps{
        {"start", start, kSummary, 0},
        {"item line", fed, kSummary, 0},
        {"form line", evolved, kSummary, 0},
        {"third PB ends the line before it", evolved + utf8ToGbk("(女神)"), kSummary, 0},
        {"summary alone changes", evolved + utf8ToGbk("(女神)"), "\r\n--\r\n1 h\r\n5 m", 0},
        {"undo takes the third PB away", evolved, kSummary, 0},
        {"undo takes the form line away", fed, kSummary, 0},
        {"and the log grows again", evolved, kSummary, 0},
        {"undo shortens the log in a new epoch", fed, kSummary, 1},
        {"open brings another log", "-> FOmar(ORAN)\r\n" + utf8ToGbk("   月之粉×3"), kSummary, 2},
        {"reset", start, kSummary, 3},
        {"an empty log shows the summary alone", "", kSummary, 4},
        {"lone CR and LF break lines too", "a\rb\nc\r", kSummary, 5},
        {"a lone CR at the end joins an LF", "a\rb\nc\r\nd", kSummary, 5},
        {"a cut-short double-byte character", "x\r\n\x81", kSummary, 6},
        {"and its line goes on", "x\r\n\x81\r\ny", kSummary, 6},
        {"same epoch, same log", "x\r\n\x81\r\ny", kSummary, 6},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        show(step.log, step.summary, step.epoch);
    }
}

TEST_F(LogBoxWriterTest, GrowingOrUndoneLogRewritesOnlyFromTheLineThatChanged) {
    std::string log = "-> HUmar(VIRIDIA)";
    for (int line = 0; line < 50; ++line) {
        log += "\r\n   line " + std::to_string(line);
    }
    show(log, kSummary, 7);
    const int lastLineStart = box.document()->findBlockByNumber(50).position();

    QSignalSpy changes(box.document(), &QTextDocument::contentsChange);
    show(log + "\r\n=> next", kSummary, 7);
    ASSERT_FALSE(changes.isEmpty());
    for (const QList<QVariant>& change : changes) {
        // contentsChange's first argument is the position where a change begins; none may begin
        // before the last line, so earlier lines are left untouched.
        EXPECT_GE(change.at(0).toInt(), lastLineStart);
    }

    changes.clear();
    show(log + "\r\n=> next", kSummary, 7);
    // Same log, summary and epoch as the previous call.
    EXPECT_TRUE(changes.isEmpty()) << "nothing changed, so nothing is written";

    // Undo in the same epoch: only from the line it cut back to.
    const int cutLineStart = box.document()->findBlockByNumber(40).position();
    show(log.substr(0, log.find("\r\n   line 40")), kSummary, 7);
    ASSERT_FALSE(changes.isEmpty());
    for (const QList<QVariant>& change : changes) {
        EXPECT_GE(change.at(0).toInt(), cutLineStart);
    }
}

TEST_F(LogBoxWriterTest, ALongLineStaysAsItIsWhileLinesAreAddedAfterItAndUndone) {
    const std::string line(5000, 'x');
    const std::string fed = line + "\r\n   fed";
    show(line, kSummary, 8);
    // The 5000-character line is block 0; every later change must start after it, so it is never
    // rewritten.
    const int afterLine = box.document()->findBlockByNumber(1).position();

    QSignalSpy changes(box.document(), &QTextDocument::contentsChange);
    const std::vector<Step> steps{
        {"a feeding adds a line", fed, kSummary, 8},
        {"the summary alone changes", fed, "\r\n--\r\n1 h\r\n1 m", 8},
        {"undo back to the one line", line, kSummary, 8},
        {"the summary alone changes again", line, "\r\n--\r\n2 h\r\n2 m", 8},
        {"a line after a lone LF", line + "\nfed", kSummary, 8},
        {"and undo", line, kSummary, 8},
        {"a lone CR", line + "\r", kSummary, 8},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        changes.clear();
        show(step.log, step.summary, step.epoch);
        ASSERT_FALSE(changes.isEmpty());
        for (const QList<QVariant>& change : changes) {
            EXPECT_GE(change.at(0).toInt(), afterLine);
        }
    }
}

// Each step draws an action from 0 to 9: 0 to 5 append a piece, 6 cuts the log in the same epoch,
// 7 and 8 cut it in a new epoch, 9 replaces it. The lone CR, lone LF and double-byte pieces let
// cuts land between CR and LF or inside a character. The fixed seed makes every run repeat the
// same history.
TEST_F(LogBoxWriterTest, RandomHistoriesOfAppendsAndReplacements) {
    std::mt19937 random(20240611);
    const std::vector<std::string> pieces{"\r\n-> x", "\r\n   ", utf8ToGbk("×"), "(PB)", "\r",
                                          "\n",       "7",       utf8ToGbk("②")};
    std::string log = "-> HUmar(VIRIDIA)";
    std::uint64_t epoch = 0;
    for (int step = 0; step < 400; ++step) {
        const int action = static_cast<int>(random() % 10);
        if (action < 6) {
            log += pieces[random() % pieces.size()];
        } else if (action < 7) {
            // random() % (size + 1) yields anything from 0 to the full length, so the log may
            // become empty or stay as it is.
            log.resize(random() % (log.size() + 1));  // undo: back to an earlier log
        } else if (action < 9) {
            log.resize(random() % (log.size() + 1));  // the same in a new epoch
            ++epoch;
        } else {
            log = "-> opened\r\n" + std::to_string(step);
            ++epoch;
        }
        // The summary cycles through three values, so some steps change only the log and others
        // change both.
        const std::string summary = "\r\n--\r\n" + std::to_string(step % 3);
        SCOPED_TRACE(step);
        show(log, summary, epoch);
    }
}

}  // namespace
}  // namespace kelvane
