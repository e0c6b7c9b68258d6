#include <QColor>
#include <QFont>
#include <QPainter>
#include <QString>
#include <array>
#include <optional>

#include "assets/pictures.h"
#include "rules/growth_table.h"
#include "rules/lists.h"

namespace kelvane {
namespace {

// The chart's grid: one-pixel grey lines, no outer frame, cells 27 by 21 pixels between them. The
// rows line up with the item rows of the panel beside the picture.
constexpr std::array<int, 5> kColumnLines{27, 55, 83, 111, 139};
constexpr std::array<int, 10> kRowLines{21, 43, 65, 87, 109, 131, 153, 175, 197, 219};
constexpr int kColumnPitch = 28;
constexpr int kRowPitch = 22;
constexpr int kCellWidth = 27;
constexpr int kCellHeight = 21;
constexpr int kFieldCount = 6;

const QColor kGridColour(0xC0, 0xC0, 0xC0);
const QColor kPositiveColour(0xFF, 0x00, 0x00);
const QColor kNegativeColour(0x33, 0x66, 0xFF);
const QColor kZeroColour(0x00, 0x00, 0x00);

// DejaVu Sans Bold from Debian's fonts-dejavu-core, drawn without antialiasing so every digit is
// in its exact colour. The installed family is used as it is: loading the font file again as an
// application font would cost every start of the program a font load.
QFont chartFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(11);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

std::array<int, kFieldCount> fieldsOf(const GrowthDeltas& d) {
    return {d.synchro, d.iq, d.def, d.pow, d.dex, d.mind};
}

}  // namespace

QImage feedTablePicture(int feedTableIndex) {
    if (feedTableIndex < 1 || feedTableIndex > kFeedTableCount) {
        return {};
    }
    QImage image(kFeedTablePictureWidth, kFeedTablePictureHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int x : kColumnLines) {
        painter.fillRect(x, 0, 1, kFeedTablePictureHeight, kGridColour);
    }
    for (int y : kRowLines) {
        painter.fillRect(0, y, kFeedTablePictureWidth, 1, kGridColour);
    }
    painter.setFont(chartFont());
    for (int item = 1; item <= kItemCount; ++item) {
        const std::optional<GrowthDeltas> deltas = growthDeltas(feedTableIndex, item);
        if (!deltas) {
            continue;
        }
        const std::array<int, kFieldCount> fields = fieldsOf(*deltas);
        for (int j = 0; j < kFieldCount; ++j) {
            const int value = fields[static_cast<std::size_t>(j)];
            const QRect cell(j * kColumnPitch, (item - 1) * kRowPitch, kCellWidth, kCellHeight);
            if (value > 0) {
                painter.setPen(kPositiveColour);
                painter.drawText(cell, Qt::AlignCenter, QString::number(value));
            } else if (value < 0) {
                painter.setPen(kNegativeColour);
                painter.drawText(cell, Qt::AlignCenter, QChar(0x2212) + QString::number(-value));
            } else {
                painter.setPen(kZeroColour);
                painter.drawText(cell, Qt::AlignCenter, QString(QChar(0x2013)));
            }
        }
    }
    painter.end();
    return image;
}

}  // namespace kelvane
