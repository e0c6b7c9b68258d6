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

std::size_t LogBoxWriter::commonPrefix(std::string_view feedLog, std::uint64_t epoch) const {
    if (!shownAny_) {
        return 0;
    }
    // Within one epoch the log only grows, so what is shown is still its beginning.
    if (epoch == shownEpoch_ && feedLog.size() >= shownLog_.size()) {
        return shownLog_.size();
    }
    const std::size_t length = std::min(feedLog.size(), shownLog_.size());
    const auto [differs, unused] = std::mismatch(
        feedLog.begin(), feedLog.begin() + static_cast<std::ptrdiff_t>(length), shownLog_.begin());
    return static_cast<std::size_t>(differs - feedLog.begin());
}

void LogBoxWriter::show(std::string_view feedLog, std::string_view summary, std::uint64_t epoch) {
    const std::size_t common = commonPrefix(feedLog, epoch);
    const bool unchanged = shownAny_ && common == shownLog_.size() && common == feedLog.size() &&
                           summary == shownSummary_;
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

        shownLog_.resize(from.byteOffset);
        shownLog_.append(feedLog.substr(from.byteOffset));
        shownSummary_.assign(summary);
        recordCuts(from.byteOffset, from.block);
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

void LogBoxWriter::recordCuts(std::size_t from, int block) {
    for (std::size_t k = from; k < shownLog_.size(); ++k) {
        const char byte = shownLog_[k];
        if (byte == '\n') {
            ++block;
            cuts_.push_back({k + 1, block});
        } else if (byte == '\r' && (k + 1 == shownLog_.size() || shownLog_[k + 1] != '\n')) {
            ++block;  // a lone CR breaks the line as well
        }
    }
}

}  // namespace kelvane
