/*
 * Builds one preview sheet from the form pictures and PB icons in an assets folder, plus the
 * feeding-table charts, in three bands from top to bottom: a grid of form tiles kColumns wide, one
 * row of icons and one row of charts. The sheet's size is worked out first from the constants and
 * the scale. Each band is then painted at a y that follows the band above it. A picture that fails
 * to load abandons the whole sheet.
 */
#include "tools/picture_generator/contact_sheet.h"

#include <QDir>
#include <QFont>
#include <QPainter>
#include <array>

#include "assets/pictures.h"
#include "rules/form_catalogue.h"
#include "tools/picture_generator/pb_art.h"

namespace kelvane::art {
namespace {

constexpr int kColumns = 10;
constexpr int kGap = 8;
constexpr int kCaption = 16;
constexpr int kTileWidth = 150;
constexpr int kTileHeight = 113;

constexpr std::array<const char*, kPbIconCount> kPbCaptions{"1 －",   "2 海蛇", "3 海豚", "4 女神",
                                                            "5 角鹿", "6 神像", "7 双子"};

}  // namespace

QImage drawContactSheet(const QString& assetsDir, int scale) {
    const QDir dir(assetsDir);
    // Rounds up so that a partial last row still gets space; for example 75 forms give (75 + 9) /
    // 10 = 8 rows.
    const int formRows = (kFormCount + kColumns - 1) / kColumns;
    // At scale 1 a cell is 158 wide and 137 high, so the sheet is 10 * 158 + 8 = 1588 wide. Each
    // cell carries its own trailing gap, and the extra kGap is the left margin.
    const int cellWidth = kTileWidth * scale + kGap;
    const int cellHeight = kTileHeight * scale + kCaption + kGap;
    const int iconRowHeight = 48 * scale + kCaption + kGap;
    const int tableRowHeight = kFeedTablePictureHeight * scale + kCaption + kGap;
    QImage sheet(kColumns * cellWidth + kGap,
                 formRows * cellHeight + iconRowHeight + tableRowHeight + kGap,
                 QImage::Format_RGB32);
    sheet.fill(QColor(38, 38, 42));
    QPainter p(&sheet);
    QFont caption(QStringLiteral("DejaVu Sans"));
    caption.setPixelSize(11);
    p.setFont(caption);
    p.setPen(QColor(210, 210, 210));

    for (int k = 1; k <= kFormCount; ++k) {
        const QImage tile(
            dir.filePath(QStringLiteral("forms/form_%1.jpg").arg(k, 2, 10, QLatin1Char('0'))));
        // A missing file leaves the rest unpainted and returns a null image rather than a partial
        // sheet.
        if (tile.isNull()) {
            return {};
        }
        // For example, form 13 sits in column 2 of row 1, at x = 8 + 2 * 158 = 324 and y = 8 + 137
        // = 145 at scale 1.
        const int x = kGap + ((k - 1) % kColumns) * cellWidth;
        const int y = kGap + ((k - 1) / kColumns) * cellHeight;
        p.drawImage(QRect(x, y, tile.width() * scale, tile.height() * scale), tile);
        // The caption baseline is 12 pixels under the picture, inside the kCaption band reserved
        // below each tile.
        p.drawText(QPoint(x, y + tile.height() * scale + 12),
                   QStringLiteral("%1  %2").arg(k).arg(QString::fromLatin1(findForm(k)->name)));
    }
    const int iconY = kGap + formRows * cellHeight;
    for (int k = 1; k <= kPbIconCount; ++k) {
        const QImage icon(dir.filePath(QStringLiteral("pb/pb_%1.jpg").arg(k)));
        if (icon.isNull()) {
            return {};
        }
        // Icons and charts are spaced by their own scaled width plus 3 * kGap, not by the grid
        // cell width.
        const int x = kGap + (k - 1) * (icon.width() * scale + 3 * kGap);
        p.drawImage(QRect(x, iconY, icon.width() * scale, icon.height() * scale), icon);
        p.drawText(QPoint(x, iconY + icon.height() * scale + 12),
                   QString::fromUtf8(kPbCaptions[static_cast<std::size_t>(k - 1)]));
    }
    // The feeding-table charts are drawn from the growth table, as the window shows them.
    const int tableY = iconY + iconRowHeight;
    for (int t = 1; t <= kFeedTableCount; ++t) {
        const QImage chart = feedTablePicture(t);
        const int x = kGap + (t - 1) * (chart.width() * scale + 3 * kGap);
        p.drawImage(QRect(x, tableY, chart.width() * scale, chart.height() * scale), chart);
        p.drawText(QPoint(x, tableY + chart.height() * scale + 12),
                   QStringLiteral("feeding table %1").arg(t));
    }
    p.end();
    return sheet;
}

}  // namespace kelvane::art
