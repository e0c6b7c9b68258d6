#include "window/log_box_writer.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QString>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "window/gbk_text.h"
#include "window/log_box_layout.h"
#include "window/toolkit.h"

namespace kelvane {
namespace {

bool startsWithBreak(std::string_view text) {
    return !text.empty() && (text.front() == '\r' || text.front() == '\n');
}

}  // namespace

LogBoxWriter::LogBoxWriter(QPlainTextEdit& box) : box_(box) {
    useLogBoxLayout(box_);
    box_.document()->setUndoRedoEnabled(false);
}

void LogBoxWriter::show(std::string_view feedLog, std::string_view summary, std::uint64_t epoch) {
    const bool sameEpoch = shownAny_ && epoch == shownEpoch_;
    const std::size_t common = sameEpoch ? std::min(feedLog.size(), shownLogLength_) : 0;
    const bool unchanged =
        sameEpoch && feedLog.size() == shownLogLength_ && summary == shownSummary_;
    if (!unchanged) {
        // Whether the shown text breaks the line at `common`: with the summary after the shown
        // log, or with a line break of the shown log that goes now.
        bool shownBreaks = sameEpoch && common == shownLogLength_ && startsWithBreak(shownSummary_);
        int blockAfter = shownLastBlock_ + 1;
        while (!cuts_.empty() && cuts_.back().byteOffset > common) {
            if (cuts_.back().lineEnd == common) {
                shownBreaks = true;
                blockAfter = cuts_.back().block;
            }
            cuts_.pop_back();
        }
        Cut from = cuts_.empty() ? Cut{0, 0, 0} : cuts_.back();
        int fromBlock = from.block;
        // When the new text breaks the line at `common` as well, the box is cut after that break:
        // the line before it is left as it is, however long. A log that grows by a line, and an
        // undo back to the end of a line, rewrite only the lines after it. A CR there could join
        // an LF that follows it into one break, and is left to the cut before it.
        const bool newBreaks = common < feedLog.size() ? startsWithBreak(feedLog.substr(common))
                                                       : startsWithBreak(summary);
        const bool afterBreak =
            shownBreaks && newBreaks && common > 0 && feedLog[common - 1] != '\r';
        if (afterBreak) {
            from = Cut{common, common, blockAfter};
            fromBlock = blockAfter - 1;  // the block of the line that ends at `common`
        }

        QString text = fromGbkLines(feedLog.substr(from.byteOffset)) + fromGbkLines(summary);
        if (afterBreak) {
            text.remove(0, 1);  // the line break that the box shows already
        }
        QTextDocument* document = box_.document();
        QTextCursor cursor(document);
        cursor.setPosition(document->findBlockByNumber(from.block).position());
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.insertText(text);

        shownLogLength_ = feedLog.size();
        shownSummary_.assign(summary);
        shownLastBlock_ = recordCuts(feedLog, from.byteOffset, fromBlock);
        shownEpoch_ = epoch;
        shownAny_ = true;
    }
    // The newest lines in view. Most refreshes of a feed click change nothing here; moving a caret
    // that is already at the end, with the box still scrolled where that move left it, would only
    // cost layout work. (Where the box's height leaves room for part of a line, the caret's move
    // leaves the scroll bar a line short of its end, so its end is no sign of the caret in view.)
    const QScrollBar* scroll = box_.verticalScrollBar();
    if (unchanged && box_.textCursor().atEnd() && scroll->value() == scrolledToCaret_) {
        return;
    }
    toolkit::caretToEnd(box_);
    scrolledToCaret_ = scroll->value();
}

int LogBoxWriter::recordCuts(std::string_view feedLog, std::size_t from, int block) {
    for (std::size_t k = from; k < feedLog.size(); ++k) {
        const char byte = feedLog[k];
        if (byte == '\n') {
            ++block;
            const bool afterCr = k > from && feedLog[k - 1] == '\r';
            cuts_.push_back({afterCr ? k - 1 : k, k + 1, block});
        } else if (byte == '\r' && (k + 1 == feedLog.size() || feedLog[k + 1] != '\n')) {
            ++block;  // a lone CR breaks the line as well
        }
    }
    return block;
}

}  // namespace kelvane
