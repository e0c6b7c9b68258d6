#pragma once

#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QString>
#include <optional>
#include <vector>

namespace kelvane::art {

// The JPEG quality of every committed picture. Fixed, so that drawing the set again gives the same
// bytes.
inline constexpr int kJpegQuality = 92;

// One picture of the set: where it lives under the assets folder, and its JPEG bytes.
struct RenderedPicture {
    QString
        relativePath;  // "forms/form_01.jpg" .. "forms/form_75.jpg", "pb/pb_1.jpg" .. "pb/pb_7.jpg"
    QByteArray jpeg;
};

// The lettering of the form names: DejaVu Sans Bold, loaded from the file that Debian's
// fonts-dejavu-core installs, so that no other font on the machine can change the pictures.
// Nothing when the font file is missing.
std::optional<QFont> loadLetteringFont();

// Draws the 75 form pictures and the 7 PB icons, in that order.
std::vector<RenderedPicture> renderPictureSet(const QFont& lettering);

// The bytes of an image as a baseline JPEG of kJpegQuality.
QByteArray encodeJpeg(const QImage& image);

}  // namespace kelvane::art
