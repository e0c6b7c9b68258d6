#include "window/overstruck_label.h"

#include <QPainter>
#include <QRect>
#include <QStyle>

namespace kelvane {

OverstruckLabel::OverstruckLabel(QWidget* parent) : QLabel(parent) {}

void OverstruckLabel::paintEvent(QPaintEvent*) {
    // As QLabel draws plain text, with no margin or indent of its own.
    QPainter painter(this);
    drawFrame(&painter);
    const QRect area = contentsRect();
    const int alignment = QStyle::visualAlignment(layoutDirection(), this->alignment());
    for (const int shift : {0, kOverstrike}) {
        style()->drawItemText(&painter, area.translated(shift, 0), alignment, palette(),
                              isEnabled(), text(), foregroundRole());
    }
}

}  // namespace kelvane
