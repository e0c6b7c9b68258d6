#include "window/qt/count_box.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QResizeEvent>
#include <QString>
#include <QToolButton>
#include <algorithm>
#include <cstdint>
#include <string>

#include "window/count_text.h"

namespace kelvane {

CountBox::CountBox(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(kMaxLength);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Typing may leave the box empty for a moment; the change handler turns that into "1".
    setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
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
