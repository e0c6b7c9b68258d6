/*
 * Implements the shared drawing helpers: an HSV colour builder, an FNV-1a name hash, path builders
 * for petals, polygons and stars, and painter routines for glows, gems, shaded fills, rings, beads
 * and neon lines. The path builders return shapes centred on the origin that point towards
 * negative y, so a caller places one by translating and rotating the painter before drawing it.
 * Each painter routine sets its own pen and brush between save() and restore(), so none of its
 * pen, brush or transform changes leak back into the caller's painter. The painter routines stroke
 * or fill in the painter's current coordinates; drawGem alone adds its own translation.
 */
#include "tools/picture_generator/paint_kit.h"

#include <QBrush>
#include <QLinearGradient>
#include <QPainter>
#include <QPen>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

namespace kelvane::art {

// fmod keeps the sign of its argument, so a negative hue needs 360 added to land in 0..360, e.g.
// -30 gives 330 and 725 gives 5. Saturation, value and alpha are clamped rather than wrapped, so
// 1.4 becomes 1.
QColor hsv(double hueDegrees, double saturation, double value, double alpha) {
    double hue = std::fmod(hueDegrees, 360.0);
    if (hue < 0) {
        hue += 360.0;
    }
    auto clamp01 = [](double v) { return v < 0 ? 0.0 : (v > 1 ? 1.0 : v); };
    return QColor::fromHsvF(static_cast<float>(hue / 360.0),
                            static_cast<float>(clamp01(saturation)),
                            static_cast<float>(clamp01(value)), static_cast<float>(clamp01(alpha)));
}

// FNV-1a: starts from the 32-bit offset basis, then for each byte XORs it in and multiplies by the
// FNV prime, with unsigned arithmetic wrapping modulo 2^32, so equal names always give equal
// hashes.
std::uint32_t nameHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (unsigned char byte : name) {
        hash ^= byte;
        hash *= 16777619u;
    }
    return hash;
}

// l is the petal's length; the base sits at y = -inner and the tip at y = -outer, so the petal
// points up. With inner 6 and outer 21 the base is at y -6, the tip at y -21 and l is 15. Most
// shapes are two mirrored curves meeting at the base; kBlade and kFlame start off the axis, are
// not mirrored, and are closed explicitly.
QPainterPath petalPath(PetalShape shape, qreal inner, qreal outer, qreal halfWidth) {
    const qreal l = outer - inner;
    const qreal w = halfWidth;
    const qreal b = -inner;  // y of the base
    const qreal t = -outer;  // y of the tip
    QPainterPath path;
    switch (shape) {
        case PetalShape::kAlmond:
            path.moveTo(0, b);
            // The control points at a quarter and three quarters of the length put the widest part
            // near the middle of the petal.
            path.cubicTo(w * 1.3, b - l * 0.25, w * 1.0, b - l * 0.75, 0, t);
            path.cubicTo(-w * 1.0, b - l * 0.75, -w * 1.3, b - l * 0.25, 0, b);
            break;
        case PetalShape::kLeaf:
            path.moveTo(0, b);
            path.cubicTo(w * 1.7, b - l * 0.1, w * 0.7, b - l * 0.8, 0, t);
            path.cubicTo(-w * 0.7, b - l * 0.8, -w * 1.7, b - l * 0.1, 0, b);
            break;
        case PetalShape::kTeardrop:
            path.moveTo(0, b);
            // The second control points lie beyond the tip (t - l * 0.05) and wide, so the bulge
            // sits at the tip end and the base stays narrow.
            path.cubicTo(w * 0.3, b - l * 0.35, w * 1.35, t - l * 0.05, 0, t);
            path.cubicTo(-w * 1.35, t - l * 0.05, -w * 0.3, b - l * 0.35, 0, b);
            break;
        case PetalShape::kBlade:
            path.moveTo(-w * 0.6, b);
            path.cubicTo(w * 0.6, b - l * 0.2, w * 1.6, b - l * 0.65, w * 0.9, t);
            path.cubicTo(w * 0.5, b - l * 0.6, -w * 0.1, b - l * 0.35, w * 0.6, b);
            path.closeSubpath();
            break;
        case PetalShape::kSpade:
            path.moveTo(0, b);
            // Four quadratic segments: the outline reaches its full halfWidth at 55% of the
            // length, giving shoulders before it narrows to the tip.
            path.quadTo(w * 0.4, b - l * 0.3, w, b - l * 0.55);
            path.quadTo(w * 0.35, b - l * 0.7, 0, t);
            path.quadTo(-w * 0.35, b - l * 0.7, -w, b - l * 0.55);
            path.quadTo(-w * 0.4, b - l * 0.3, 0, b);
            break;
        case PetalShape::kFlame:
            path.moveTo(-w * 0.5, b);
            path.cubicTo(w * 1.5, b - l * 0.3, -w * 0.6, b - l * 0.7, w * 0.4, t);
            path.cubicTo(-w * 1.6, b - l * 0.75, w * 0.4, b - l * 0.35, -w * 0.5, b);
            path.closeSubpath();
            break;
        case PetalShape::kFork:
            path.moveTo(0, b);
            // The outer edges end at two prong tips at plus and minus 0.9 halfWidth, and the
            // middle segments dip back down to a notch at t + 0.35 l between them.
            path.quadTo(w * 1.2, b - l * 0.35, w * 0.9, t);
            path.quadTo(w * 0.3, t + l * 0.2, 0, t + l * 0.35);
            path.quadTo(-w * 0.3, t + l * 0.2, -w * 0.9, t);
            path.quadTo(-w * 1.2, b - l * 0.35, 0, b);
            break;
    }
    return path;
}

namespace {

// A closed path through `vertices` points around the origin, the i-th at radius radiusOf(i) and
// at rotationDegrees + spanDegrees * i / divisions, clockwise from straight up.
template <typename RadiusOf>
QPainterPath ringPath(int vertices, qreal spanDegrees, int divisions, qreal rotationDegrees,
                      RadiusOf radiusOf) {
    // Angles run clockwise from straight up in y-down coordinates: x = r sin a, y = -r cos a, so a
    // = 0 gives (0, -r) and a = 90 gives (r, 0).
    QPainterPath path;
    for (int i = 0; i < vertices; ++i) {
        const qreal r = radiusOf(i);
        const qreal a = (rotationDegrees + spanDegrees * i / divisions) * std::numbers::pi / 180.0;
        const QPointF p(r * std::sin(a), -r * std::cos(a));
        if (i == 0) {
            path.moveTo(p);
        } else {
            path.lineTo(p);
        }
    }
    path.closeSubpath();
    return path;
}

}  // namespace

// Spreading 360 degrees over `sides` divisions puts vertex i at rotation + 360 i / sides; sides 6
// with rotation 90 gives corners at 90, 150, 210, 270, 330 and 30 degrees.
QPainterPath polygonPath(int sides, qreal radius, qreal rotationDegrees) {
    return ringPath(sides, 360.0, sides, rotationDegrees, [radius](int) { return radius; });
}

// 2 * points vertices with a step of 180 / points degrees, even ones at outer and odd ones at
// inner; for 5 points the step is 36, tips at 0, 72, 144 and so on, notches at 36, 108 and so on.
QPainterPath starPath(int points, qreal outer, qreal inner, qreal rotationDegrees) {
    return ringPath(2 * points, 180.0, points, rotationDegrees,
                    [outer, inner](int i) { return i % 2 == 0 ? outer : inner; });
}

// Full colour at the centre, 35% of its alpha at 40% of the radius, and fully transparent at the
// edge of the ellipse, so the filled disc has no visible rim.
void drawGlow(QPainter& painter, QPointF center, qreal radius, const QColor& colour) {
    QRadialGradient gradient(center, radius);
    QColor mid = colour;
    mid.setAlphaF(colour.alphaF() * 0.35f);
    QColor none = colour;
    none.setAlpha(0);
    gradient.setColorAt(0.0, colour);
    gradient.setColorAt(0.4, mid);
    gradient.setColorAt(1.0, none);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(center, radius, radius);
    painter.restore();
}

// The painter is translated to center, so shape must be given around the origin; the gradient's
// focal point is offset to the upper left to place the highlight there. The outline width is at
// least 0.7: radius 3 gives 0.18, raised to 0.7, while radius 20 gives 1.2.
void drawGem(QPainter& painter, const QPainterPath& shape, QPointF center, qreal radius,
             const QColor& colour) {
    painter.save();
    painter.translate(center);
    QRadialGradient body(QPointF(0, 0), radius * 1.15, QPointF(-radius * 0.35, -radius * 0.4));
    // The brightest stop keeps the colour's hue with a quarter of its saturation at full value, a
    // pale tint rather than pure white.
    body.setColorAt(0.0, hsv(colour.hueF() * 360.0, colour.saturationF() * 0.25, 1.0));
    body.setColorAt(0.35, colour.lighter(125));
    body.setColorAt(0.75, colour);
    body.setColorAt(1.0, colour.darker(260));
    painter.setBrush(body);
    painter.setPen(QPen(colour.lighter(170), qMax<qreal>(0.7, radius * 0.06)));
    painter.drawPath(shape);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 190));
    painter.drawEllipse(QPointF(-radius * 0.32, -radius * 0.38), radius * 0.22, radius * 0.14);
    painter.restore();
}

void drawShaded(QPainter& painter, const QPainterPath& shape, qreal baseY, qreal tipY,
                const QColor& colour) {
    // The gradient runs only along y in the painter's current coordinates, so x does not matter;
    // with baseY -6 and tipY -21 the darkest colour is at y -6 and the lightest at y -21.
    QLinearGradient gradient(0, baseY, 0, tipY);
    gradient.setColorAt(0.0, colour.darker(300));
    gradient.setColorAt(0.55, colour);
    gradient.setColorAt(1.0, colour.lighter(150));
    painter.save();
    painter.setBrush(gradient);
    QColor edge = colour.lighter(175);
    edge.setAlpha(200);
    painter.setPen(QPen(edge, 0.8));
    painter.drawPath(shape);
    painter.restore();
}

void drawRing(QPainter& painter, QPointF center, qreal radius, qreal width, const QColor& metal) {
    painter.save();
    painter.setBrush(Qt::NoBrush);
    // The dark stroke is 1.2 wider than the light one drawn over it at 0.6 of the width, so dark
    // edges stay visible on both sides and read as a bevel.
    painter.setPen(QPen(metal.darker(220), width + 1.2));
    painter.drawEllipse(center, radius, radius);
    // The conical gradient starts and ends on the same lighter colour so there is no seam where
    // the sweep wraps around.
    QConicalGradient shine(center, 135);
    shine.setColorAt(0.0, metal.lighter(160));
    shine.setColorAt(0.25, metal.darker(130));
    shine.setColorAt(0.5, metal.lighter(140));
    shine.setColorAt(0.75, metal.darker(150));
    shine.setColorAt(1.0, metal.lighter(160));
    painter.setPen(QPen(QBrush(shine), width * 0.6));
    painter.drawEllipse(center, radius, radius);
    painter.restore();
}

void drawBead(QPainter& painter, QPointF center, qreal radius, const QColor& colour) {
    // The focal point sits 0.4 radius up and left of the centre, so the white highlight appears on
    // the upper-left of the ball.
    QRadialGradient gradient(center, radius, center + QPointF(-radius * 0.4, -radius * 0.4));
    gradient.setColorAt(0.0, QColor(255, 255, 255));
    gradient.setColorAt(0.45, colour);
    gradient.setColorAt(1.0, colour.darker(250));
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(center, radius, radius);
    painter.restore();
}

void drawNeon(QPainter& painter, const QPainterPath& path, const QColor& colour, qreal width) {
    painter.save();
    painter.setBrush(Qt::NoBrush);
    QColor haze = colour;
    haze.setAlphaF(0.18f);
    painter.setPen(QPen(haze, width * 4.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    haze.setAlphaF(0.4f);
    painter.setPen(QPen(haze, width * 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    painter.setPen(QPen(colour.lighter(140), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    painter.restore();
}

}  // namespace kelvane::art
