/*
 * Paints each form picture from its catalogue number, feeding table and name. formPlace maps the
 * number to a family, a zero-based index within that family and the family's size, using
 * kFamilyRanges. drawFormPicture then packs that place into an Emblem together with the family's
 * style, a hue from formHue, a hash of the name and the core-stone colour from feedTableColour. It
 * hands the Emblem to one family painter, with the origin moved to the emblem centre. Each painter
 * derives its counts, shapes and rotations from the index within the family and from bits of the
 * name hash. Once the painter's transform is restored, the family mark and the name are drawn in
 * plain picture coordinates.
 */
#include "tools/picture_generator/form_art.h"

#include <QFont>
#include <QPainter>
#include <QPen>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <numbers>
#include <numeric>

#include "assets/pictures.h"
#include "rules/growth_table.h"
#include "tools/picture_generator/paint_kit.h"

namespace kelvane::art {
namespace {

// The forms each rule reaches, in catalogue order: the start form, the level-10 and level-35
// evolutions, the fourth stage, the level-100 special forms and the mag-cell forms.
struct FamilyRange {
    // Both bounds are inclusive, because formPlace tests with >= and <=.
    int first;
    int last;
    FormFamily family;
};
// The ranges run back to back from 1 to 75. Any number outside them gets nullopt from formPlace
// and a null picture.
constexpr std::array<FamilyRange, 6> kFamilyRanges{{
    {1, 1, FormFamily::kBase},
    {2, 4, FormFamily::kSecond},
    {5, 13, FormFamily::kThird},
    {14, 36, FormFamily::kFourth},
    {37, 45, FormFamily::kSpecial},
    {46, 75, FormFamily::kCell},
}};

// The colour of the core stone tells the feeding table, the same for every family.
constexpr std::array<double, kFeedTableCount + 1> kFeedTableHue{
    0, 210, 140, 185, 225, 280, 350, 28, 320,
};

QColor feedTableColour(int feedTable) {
    // Table 1 gets a pale, barely saturated colour instead of a full-strength hue.
    if (feedTable == 1) {
        return hsv(210, 0.12, 0.95);
    }
    // The hue array has a leading entry so that a table number indexes it directly. A number
    // outside 1..kFeedTableCount falls back to hue 0 instead of reading past the array.
    const double hue =
        (feedTable >= 1 && feedTable <= kFeedTableCount) ? kFeedTableHue[feedTable] : 0;
    return hsv(hue, 0.85, 0.95);
}

// Each family paints its forms from its own band of the colour wheel.
// Hues are dealt out along the band with a stride, so that neighbouring numbers get far apart
// colours.
struct FamilyStyle {
    // The band runs from hueFrom to hueTo in degrees, split into one slot per form. hueStride is
    // the step between the slots of consecutive forms.
    double hueFrom;
    double hueTo;
    int hueStride;
    QColor metal;
};
FamilyStyle familyStyle(FormFamily family) {
    switch (family) {
        case FormFamily::kBase:
            return {205, 215, 1, QColor(200, 210, 225)};
        case FormFamily::kSecond:
            return {80, 165, 1, QColor(205, 150, 95)};
        case FormFamily::kThird:
            return {170, 262, 4, QColor(205, 215, 232)};
        case FormFamily::kFourth:
            return {268, 428, 10, QColor(232, 170, 140)};
        case FormFamily::kSpecial:
            return {0, 360, 1, QColor(255, 208, 90)};
        case FormFamily::kCell:
            return {0, 360, 7, QColor(120, 255, 230)};
    }
    // Reached only for a value outside the enumerators listed above.
    return {0, 360, 1, Qt::white};
}

// Example for the third family (size 9, band 170 to 262, stride 4): step = 92 / 9 ≈ 10.22. Index 2
// takes slot 8 % 9 = 8, giving 170 + 10.22 * 8.5 ≈ 256.9. Index 3 takes slot 3, giving ≈ 205.8.
// With the family sizes in kFamilyRanges, each stride shares no factor with its size (4 and 9, 10
// and 23, 7 and 30), so every form of a family gets its own slot. The + 0.5 centres the hue in its
// slot.
double formHue(const FormPlace& place, const FamilyStyle& style) {
    const double step = (style.hueTo - style.hueFrom) / place.familySize;
    const int slot = (place.indexInFamily * style.hueStride) % place.familySize;
    return style.hueFrom + step * (slot + 0.5);
}

qreal radians(qreal degrees) {
    return degrees * std::numbers::pi / 180.0;
}

// Measures the angle clockwise from straight up in Qt's y-down coordinates, so 0 gives (0, -r) and
// 90 gives (r, 0). This matches painter.rotate, so a bead placed at angle a lines up with a shape
// drawn pointing up under rotate(a).
QPointF polar(qreal radius, qreal degrees) {
    return {radius * std::sin(radians(degrees)), -radius * std::cos(radians(degrees))};
}

// Draws copies of a shape around the centre, count of them, the first at start degrees.
template <typename Draw>
void around(QPainter& painter, int count, qreal start, Draw draw) {
    // Saving and restoring around each copy keeps the rotations from adding up, and it also undoes
    // any pen or brush the callback sets. With count 5 and start 10, the copies stand at 10, 82,
    // 154, 226 and 298 degrees.
    for (int i = 0; i < count; ++i) {
        painter.save();
        painter.rotate(start + 360.0 * i / count);
        draw(i);
        painter.restore();
    }
}

void beadsOnCircle(QPainter& painter, int count, qreal radius, qreal start, qreal size,
                   const QColor& colour) {
    for (int i = 0; i < count; ++i) {
        // Places beads by polar position instead of by rotating the painter, so each bead is drawn
        // unrotated.
        drawBead(painter, polar(radius, start + 360.0 * i / count), size, colour);
    }
}

// A thin radial stroke pattern, the filigree between the petals of the later stages.
void filigree(QPainter& painter, int count, qreal start, qreal from, qreal to,
              const QColor& colour) {
    painter.save();
    QColor c = colour;
    // Alpha 150 of 255 keeps the strokes faint behind the petals; save and restore keep this pen
    // from leaking out.
    c.setAlpha(150);
    painter.setPen(QPen(c, 0.8));
    for (int i = 0; i < count; ++i) {
        const qreal a = start + 360.0 * i / count;
        painter.drawLine(polar(from, a), polar(to, a));
    }
    painter.restore();
}

// Computed once per picture in drawFormPicture. form refers to the caller's input, which must
// outlive the emblem.
struct Emblem {
    const FormArtInput& form;
    FormPlace place;
    FamilyStyle style;
    double hue;
    std::uint32_t hash;
    QColor core;
};

void drawBase(QPainter& p, const Emblem& e) {
    drawGlow(p, {0, 0}, 46, hsv(e.hue, 0.5, 0.55, 0.5));
    // The orbit passes behind the orb and then in front of it.
    const QColor orbit = e.style.metal;
    p.save();
    p.rotate(-18);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(orbit.darker(160), 2.2));
    // Qt arc angles are in sixteenths of a degree, counter-clockwise from three o'clock. The span
    // 0 to 180 * 16 is the upper half, drawn darker and before the orb so that the orb hides its
    // middle.
    p.drawArc(QRectF(-40, -12, 80, 24), 0, 180 * 16);
    p.restore();
    // The focal point up and to the left puts the highlight off centre. The radius of 21 just
    // exceeds the drawn radius of 20, so the darkest stop falls at the rim.
    QRadialGradient sphere(QPointF(0, 0), 21, QPointF(-7, -8));
    sphere.setColorAt(0.0, QColor(255, 255, 255));
    sphere.setColorAt(0.3, hsv(e.hue, 0.25, 0.95));
    sphere.setColorAt(0.8, hsv(e.hue, 0.55, 0.55));
    sphere.setColorAt(1.0, hsv(e.hue, 0.7, 0.2));
    p.setPen(QPen(hsv(e.hue, 0.3, 1.0, 0.6), 0.8));
    p.setBrush(sphere);
    p.drawEllipse(QPointF(0, 0), 20, 20);
    p.save();
    p.rotate(-18);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(orbit, 2.2));
    // The lower half, from 180 to 360 degrees, is drawn after the orb, so the orbit crosses in
    // front of it under the same -18 degree tilt.
    p.drawArc(QRectF(-40, -12, 80, 24), 180 * 16, 180 * 16);
    p.restore();
    drawBead(p, QPointF(-36, 15), 3.2, e.core);
    drawBead(p, QPointF(33, -15), 2.2, orbit);
}

void drawSecond(QPainter& p, const Emblem& e) {
    static constexpr std::array<PetalShape, 3> kShapes{PetalShape::kBlade, PetalShape::kLeaf,
                                                       PetalShape::kFlame};
    // The second family has three forms, so they get 3, 4 and 5 blades, each with its own shape.
    const int n = 3 + e.place.indexInFamily;
    const PetalShape shape = kShapes[static_cast<std::size_t>(e.place.indexInFamily) % 3];
    const qreal start = static_cast<qreal>(e.hash % 60);
    const QColor body = hsv(e.hue, 0.75, 0.85);
    drawGlow(p, {0, 0}, 50, hsv(e.hue, 0.8, 0.5, 0.55));
    around(p, n, start, [&](int) {
        const QPainterPath blade = petalPath(shape, 10, 46, 12);
        drawShaded(p, blade, -10, -46, body);
    });
    drawRing(p, {0, 0}, 26, 3.0, e.style.metal);
    // The beads are shifted half a blade step so they sit between the blades.
    beadsOnCircle(p, n, 26, start + 180.0 / n, 2.4, hsv(e.hue + 30, 0.5, 1.0));
    drawGem(p, polygonPath(32, 13), {0, 0}, 13, e.core);
}

void drawThird(QPainter& p, const Emblem& e) {
    static constexpr std::array<PetalShape, 3> kShapes{PetalShape::kAlmond, PetalShape::kTeardrop,
                                                       PetalShape::kSpade};
    const int i = e.place.indexInFamily;
    // Index i runs 0 to 8, so the petal count 4 + i % 3 and the shape i / 3 cover each of the nine
    // count and shape pairs once.
    const int n = 4 + i % 3;
    const PetalShape shape = kShapes[static_cast<std::size_t>(i / 3)];
    const qreal start = (e.hash & 1) ? 0.0 : 180.0 / n;
    // Gives an even bead count from 8 to 16.
    const int beads = 8 + static_cast<int>((e.hash >> 3) % 5) * 2;
    const QColor body = hsv(e.hue, 0.7, 0.9);
    const QColor accent = hsv(e.hue + 40 + (e.hash >> 8) % 40, 0.6, 1.0);
    drawGlow(p, {0, 0}, 52, hsv(e.hue, 0.8, 0.5, 0.5));
    drawRing(p, {0, 0}, 41, 1.8, e.style.metal);
    beadsOnCircle(p, beads, 41, start, 1.9, accent);
    // Petals narrow as their count grows. For n = 4 the formula gives 14.14, capped to 14; for n =
    // 6 it gives 9.42.
    const qreal halfWidth = std::min(14.0, 0.6 * std::numbers::pi * 30.0 / n);
    // The spikes are drawn before the petals and half a step round from them, so they show only in
    // the gaps.
    around(p, n, start + 180.0 / n, [&](int) {
        const QPainterPath spike = petalPath(PetalShape::kSpade, 14, 34, 4.5);
        drawShaded(p, spike, -14, -34, accent);
    });
    around(p, n, start, [&](int) {
        const QPainterPath petal = petalPath(shape, 9, 47, halfWidth);
        drawShaded(p, petal, -9, -47, body);
    });
    drawRing(p, {0, 0}, 16, 2.2, e.style.metal);
    drawGem(p, starPath(n, 13, 8, start), {0, 0}, 12, e.core);
}

// The frame around a fourth-stage form, one of three so that neighbours differ in outline too.
void fourthFrame(QPainter& p, const Emblem& e, int n, qreal start, const QColor& accent) {
    // Forms with the same petal count come four numbers apart; this order keeps those with the
    // same frame far apart in colour too.
    static constexpr std::array<int, 6> kFrameOfRound{0, 1, 2, 1, 2, 0};
    // Indices 0 to 22 give rounds 0 to 5, so every entry of the table is reachable.
    switch (kFrameOfRound[static_cast<std::size_t>(e.place.indexInFamily / 4)]) {
        case 0:
            drawRing(p, {0, 0}, 44, 1.5, e.style.metal);
            beadsOnCircle(p, 2 * n, 44, start + 90.0 / n, 1.9, accent);
            break;
        case 1: {
            const QPainterPath star = starPath(2 * n, 48, 40, start + 90.0 / n);
            p.save();
            p.setBrush(Qt::NoBrush);
            // The wide dark stroke followed by a thin light one over the same path gives the star
            // outline an edge.
            p.setPen(QPen(e.style.metal.darker(200), 2.6));
            p.drawPath(star);
            p.setPen(QPen(e.style.metal.lighter(120), 1.1));
            p.drawPath(star);
            p.restore();
            beadsOnCircle(p, 2 * n, 48, start + 90.0 / n, 1.8, accent);
            break;
        }
        default:
            drawRing(p, {0, 0}, 40, 1.4, e.style.metal);
            for (int k = 0; k < n; ++k) {
                // The small rings sit half a petal step round from the petals, on the same radius
                // as the outer ring.
                const QPointF c = polar(41, start + 180.0 / n + 360.0 * k / n);
                drawRing(p, c, 5.5, 1.2, e.style.metal);
                drawBead(p, c, 2.3, accent);
            }
            break;
    }
}

void drawFourth(QPainter& p, const Emblem& e) {
    const int i = e.place.indexInFamily;
    // The petal count repeats 5, 6, 7, 8 every four forms. The shape advances every four forms,
    // and a hash bit can shift it by one.
    const int n = 5 + i % 4;
    const auto shape = static_cast<PetalShape>((i / 4 + (e.hash >> 5) % 2) % kPetalShapeCount);
    const qreal start = static_cast<qreal>((e.hash >> 9) % 3) * 60.0 / n;
    const double hue = e.hue;
    const double innerHue = hue + 140 + static_cast<double>((e.hash >> 12) % 80);
    const QColor body = hsv(hue, 0.72, 0.92);
    const QColor inner = hsv(innerHue, 0.65, 0.95);
    const QColor accent = hsv(hue + 30, 0.35, 1.0);
    // Forms alternate in pairs: indices 0 and 1 get long petals, 2 and 3 short ones, and so on.
    const bool longPetals = (i / 2) % 2 == 0;
    drawGlow(p, {0, 0}, 54, hsv(hue, 0.85, 0.55, 0.55));
    filigree(p, 2 * n, start + 90.0 / n, 20, 40, e.style.metal);
    fourthFrame(p, e, n, start, accent);
    // For n = 5 this is 0.62 * π * 30 / 5 ≈ 11.69; for n = 8 it is ≈ 7.30.
    const qreal halfWidth = std::min(13.0, 0.62 * std::numbers::pi * 30.0 / n);
    const qreal reach = longPetals ? 49 : 40;
    around(p, n, start, [&](int) {
        const QPainterPath petal = petalPath(shape, 12, reach, halfWidth);
        drawShaded(p, petal, -12, -reach, body);
        // A bright vein down the middle of each petal.
        QColor vein = body.lighter(170);
        vein.setAlpha(170);
        p.setPen(QPen(vein, 0.8));
        p.drawLine(QPointF(0, -16), QPointF(0, -reach + 10));
    });
    drawRing(p, {0, 0}, 27, 1.6, e.style.metal);
    const PetalShape innerShape = (i % 2 == 0) ? PetalShape::kAlmond : PetalShape::kSpade;
    // The inner petals are turned half a step so they fall between the outer ones, and they are
    // drawn over the ring at 27.
    around(p, n, start + 180.0 / n, [&](int) {
        const QPainterPath petal = petalPath(innerShape, 8, 31, halfWidth * 0.55);
        drawShaded(p, petal, -8, -31, inner);
    });
    beadsOnCircle(p, n, 27, start, 1.7, QColor(255, 245, 225));
    drawRing(p, {0, 0}, 15, 2.0, e.style.metal);
    drawGem(p, starPath(n, 13, 7.5, start), {0, 0}, 12, e.core);
}

void drawSpecial(QPainter& p, const Emblem& e) {
    const int i = e.place.indexInFamily;
    static constexpr std::array<int, 3> kRayCounts{12, 16, 24};
    // Index i runs 0 to 8, so the ray count i % 3 and the ray style i / 3 cover every pair once.
    const int rays = kRayCounts[static_cast<std::size_t>(i % 3)];
    const int rayStyle = i / 3;
    const int crown = 6 + static_cast<int>(e.hash % 5);
    const qreal start = static_cast<qreal>((e.hash >> 4) % 4) * 90.0 / rays;
    const QColor gold = e.style.metal;
    const QColor accent = hsv(40.0 * i + 190, 0.75, 1.0);
    drawGlow(p, {0, 0}, 62, hsv(40.0 * i + 190, 0.7, 0.6, 0.45));
    drawGlow(p, {0, 0}, 40, QColor(255, 190, 60, 150));
    // Sun rays reaching out to the edges of the picture.
    around(p, rays, start, [&](int k) {
        qreal length = 70;
        QPainterPath ray;
        if (rayStyle == 0) {
            ray = petalPath(PetalShape::kSpade, 26, length, 5.5);
        } else if (rayStyle == 1) {
            // Even rays are long and odd rays short. The length is set before the gradient below
            // is built, so the fade ends where this ray does.
            length = (k % 2 == 0) ? 74 : 46;
            ray = petalPath(PetalShape::kAlmond, 26, length, (k % 2 == 0) ? 5.0 : 3.5);
        } else {
            ray = petalPath(PetalShape::kFlame, 26, 62, 6.0);
        }
        // Gold at the ring, turning into the form's own colour as the ray fades out.
        QLinearGradient fade(0, -26, 0, -length);
        QColor tip = accent;
        tip.setAlpha(0);
        fade.setColorAt(0.0, QColor(255, 240, 180, 235));
        fade.setColorAt(0.35, QColor(gold.red(), gold.green(), gold.blue(), 200));
        fade.setColorAt(0.7, QColor(accent.red(), accent.green(), accent.blue(), 150));
        fade.setColorAt(1.0, tip);
        p.setPen(Qt::NoPen);
        p.setBrush(fade);
        p.drawPath(ray);
    });
    around(p, crown, start, [&](int) {
        const QPainterPath point = petalPath(PetalShape::kSpade, 28, 44, 6.5);
        drawShaded(p, point, -28, -44, QColor(255, 200, 70));
    });
    drawRing(p, {0, 0}, 33, 3.2, gold);
    drawRing(p, {0, 0}, 27.5, 1.4, gold);
    beadsOnCircle(p, crown, 44, start, 2.4, accent);
    beadsOnCircle(p, 2 * crown, 30.2, start, 1.3, QColor(255, 250, 230));
    // The large stone, cut in one of five ways, with facet lines from its table to its corners.
    static constexpr std::array<int, 5> kCuts{8, 32, 6, 4, 10};
    // (i * 2) % 5 steps through the five cuts in the order 8, 6, 10, 32, 4 for i = 0 to 4, then
    // repeats.
    const int cut = kCuts[static_cast<std::size_t>((i * 2) % 5)];
    const qreal turn = cut == 4 ? 0.0 : 180.0 / cut;
    const qreal size = cut == 4 ? 23 : 21;
    drawGem(p, polygonPath(cut, size, turn), {0, 0}, 21, e.core);
    p.save();
    p.setPen(QPen(QColor(255, 255, 255, 90), 0.7));
    p.setBrush(Qt::NoBrush);
    // The 32-sided cut gets only 8 facet lines, and they reach its full size; other cuts get one
    // line per corner, reaching 0.98 of the size.
    const int facets = cut == 32 ? 8 : cut;
    p.drawPath(polygonPath(facets, size * 0.52, turn));
    for (int k = 0; k < facets; ++k) {
        const qreal a = turn + 360.0 * k / facets;
        p.drawLine(polar(size * 0.52, a), polar(cut == 32 ? size : size * 0.98, a));
    }
    p.restore();
    drawGem(p, starPath(4, 7, 2.5, 45.0 * (i % 2)), {0, 0}, 6, hsv(e.hue, 0.1, 1.0));
}

void drawHoneycomb(QPainter& p, const QColor& colour) {
    p.save();
    QColor line = colour;
    line.setAlpha(36);
    p.setPen(QPen(line, 0.8));
    p.setBrush(Qt::NoBrush);
    // Hexagons of radius 9 lie √3 * 9 ≈ 15.59 apart across and 13.5 apart down, with odd rows
    // shifted half a width. The 15 by 13 grid spans about ±94 pixels, more than the radius-48 cell
    // it is clipped to.
    const qreal r = 9;
    const qreal w = std::sqrt(3.0) * r;
    for (int row = -7; row <= 7; ++row) {
        for (int col = -6; col <= 6; ++col) {
            // row % 2 is -1 for negative odd rows, so those rows are shifted too.
            const QPointF c(col * w + ((row % 2 != 0) ? w / 2 : 0), row * 1.5 * r);
            p.drawPath(polygonPath(6, r, 0).translated(c));
        }
    }
    p.restore();
}

void drawCell(QPainter& p, const Emblem& e) {
    const int i = e.place.indexInFamily;
    // Index i runs 0 to 29, so the side count 3 to 8 and the motif 0 to 4 give each of the thirty
    // forms its own pair.
    const int sides = 3 + i % 6;
    const int motif = i / 6;
    const qreal start = static_cast<qreal>((e.hash >> 6) % 4) * 90.0 / sides;
    const QColor frame = hsv(e.hue, 0.8, 1.0);
    const QColor ink = hsv(e.hue + 150 + (e.hash >> 14) % 60, 0.7, 1.0);
    // The hexagonal cell, faint comb behind it, clipped to the cell.
    const QPainterPath hex = polygonPath(6, 48, 0);
    p.save();
    // The clip keeps the glow and comb inside the cell; restore removes it before the neon
    // outlines are drawn.
    p.setClipPath(hex);
    drawGlow(p, {0, 0}, 52, hsv(e.hue, 0.9, 0.45, 0.6));
    drawHoneycomb(p, frame);
    p.restore();
    drawNeon(p, hex, frame, 1.6);
    drawNeon(p, polygonPath(6, 43, 0), frame.darker(130), 0.7);
    QPainterPath art;
    switch (motif) {
        case 0:  // nested polygons turning inwards
            for (int k = 0; k < 3; ++k) {
                // Each polygon is 10 smaller and turned half a side further than the one outside
                // it.
                art.addPath(polygonPath(sides, 34 - 10 * k, start + k * 180.0 / sides));
            }
            break;
        case 1: {  // a star polygon {points/step} in its circle, every component drawn
            const int points = sides + 2;
            // The number of points runs 5 to 10. Steps: 5 and 6 use 2, 7 and 8 use 3, 9 uses 4, 10
            // uses 3.
            const int step = points <= 6 ? 2 : (points <= 8 ? 3 : (points == 9 ? 4 : 3));
            // When the step shares a factor with the point count, the figure splits into separate
            // loops. For example, 6 points with step 2 give two triangles, 0-2-4 and 1-3-5, while
            // 10 with step 3 is one path through all ten points.
            const int components = std::gcd(points, step);
            for (int c = 0; c < components; ++c) {
                const int corners = points / components;
                // Running to k == corners returns to the first vertex and closes each loop.
                for (int k = 0; k <= corners; ++k) {
                    const int vertex = (c + k * step) % points;
                    const QPointF pt = polar(34, start + 360.0 * vertex / points);
                    if (k == 0) {
                        art.moveTo(pt);
                    } else {
                        art.lineTo(pt);
                    }
                }
            }
            art.addEllipse(QPointF(0, 0), 34, 34);
            break;
        }
        case 2:  // spokes with knobs
            art.addEllipse(QPointF(0, 0), 12, 12);
            for (int k = 0; k < sides; ++k) {
                const qreal a = start + 360.0 * k / sides;
                art.moveTo(polar(12, a));
                art.lineTo(polar(28, a));
                art.addEllipse(polar(32, a), 4, 4);
            }
            break;
        case 3:  // crossing orbits
            for (int k = 0; k < sides; ++k) {
                QPainterPath orbit;
                orbit.addEllipse(QPointF(0, 0), 11, 35);
                QTransform turn;
                // An ellipse looks the same after a half turn, so the orbits are spread over 180
                // degrees, not 360.
                turn.rotate(start + 180.0 * k / sides);
                art.addPath(turn.map(orbit));
            }
            break;
        default:  // an open flower
            for (int k = 0; k < sides; ++k) {
                QTransform turn;
                turn.rotate(start + 360.0 * k / sides);
                art.addPath(
                    turn.map(petalPath(PetalShape::kAlmond, 8, 36, std::min(11.0, 60.0 / sides))));
            }
            break;
    }
    drawNeon(p, art, ink, 1.3);
    drawGem(p, polygonPath(sides, 7, start), {0, 0}, 7, frame);
}

// Marks the family in the upper left corner: one to four diamonds for the stages, a star for the
// level-100 forms, a small cell for the mag-cell forms.
void drawFamilyMark(QPainter& p, const Emblem& e) {
    p.save();
    // Moves to the upper left corner; the painter was restored to picture coordinates before this
    // call.
    p.translate(7, 7);
    const QColor colour = hsv(e.hue, 0.45, 1.0);
    switch (e.place.family) {
        case FormFamily::kSpecial:
            drawGem(p, starPath(4, 5.5, 1.8), {0, 0}, 4, e.style.metal);
            break;
        case FormFamily::kCell:
            drawNeon(p, polygonPath(6, 4.5), hsv(e.hue, 0.8, 1.0), 0.9);
            break;
        default: {
            // The number of diamonds is the family's enum value plus one, drawn 8 pixels apart.
            const int stage = static_cast<int>(e.place.family) + 1;
            for (int k = 0; k < stage; ++k) {
                drawGem(p, polygonPath(4, 3.4), QPointF(k * 8.0, 0), 3.2, colour);
            }
            break;
        }
    }
    p.restore();
}

void drawName(QPainter& p, const Emblem& e, const QFont& lettering) {
    p.save();
    p.setFont(lettering);
    p.setPen(hsv(e.hue, e.place.family == FormFamily::kBase ? 0.1 : 0.3, 0.9));
    // The baseline sits 4 pixels above the bottom edge. The name is read as Latin-1 text.
    p.drawText(QPointF(4, kFormPictureHeight - 4), QString::fromLatin1(e.form.name));
    p.restore();
}

}  // namespace

std::optional<FormPlace> formPlace(int formIndex) {
    for (const FamilyRange& range : kFamilyRanges) {
        if (formIndex >= range.first && formIndex <= range.last) {
            // The index is zero-based within the family. For example, form 20 falls in 14..36 and
            // gives the fourth family, index 6, size 23.
            return FormPlace{range.family, formIndex - range.first, range.last - range.first + 1};
        }
    }
    return std::nullopt;
}

QImage drawFormPicture(const FormArtInput& form, const QFont& lettering) {
    const std::optional<FormPlace> place = formPlace(form.formIndex);
    if (!place) {
        // An unknown form number gives a null image and paints nothing.
        return {};
    }
    const FamilyStyle style = familyStyle(place->family);
    const Emblem emblem{form,
                        *place,
                        style,
                        formHue(*place, style),
                        nameHash(form.name),
                        feedTableColour(form.feedTable)};

    QImage image(kFormPictureWidth, kFormPictureHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.save();
    // Moves the origin to the emblem centre, which every family painter draws around.
    painter.translate(kFormPictureWidth / 2.0, 52.5);
    switch (place->family) {
        case FormFamily::kBase:
            drawBase(painter, emblem);
            break;
        case FormFamily::kSecond:
            drawSecond(painter, emblem);
            break;
        case FormFamily::kThird:
            drawThird(painter, emblem);
            break;
        case FormFamily::kFourth:
            drawFourth(painter, emblem);
            break;
        case FormFamily::kSpecial:
            drawSpecial(painter, emblem);
            break;
        case FormFamily::kCell:
            drawCell(painter, emblem);
            break;
    }
    // Undoes the centring transform, so the mark and the name are placed in picture coordinates.
    painter.restore();
    drawFamilyMark(painter, emblem);
    drawName(painter, emblem, lettering);
    // Ends painting before the image is returned.
    painter.end();
    return image;
}

}  // namespace kelvane::art
