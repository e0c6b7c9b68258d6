/*
 * Paints one image in one of three looks. The framed looks first fill the whole widget in the
 * palette's dark colour and then black everything inside that one-pixel border. The picture is
 * then either stretched over the inner area or drawn at its own size, centred there. setPicture
 * stores the image and asks for a repaint.
 */
#include "window/picture_box.h"

#include <QColor>
#include <QPaintEvent>
#include <QPainter>
#include <QRect>

namespace kelvane {

PictureBox::PictureBox(Look look, QWidget* parent) : QWidget(parent), look_(look) {}

void PictureBox::setPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool framed = look_ != Look::kPlainCentered;
    // The border takes the outermost pixel; the picture goes inside it.
    const QRect inner = framed ? rect().adjusted(1, 1, -1, -1) : rect();
    if (framed) {
        painter.fillRect(rect(), palette().color(QPalette::Dark));
        painter.fillRect(inner, Qt::black);
    }
    if (!picture_.isNull()) {
        if (look_ == Look::kFramedScaled) {
            painter.drawImage(inner, picture_);
        } else {
            QRect target(QPoint(0, 0), picture_.size());
            target.moveCenter(inner.center());
            // A picture larger than the inner area is cut at the border rather than drawn over it;
            // for example, a 40x30 picture in a 102x82 box lands with its top-left at (31,26).
            painter.setClipRect(inner);
            painter.drawImage(target.topLeft(), picture_);
        }
    }
}

}  // namespace kelvane
