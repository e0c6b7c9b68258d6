#include "window/log_box_layout.h"

#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <QtMath>
#include <algorithm>
#include <climits>
#include <optional>

namespace kelvane {
namespace {

// The arrow drawn for a line or paragraph separator when the text option asks to show them.
constexpr char16_t kSeparatorArrow = 0x21B5;

// What the plain-text layout asks for when it repaints everything.
const QRectF kEverything(0., 0., 1000000000., 1000000000.);

// A block longer than this many characters keeps its shaped text (see layOut); a shorter one is
// shaped again quickly enough when it is painted.
constexpr int kKeptShapes = 4096;

// A word longer than this many characters is broken by lines laid out anywhere (see layOut); one
// this short is left to the words-first layout, which reads it whole at no great cost.
constexpr int kLongWord = 256;

// The places after which a line may end, by words (at a line-break opportunity or before a
// space), asked for in increasing order, so that the whole block is read about once.
class WordEnds {
  public:
    explicit WordEnds(const QString& text)
        : text_(text), breaks_(QTextBoundaryFinder::Line, text) {}

    // The first place after `from` where the word that starts at `from` ends.
    int after(int from) {
        if (nextBreak_ <= from) {
            breaks_.setPosition(from);
            nextBreak_ = breaks_.toNextBoundary();
            if (nextBreak_ < 0) {
                nextBreak_ = int(text_.size());
            }
        }
        if (nextSpace_ <= from) {
            nextSpace_ = from + 1;
            while (nextSpace_ < text_.size() && !text_.at(nextSpace_).isSpace()) {
                ++nextSpace_;
            }
        }
        return std::min(nextBreak_, nextSpace_);
    }

  private:
    const QString& text_;
    QTextBoundaryFinder breaks_;
    int nextBreak_ = -1;
    int nextSpace_ = -1;
};

}  // namespace

LogBoxLayout::LogBoxLayout(QTextDocument* document) : QPlainTextDocumentLayout(document) {}

QRectF LogBoxLayout::blockBoundingRect(const QTextBlock& block) const {
    // The plain-text layout measures only blocks that have lines; it finds them laid out here.
    if (block.isValid() && block.layout()->lineCount() == 0) {
        layOut(block);
    }
    return QPlainTextDocumentLayout::blockBoundingRect(block);
}

void LogBoxLayout::documentChanged(int from, int charsRemoved, int charsAdded) {
    QTextDocument* document = this->document();
    const QTextBlock first = document->findBlock(from);
    const QTextBlock last = document->findBlock(std::max(0, from + charsRemoved + charsAdded - 1));
    // A change inside one block: the plain-text layout would lay that block out at once, with its
    // widest-block bookkeeping; it is laid out here instead and repainted as that layout would.
    if (first == last && document->blockCount() == blockCount_ && first.isValid() &&
        first.length() > 0) {
        const qreal heightBefore = blockBoundingRect(first).height();
        layOut(first);
        if (blockBoundingRect(first).height() == heightBefore) {
            Q_EMIT updateBlock(first);
        } else {
            Q_EMIT update(kEverything.translated(0., -document->documentMargin()));
        }
        return;
    }
    // Any other change only clears the layouts of the blocks it touched.
    QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
    blockCount_ = document->blockCount();
}

void LogBoxLayout::layOut(const QTextBlock& block) const {
    QTextDocument* document = this->document();
    const qreal margin = document->documentMargin();
    const QTextOption option = document->defaultTextOption();
    QTextLayout* lines = block.layout();
    lines->setTextOption(option);
    // Qt frees a block's shaped text after each layout and shapes the whole block again for the
    // caret's place or a paint of a few of its lines: a long block keeps it.
    lines->setCacheEnabled(block.length() > kKeptShapes);

    int separatorWidth = 0;
    if (option.flags() & QTextOption::AddSpaceForLineAndParagraphSeparators) {
        separatorWidth =
            QFontMetrics(block.charFormat().font()).horizontalAdvance(QChar(kSeparatorArrow));
    }
    // The frame is as wide as the text width the box gave; no width yet means no wrapping.
    qreal available = frameBoundingRect(nullptr).width();
    if (available <= 0) {
        available = qreal(INT_MAX);
    }
    available -= 2 * margin + separatorWidth;

    // Lines that break at words, or anywhere when a word is wider than the line, are laid out by
    // Qt a word at a time; when the first word of a line does not fit, it lays the line out again
    // breaking anywhere. That first try reads the word to its end, however early the line ends: a
    // log line of a million characters without a space is read to its end on each of its forty
    // thousand lines, a minute and a half before the box shows. A line that starts in a long word
    // is laid out breaking anywhere at once, which ends where the words-first try would have
    // ended it; the word is then read once, not once per line. A line whose first word fits after
    // all (characters of no width) is laid out by words again.
    const QString text = block.text();
    std::optional<WordEnds> wordEnds;
    QTextOption anywhere = option;
    if (option.wrapMode() == QTextOption::WrapAtWordBoundaryOrAnywhere && text.size() > kLongWord &&
        available < qreal(INT_MAX / 256)) {
        wordEnds.emplace(text);
        anywhere.setWrapMode(QTextOption::WrapAnywhere);
    }

    qreal height = 0;
    lines->beginLayout();
    for (QTextLine line = lines->createLine(); line.isValid(); line = lines->createLine()) {
        line.setLeadingIncluded(true);
        const int from = line.textStart();
        const int wordEnd = wordEnds ? wordEnds->after(from) : from;
        if (wordEnd - from > kLongWord) {
            lines->setTextOption(anywhere);
            line.setLineWidth(available);
            lines->setTextOption(option);
            if (line.textStart() + line.textLength() >= wordEnd) {
                line.setNumColumns(INT_MAX, available);
            }
        } else {
            line.setLineWidth(available);
        }
        line.setPosition(QPointF(margin, height));
        height += line.height();
        if (line.leading() < 0) {
            height += qCeil(line.leading());
        }
    }
    lines->endLayout();

    const int lineCountBefore = document->lineCount();
    QTextBlock laidOut = block;
    laidOut.setLineCount(block.isVisible() ? lines->lineCount() : 0);
    if (document->lineCount() != lineCountBefore) {
        // The scroll bar follows the number of lines.
        Q_EMIT const_cast<LogBoxLayout*>(this)->documentSizeChanged(documentSize());
    }
}

void useLogBoxLayout(QPlainTextEdit& box) {
    auto* document = new QTextDocument(&box);
    auto* layout = new LogBoxLayout(document);
    layout->setPaintDevice(box.viewport());
    document->setDocumentLayout(layout);
    document->setDefaultFont(box.font());
    box.setDocument(document);
}

}  // namespace kelvane
