#include "window/count_box.h"

#include <QEvent>
#include <QKeyEvent>
#include <QRect>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QResizeEvent>
#include <QString>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>
#include <cstdint>
#include <string>

#include "planner/count_text.h"

namespace kelvane {

namespace {

// QLineEdit keeps this much room between its frame and the text on either side.
constexpr int kLineEditSideMargin = 2;

// The wheel's turn for one notch, in eighths of a degree.
constexpr int kWheelNotch = 120;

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

void CountBox::stepBy(int steps) {
    const std::string content = text().toStdString();
    const std::int64_t current = truncateCount(countTextValue(content));
    const std::int64_t next = std::clamp<std::int64_t>(current + steps, kMinCount, kMaxCount);
    const QString stepped = QString::number(next);
    if (stepped != text()) {
        setText(stepped);
    }
}

void CountBox::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Up:
            stepBy(1);
            event->accept();
            return;
        case Qt::Key_Down:
            stepBy(-1);
            event->accept();
            return;
        default:
            QLineEdit::keyPressEvent(event);
    }
}

void CountBox::wheelEvent(QWheelEvent* event) {
    if (!hasFocus()) {
        // Passed on to the panel behind the box, which scrolls nothing.
        event->ignore();
        return;
    }
    // Away from the user steps up. A smooth wheel turns in parts of a notch; a step is taken for
    // each whole notch they add up to.
    wheelTurn_ += event->angleDelta().y();
    const int steps = wheelTurn_ / kWheelNotch;
    wheelTurn_ -= steps * kWheelNotch;
    if (steps != 0) {
        stepBy(steps);
    }
    event->accept();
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

CountSpinner::CountSpinner(CountBox& box, QWidget* parent)
    : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
    // The spinner is worked with the mouse only: Tab goes from the count box to the feed button.
    setFocusPolicy(Qt::NoFocus);
    for (QToolButton* button : {up_, down_}) {
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoRepeat(true);
    }
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    connect(up_, &QToolButton::clicked, &box, [&box] { box.stepBy(1); });
    connect(down_, &QToolButton::clicked, &box, [&box] { box.stepBy(-1); });
}

void CountSpinner::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
}

}  // namespace kelvane
