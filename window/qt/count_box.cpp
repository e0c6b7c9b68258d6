#include "window/qt/count_box.h"

#include <QEvent>
#include <QRect>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QResizeEvent>
#include <QString>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>
#include <algorithm>
#include <cstdint>
#include <string>

#include "window/count_text.h"

namespace kelvane {

namespace {

// QLineEdit keeps this much room between its frame and the text on either side.
constexpr int kLineEditSideMargin = 2;

}  // namespace

CountBox::CountBox(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(kMaxLength);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Typing may leave the box empty for a moment; the change handler turns that into "1".
    setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
    fitTextArea();
}

void CountBox::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    fitTextArea();
}

void CountBox::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        fitTextArea();
    }
}

// The box is 20 pixels high and 25 wide, as designed, and the design font's line is taller than
// the room QLineEdit leaves inside its frame: the line would sit a pixel low, and "100" with the
// caret after it would scroll against the left border. The text area is widened into the right
// margin, where the caret then stands, and stretched to the top of the box; ending it one pixel
// above the bottom makes QLineEdit centre the line exactly where a label of the box's height does.
void CountBox::fitTextArea() {
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const int top = -contents.top();
    const int bottom = (contents.bottom() + 1) - (height() - 1);
    setTextMargins(0, top, -kLineEditSideMargin, bottom);
}

CountSpinner::CountSpinner(QLineEdit& box, QWidget* parent)
    : QWidget(parent), box_(box), up_(new QToolButton(this)), down_(new QToolButton(this)) {
    // The spinner is worked with the mouse only: Tab goes from the count box to the feed button.
    setFocusPolicy(Qt::NoFocus);
    for (QToolButton* button : {up_, down_}) {
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoRepeat(true);
    }
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    connect(up_, &QToolButton::clicked, this, [this] { stepBy(1); });
    connect(down_, &QToolButton::clicked, this, [this] { stepBy(-1); });
}

void CountSpinner::stepBy(int steps) {
    const std::string content = box_.text().toStdString();
    const std::int64_t current = truncateCount(countTextValue(content));
    const std::int64_t next = std::clamp<std::int64_t>(current + steps, kMinCount, kMaxCount);
    const QString text = QString::number(next);
    if (text != box_.text()) {
        box_.setText(text);
    }
}

void CountSpinner::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
}

}  // namespace kelvane
