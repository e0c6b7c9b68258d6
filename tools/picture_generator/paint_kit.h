#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <cstdint>
#include <string_view>

class QPainter;

namespace kelvane::art {

// Small drawing vocabulary shared by the form pictures and the PB icons. Every shape is built
// around the origin pointing up (towards negative y), so callers rotate the painter to place it.

// A colour from a hue in degrees (any value, wrapped) and saturation, value and alpha in 0..1.
QColor hsv(double hueDegrees, double saturation, double value, double alpha = 1.0);

// A stable 32-bit hash (FNV-1a) of a name, used to vary the ornament of a form.
std::uint32_t nameHash(std::string_view name);

// The outlines a petal, blade or ray can take.
enum class PetalShape { kAlmond, kLeaf, kTeardrop, kBlade, kSpade, kFlame, kFork };
inline constexpr int kPetalShapeCount = 7;

// A petal from radius inner to radius outer, halfWidth wide at its widest.
QPainterPath petalPath(PetalShape shape, qreal inner, qreal outer, qreal halfWidth);

// A regular polygon and a star, first corner at rotationDegrees from straight up.
QPainterPath polygonPath(int sides, qreal radius, qreal rotationDegrees = 0);
QPainterPath starPath(int points, qreal outer, qreal inner, qreal rotationDegrees = 0);

// A soft light around a point: colour fading out to nothing at radius.
void drawGlow(QPainter& painter, QPointF center, qreal radius, const QColor& colour);

// Fills a shape like a cut stone lit from the upper left: pale highlight, body colour, dark rim,
// then a thin bright edge and a specular fleck.
void drawGem(QPainter& painter, const QPainterPath& shape, QPointF center, qreal radius,
             const QColor& colour);

// Fills a shape with a gradient running from dark at its base to bright at its tip (both on the
// y axis), with a fine lighter outline.
void drawShaded(QPainter& painter, const QPainterPath& shape, qreal baseY, qreal tipY,
                const QColor& colour);

// A bevelled metal ring: a dark wide stroke under a light narrow one.
void drawRing(QPainter& painter, QPointF center, qreal radius, qreal width, const QColor& metal);

// A small polished ball.
void drawBead(QPainter& painter, QPointF center, qreal radius, const QColor& colour);

// A glowing line drawing: a wide faint stroke under a narrow bright one.
void drawNeon(QPainter& painter, const QPainterPath& path, const QColor& colour, qreal width);

}  // namespace kelvane::art
