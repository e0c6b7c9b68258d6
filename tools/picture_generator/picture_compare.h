#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace kelvane::art {

// How far two JPEG pictures differ in what they show: the largest difference of one colour channel
// of one pixel, and the mean over every channel of every pixel (both in 0..255).
struct PixelDifference {
    int largest = 0;
    double mean = 0.;
};

// The difference of the decoded pictures, or nothing when either does not decode or their sizes
// differ.
std::optional<PixelDifference> pixelDifference(const QByteArray& jpegA, const QByteArray& jpegB);

// Whether two pictures show the same drawing. Pictures are compared by their pixels and not their
// bytes: an update of the JPEG library may encode and decode a drawing a little differently (a few
// levels along edges) without any change to the drawing, which a changed shape or colour exceeds
// by far.
bool showsTheSameDrawing(const PixelDifference& difference);

}  // namespace kelvane::art
