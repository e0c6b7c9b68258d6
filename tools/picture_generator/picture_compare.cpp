#include "tools/picture_generator/picture_compare.h"

#include <QImage>
#include <QRgb>
#include <algorithm>
#include <cstdlib>

namespace kelvane::art {
namespace {

// A JPEG codec's rounding moves a channel by a level or two and ringing at a sharp edge by a few
// more; a stroke moved or recoloured moves whole runs of pixels by far more than this.
constexpr int kLargestCodecDifference = 24;
constexpr double kMeanCodecDifference = 1.0;

}  // namespace

std::optional<PixelDifference> pixelDifference(const QByteArray& jpegA, const QByteArray& jpegB) {
    const QImage a = QImage::fromData(jpegA, "JPEG").convertToFormat(QImage::Format_RGB32);
    const QImage b = QImage::fromData(jpegB, "JPEG").convertToFormat(QImage::Format_RGB32);
    if (a.isNull() || b.isNull() || a.size() != b.size()) {
        return std::nullopt;
    }
    PixelDifference difference;
    long long sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const QRgb pa = rowA[x];
            const QRgb pb = rowB[x];
            for (const int d : {std::abs(qRed(pa) - qRed(pb)), std::abs(qGreen(pa) - qGreen(pb)),
                                std::abs(qBlue(pa) - qBlue(pb))}) {
                difference.largest = std::max(difference.largest, d);
                sum += d;
            }
        }
    }
    const long long channels = 3LL * a.width() * a.height();
    difference.mean = channels > 0 ? static_cast<double>(sum) / static_cast<double>(channels) : 0.;
    return difference;
}

bool showsTheSameDrawing(const PixelDifference& difference) {
    return difference.largest <= kLargestCodecDifference && difference.mean <= kMeanCodecDifference;
}

}  // namespace kelvane::art
