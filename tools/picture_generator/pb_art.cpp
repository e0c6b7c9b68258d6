/*
 * Draws the numbered PB icons: a black picture whose origin is moved to its centre, a green
 * hexagon outline, and for every number above 1 an emblem clipped to the hexagon over a soft green
 * glow. Each emblem function draws in fixed coordinates around that centre, roughly within 22
 * units of it, and relies on drawPbIcon having translated and clipped the painter first. The
 * emblems are built from paint_kit's paths, gems, beads and shaded fills, and most run their fills
 * or strokes through the local rainbow helper to get many colours. Icon 1 gets the frame alone.
 */
#include "tools/picture_generator/pb_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>
#include <array>

#include "assets/pictures.h"
#include "tools/picture_generator/paint_kit.h"

namespace kelvane::art {
namespace {

// A rainbow running along a gradient, the many colours every PB emblem carries.
template <typename Gradient>
void rainbow(Gradient& gradient, double fromHue, double toHue, double saturation = 0.85) {
    // Five evenly spaced stops at 0, 0.25, 0.5, 0.75 and 1 with the hue interpolated linearly; a
    // falling range runs backwards, e.g. 250 to 170 gives hues 250, 230, 210, 190 and 170.
    for (int k = 0; k <= 4; ++k) {
        gradient.setColorAt(k / 4.0, hsv(fromHue + (toHue - fromHue) * k / 4.0, saturation, 1.0));
    }
}

// Four periods, each 8.5 wide, span x from -17 to 17; the quadratic control points sit 2.6 above
// and below y, so the curve itself rises and falls by only about half of that.
void waves(QPainter& p, qreal y, const QColor& colour) {
    QPainterPath wave;
    wave.moveTo(-17, y);
    for (int k = 0; k < 4; ++k) {
        const qreal x = -17 + k * 8.5;
        wave.quadTo(x + 2.1, y - 2.6, x + 4.25, y);
        wave.quadTo(x + 6.4, y + 2.6, x + 8.5, y);
    }
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(wave);
    p.restore();
}

// Sea serpent: a coiling body striped from sea green to violet, over the waves.
void drawSerpent(QPainter& p) {
    // The waves are drawn first so the serpent's body lies over them.
    waves(p, 13, hsv(200, 0.8, 0.9));
    QPainterPath body;
    body.moveTo(-15, 9);
    body.cubicTo(-16, -4, -3, -3, -3, 4);
    body.cubicTo(-3, 12, 12, 10, 10, -3);
    body.cubicTo(9, -10, 3, -13, 7, -15);
    QLinearGradient stripes(-16, 10, 10, -15);
    rainbow(stripes, 150, 300);
    // The body is an open path, so it is stroked with no brush: first a wide rainbow stroke, then
    // a thin translucent white one along the same line as a sheen.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(stripes), 4.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(body);
    p.setPen(QPen(QColor(255, 255, 255, 120), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(body);
    // Head with a crest.
    drawBead(p, QPointF(9, -15), 3.6, hsv(320, 0.8, 1.0));
    p.setPen(Qt::NoPen);
    p.setBrush(hsv(50, 0.9, 1.0));
    QPainterPath crest;
    crest.moveTo(6, -17);
    crest.lineTo(3, -21);
    crest.lineTo(9, -18.5);
    crest.lineTo(11, -22);
    crest.lineTo(12, -16);
    p.drawPath(crest);
    // The eye is painted last so it sits on top of the head bead.
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(10.2, -15.5), 0.9, 0.9);
}

// Dolphin: a leaping arc in blues and cyans, a sun above and the sea below.
void drawDolphin(QPainter& p) {
    // The sun is drawn first so the waves and the leaping body are painted over it.
    drawBead(p, QPointF(12, -13), 4, hsv(45, 0.9, 1.0));
    waves(p, 14, hsv(195, 0.7, 1.0));
    QPainterPath body;
    body.moveTo(-16, 8);
    body.cubicTo(-14, -8, 2, -15, 12, -2);
    body.lineTo(16, 0);  // snout
    body.lineTo(11, 1.5);
    body.cubicTo(2, -7, -9, -4, -12, 9);
    body.closeSubpath();
    QLinearGradient skin(-16, 8, 14, -6);
    // The hue falls from 250 at the tail end of the gradient to 170 towards the snout.
    rainbow(skin, 250, 170);
    p.setPen(QPen(QColor(220, 250, 255), 0.8));
    p.setBrush(skin);
    p.drawPath(body);
    QPainterPath fin;
    fin.moveTo(-4, -7.5);
    fin.quadTo(-6, -14, -1, -15);
    fin.quadTo(-2, -11, 1, -8.5);
    p.setBrush(hsv(215, 0.8, 0.9));
    p.drawPath(fin);
    QPainterPath tail;
    tail.moveTo(-14, 8);
    tail.lineTo(-19, 11);
    tail.lineTo(-15, 12);
    tail.lineTo(-11, 10);
    tail.lineTo(-10, 14);
    tail.closeSubpath();
    p.setBrush(hsv(265, 0.7, 0.95));
    p.drawPath(tail);
    // The pen is cleared so the eye is a plain dot without the pale outline used for the body, fin
    // and tail.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(8.5, -3.5), 0.9, 0.9);
}

// Goddess: a figure with spread wings under a golden halo.
void drawGoddess(QPainter& p) {
    // The halo is drawn first, behind the wings and the figure, and fades to full transparency at
    // its radius.
    QRadialGradient halo(QPointF(0, -9), 10);
    halo.setColorAt(0.0, QColor(255, 250, 200, 230));
    halo.setColorAt(0.7, QColor(255, 200, 60, 140));
    halo.setColorAt(1.0, QColor(255, 160, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(QPointF(0, -9), 10, 10);
    // side is -1 or 1, mirroring each wing and its gradient across the vertical axis.
    for (int side : {-1, 1}) {
        QPainterPath wing;
        wing.moveTo(side * 2, -2);
        wing.cubicTo(side * 10, -12, side * 18, -10, side * 20, -14);
        wing.cubicTo(side * 18, -4, side * 14, 4, side * 3, 4);
        wing.closeSubpath();
        QLinearGradient feathers(side * 2, 0, side * 20, -12);
        rainbow(feathers, 180, 280, 0.6);
        p.setPen(QPen(QColor(235, 245, 255), 0.6));
        p.setBrush(feathers);
        p.drawPath(wing);
    }
    QPainterPath gown;
    gown.moveTo(0, -4);
    gown.cubicTo(4, 0, 6, 10, 10, 16);
    gown.lineTo(-10, 16);
    gown.cubicTo(-6, 10, -4, 0, 0, -4);
    QLinearGradient silk(0, -4, 0, 16);
    rainbow(silk, 330, 260, 0.7);
    p.setPen(QPen(QColor(255, 220, 240), 0.6));
    p.setBrush(silk);
    p.drawPath(gown);
    // The head bead shares the halo's centre, and the golden ring drawn next circles it at radius
    // 6.5.
    drawBead(p, QPointF(0, -9), 3.6, QColor(255, 210, 170));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 215, 80), 1.1));
    p.drawEllipse(QPointF(0, -9), 6.5, 6.5);
}

// Horned deer: a head crowned by branching antlers that shade from gold to green.
void drawDeer(QPainter& p) {
    // One path with a separate subpath per stroke: a main beam and three tines on each side,
    // stroked only, since the brush is cleared before drawing.
    QPainterPath antlers;
    for (int side : {-1, 1}) {
        antlers.moveTo(side * 4, -5);
        antlers.cubicTo(side * 8, -10, side * 12, -14, side * 13, -20);
        antlers.moveTo(side * 9, -11);
        antlers.lineTo(side * 17, -13);
        antlers.moveTo(side * 11.5, -15);
        antlers.lineTo(side * 18, -20);
        antlers.moveTo(side * 6.5, -8);
        antlers.lineTo(side * 7, -17);
    }
    QLinearGradient horn(0, -4, 0, -21);
    rainbow(horn, 40, 160);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(horn), 2.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(antlers);
    QPainterPath head;
    head.moveTo(-7, -6);
    head.cubicTo(-3, -8, 3, -8, 7, -6);
    head.cubicTo(6, 2, 3, 12, 0, 15);
    head.cubicTo(-3, 12, -6, 2, -7, -6);
    QLinearGradient fur(0, -7, 0, 15);
    fur.setColorAt(0.0, hsv(25, 0.8, 0.95));
    fur.setColorAt(0.6, hsv(10, 0.85, 0.8));
    fur.setColorAt(1.0, hsv(350, 0.7, 0.6));
    p.setPen(QPen(hsv(35, 0.5, 1.0), 0.7));
    p.setBrush(fur);
    p.drawPath(head);
    for (int side : {-1, 1}) {
        QPainterPath ear;
        ear.moveTo(side * 6, -5);
        ear.quadTo(side * 13, -6, side * 15, -2);
        ear.quadTo(side * 10, 0, side * 6, -2);
        p.setBrush(hsv(20, 0.7, 0.85));
        p.drawPath(ear);
        // The eye beads are drawn inside the same loop as the ears, one per side.
        drawBead(p, QPointF(side * 3, -1), 1.5, hsv(190, 0.9, 1.0));
    }
    drawBead(p, QPointF(0, 13), 1.8, QColor(60, 30, 30));
    // A four-sided polygon with its first corner straight up is a diamond, set on the brow as a
    // gem.
    drawGem(p, polygonPath(4, 3.2), QPointF(0, -3.5), 3, hsv(275, 0.8, 1.0));
}

// Idol: a carved mask under a fan of coloured feathers.
void drawIdol(QPainter& p) {
    // Seven feathers fanned from -60 to 60 degrees in 20-degree steps, with hues 0, 50, ..., 300;
    // the baseY and tipY passed to drawShaded match the petal's inner and outer radii, so each
    // feather shades from base to tip.
    for (int k = 0; k < 7; ++k) {
        p.save();
        p.rotate(-60 + 20 * k);
        QPainterPath feather = petalPath(PetalShape::kAlmond, 6, 21, 3.2);
        drawShaded(p, feather, -6, -21, hsv(k * 50.0, 0.85, 1.0));
        p.restore();
    }
    QPainterPath face;
    face.addRoundedRect(QRectF(-8, -8, 16, 22), 3, 3);
    QLinearGradient stone(0, -8, 0, 14);
    stone.setColorAt(0.0, hsv(45, 0.8, 1.0));
    stone.setColorAt(0.5, hsv(25, 0.9, 0.9));
    stone.setColorAt(1.0, hsv(5, 0.9, 0.65));
    p.setPen(QPen(hsv(50, 0.4, 1.0), 0.7));
    p.setBrush(stone);
    p.drawPath(face);
    p.setPen(Qt::NoPen);
    p.setBrush(hsv(180, 0.9, 1.0));
    // The two eye triangles mirror each other across the vertical axis.
    p.drawPolygon(QPolygonF({QPointF(-6, -2), QPointF(-1.5, -3), QPointF(-2.5, 1)}));
    p.drawPolygon(QPolygonF({QPointF(6, -2), QPointF(1.5, -3), QPointF(2.5, 1)}));
    p.setBrush(hsv(120, 0.8, 0.85));
    p.drawRect(QRectF(-4.5, 7, 9, 2.6));
    p.setBrush(hsv(280, 0.6, 1.0));
    p.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(1.6, 5), QPointF(-1.6, 5)}));
}

// Twins: two interlocked halves, warm and cold, each holding the other's colour.
void drawTwins(QPainter& p) {
    // Each half is drawn rotated, by -30 and then by 150 degrees, so the second is the first
    // turned half a turn. The half is the large left semicircle followed by two half-size arcs
    // that form its curved inner edge. Its bead takes the other half's first hue plus 20, so the
    // warm half gets 220 and the cold half 30.
    const std::array<std::pair<double, double>, 2> kHues{{{10, 55}, {200, 265}}};
    for (int k = 0; k < 2; ++k) {
        p.save();
        p.rotate(180.0 * k - 30);
        QPainterPath half;
        half.moveTo(0, -17);
        half.arcTo(QRectF(-17, -17, 34, 34), 90, 180);
        half.arcTo(QRectF(-8.5, 0, 17, 17), 270, -180);
        half.arcTo(QRectF(-8.5, -17, 17, 17), 270, 180);
        QLinearGradient shade(0, -17, -8, 17);
        rainbow(shade, kHues[k].first, kHues[k].second);
        p.setPen(QPen(QColor(255, 255, 255, 150), 0.7));
        p.setBrush(shade);
        p.drawPath(half);
        drawBead(p, QPointF(0, -8.5), 2.6, hsv(kHues[1 - k].first + 20, 0.85, 1.0));
        p.restore();
    }
}

}  // namespace

// Returns a null image outside 1..kPbIconCount. After the translation all drawing is in
// coordinates centred on the picture.
QImage drawPbIcon(int number) {
    if (number < 1 || number > kPbIconCount) {
        return {};
    }
    QImage image(kPbIconWidth, kPbIconHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(kPbIconWidth / 2.0, kPbIconHeight / 2.0);
    // With corners at 90 degrees plus multiples of 60 the hexagon has flat top and bottom edges;
    // at radius 26 it frames the emblems drawn around the origin.
    const QPainterPath frame = polygonPath(6, 26, 90);
    // Icon 1 skips the glow and emblem and shows only the frame.
    if (number > 1) {
        p.save();
        // The clip is set inside save() and restore(), so the frame stroked after restore() is not
        // clipped and keeps the half of its line outside the hexagon.
        p.setClipPath(frame);
        drawGlow(p, {0, 0}, 24, QColor(40, 120, 60, 120));
        switch (number) {
            case 2:
                drawSerpent(p);
                break;
            case 3:
                drawDolphin(p);
                break;
            case 4:
                drawGoddess(p);
                break;
            case 5:
                drawDeer(p);
                break;
            case 6:
                drawIdol(p);
                break;
            // Number 7 and every higher number allowed by the range check get the twins.
            default:
                drawTwins(p);
                break;
        }
        p.restore();
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 240, 50), 1.0));
    p.drawPath(frame);
    // The painter is ended before the image is returned, so all drawing has finished.
    p.end();
    return image;
}

}  // namespace kelvane::art
