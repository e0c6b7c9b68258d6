/*
 * Renders the committed picture set: a bold lettering font is loaded once from a fixed file, each
 * form picture is drawn with it and each PB icon without it, and every image is encoded as a
 * baseline JPEG of the fixed quality. renderPictureSet needs the font that loadLetteringFont
 * returns, so a caller loads the font first and stops when there is none.
 */
#include "tools/picture_generator/picture_set.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QImageWriter>
#include <QStringList>

#include "assets/pictures.h"
#include "rules/form_catalogue.h"
#include "tools/picture_generator/form_art.h"
#include "tools/picture_generator/pb_art.h"

namespace kelvane::art {

std::optional<QFont> loadLetteringFont() {
    // A function-local static, so the font file is added once per process; later calls reuse that
    // id, a failed -1 included, and never retry the file.
    static const int id =
        QFontDatabase::addApplicationFont("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    if (id < 0) {
        return std::nullopt;
    }
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        return std::nullopt;
    }
    QFont font(families.first());
    font.setBold(true);
    font.setPixelSize(9);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QByteArray encodeJpeg(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(kJpegQuality);
    writer.setOptimizedWrite(false);
    writer.setProgressiveScanWrite(false);
    // Written from RGB32 whatever the image's own format; a failed write gives empty bytes rather
    // than a partial file.
    if (!writer.write(image.convertToFormat(QImage::Format_RGB32))) {
        return {};
    }
    return bytes;
}

std::vector<RenderedPicture> renderPictureSet(const QFont& lettering) {
    std::vector<RenderedPicture> pictures;
    for (int k = 1; k <= kFormCount; ++k) {
        // Relies on findForm giving an entry for every number from 1 to kFormCount, since the
        // entry is used unchecked.
        const FormEntry* entry = findForm(k);
        const FormArtInput input{k, entry->name, entry->feedTable};
        // Form numbers are padded to two digits, so 7 gives "forms/form_07.jpg"; PB icons below
        // are not padded, so 3 gives "pb/pb_3.jpg".
        pictures.push_back({QStringLiteral("forms/form_%1.jpg").arg(k, 2, 10, QLatin1Char('0')),
                            encodeJpeg(drawFormPicture(input, lettering))});
    }
    for (int k = 1; k <= kPbIconCount; ++k) {
        pictures.push_back({QStringLiteral("pb/pb_%1.jpg").arg(k), encodeJpeg(drawPbIcon(k))});
    }
    return pictures;
}

}  // namespace kelvane::art
