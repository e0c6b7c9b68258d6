#include "window/qt/log_box_writer.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QString>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "window/qt/gbk_text.h"
#include "window/qt/log_box_layout.h"
#include "window/qt/toolkit.h"

namespace kelvane {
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
        while (!cuts_.empty() && cuts_.back().byteOffset > common) {
            cuts_.pop_back();
        }
        const Cut from = cuts_.empty() ? Cut{0, 0} : cuts_.back();

        QTextDocument* document = box_.document();
        QTextCursor cursor(document);
        cursor.setPosition(document->findBlockByNumber(from.block).position());
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.insertText(fromGbkLines(feedLog.substr(from.byteOffset)) + fromGbkLines(summary));

        shownLogLength_ = feedLog.size();
        shownSummary_.assign(summary);
        recordCuts(feedLog, from.byteOffset, from.block);
        shownEpoch_ = epoch;
        shownAny_ = true;
    }
    // The newest lines in view. Most refreshes of a feed click change nothing here; moving a caret
    // that is already at the end, with the end in view, would only cost layout work.
    const QScrollBar* scroll = box_.verticalScrollBar();
    if (unchanged && box_.textCursor().atEnd() && scroll->value() == scroll->maximum()) {
        return;
    }
    toolkit::caretToEnd(box_);
}

void LogBoxWriter::recordCuts(std::string_view feedLog, std::size_t from, int block) {
    for (std::size_t k = from; k < feedLog.size(); ++k) {
        const char byte = feedLog[k];
        if (byte == '\n') {
            ++block;
            cuts_.push_back({k + 1, block});
        } else if (byte == '\r' && (k + 1 == feedLog.size() || feedLog[k + 1] != '\n')) {
            ++block;  // a lone CR breaks the line as well
        }
    }
}

}  // namespace kelvane
