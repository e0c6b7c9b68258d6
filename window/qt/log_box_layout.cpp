#include "window/qt/log_box_layout.h"

#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPointF>
#include <QRectF>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <QtMath>
#include <algorithm>
#include <climits>

namespace kelvane {
namespace {

// The arrow drawn for a line or paragraph separator when the text option asks to show them.
constexpr char16_t kSeparatorArrow = 0x21B5;

// What the plain-text layout asks for when it repaints everything.
const QRectF kEverything(0., 0., 1000000000., 1000000000.);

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

    qreal height = 0;
    lines->beginLayout();
    for (QTextLine line = lines->createLine(); line.isValid(); line = lines->createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(available);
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
