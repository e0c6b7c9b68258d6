#pragma once

#include <QPlainTextDocumentLayout>

class QPlainTextEdit;
class QRectF;
class QTextBlock;
class QTextDocument;

namespace kelvane {

// The document layout of the feeding-log box: the plain-text layout of a box that wraps its lines
// at its width, with each block laid out here, line for line as the plain-text layout does it.
//
// Why: the plain-text layout keeps track of its widest block, and when that block is laid out again
// narrower (the time line of the summary, say) it measures every block of the document to find
// the next widest, and makes a text layout for each on the way. On a log of a million lines that
// is tens of milliseconds and hundreds of megabytes for one refresh. In a box that wraps at its
// width no line is ever wider than the box, so the widest line decides nothing that is shown, and
// this layout does not track it.
class LogBoxLayout final : public QPlainTextDocumentLayout {
  public:
    explicit LogBoxLayout(QTextDocument* document);

    QRectF blockBoundingRect(const QTextBlock& block) const override;

  protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;

  private:
    void layOut(const QTextBlock& block) const;

    int blockCount_ = 1;  // the block count the plain-text layout last saw
};

// Gives the box a new, empty document laid out by LogBoxLayout, with the box's font.
void useLogBoxLayout(QPlainTextEdit& box);

}  // namespace kelvane
