/*
 * Tests the rendered feed-table charts pixel by pixel. The grey grid must sit only on fixed lines.
 * Each of the 11 by 6 cells must show its growth-table value in red, blue or black, centred and
 * unsmoothed. Equal values must render identically across all tables. cellRect maps an item and a
 * field to the area between grid lines, and valueAt reads the expected number from growthDeltas.
 * inkOf reduces a cell to colour counts, a bounding box and a pixel pattern, which the tests
 * compare.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>
#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <vector>

#include "assets/pictures.h"
#include "rules/growth_table.h"

namespace kelvane {
namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kGrid = 0xFFC0C0C0;
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kBlue = 0xFF3366FF;
constexpr QRgb kBlack = 0xFF000000;

// The lines lie every 28 pixels across and every 22 down, each one pixel wide. After six 27-wide
// columns and eleven 21-high rows, the next lines would fall at 167 and 241, outside the 167 by
// 241 picture, so there is no outer frame.
constexpr std::array<int, 5> kColumnLines{27, 55, 83, 111, 139};
constexpr std::array<int, 10> kRowLines{21, 43, 65, 87, 109, 131, 153, 175, 197, 219};

// The pixel rectangle of the cell of item 1..11 and field 0..5 (SYN, IQ, DEF, POW, DEX, MIND),
// between the grid lines.
QRect cellRect(int item, int field) {
    return {field * 28, (item - 1) * 22, 27, 21};
}

int valueAt(int table, int item, int field) {
    const std::optional<GrowthDeltas> d = growthDeltas(table, item);
    // The index 0..5 selects from synchro, iq, def, pow, dex and mind, in the same order as
    // cellRect's columns.
    const std::array<int, 6> fields{d->synchro, d->iq, d->def, d->pow, d->dex, d->mind};
    return fields[static_cast<std::size_t>(field)];
}

// What a cell shows: how many pixels of each colour, where its ink lies, and the ink itself as a
// pattern of rows (so two cells showing the same text compare equal).
struct CellInk {
    int red = 0;
    int blue = 0;
    int black = 0;
    int other = 0;  // neither white nor one of the three text colours
    QRect box;
    std::vector<std::vector<QRgb>> pattern;
};

CellInk inkOf(const QImage& image, const QRect& cell) {
    // box starts as a null QRect. Uniting a null rect with another yields the other, so the first
    // non-white pixel sets box.
    CellInk ink;
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (p == kWhite) {
                continue;
            }
            ink.box = ink.box.united(QRect(x, y, 1, 1));
            if (p == kRed) {
                ++ink.red;
            } else if (p == kBlue) {
                ++ink.blue;
            } else if (p == kBlack) {
                ++ink.black;
            } else {
                ++ink.other;
            }
        }
    }
    // The pattern copies every pixel of the box, white included, so it captures both shape and
    // colour. A cell without ink leaves box null and pattern empty.
    for (int y = ink.box.top(); y <= ink.box.bottom(); ++y) {
        std::vector<QRgb> row;
        for (int x = ink.box.left(); x <= ink.box.right(); ++x) {
            row.push_back(image.pixel(x, y));
        }
        ink.pattern.push_back(row);
    }
    return ink;
}

// The parameter is the feed table number.
class FeedTablePicture : public ::testing::TestWithParam<int> {};

TEST_P(FeedTablePicture, GridLinesSitWhereThePanelRowsAreAndNowhereElse) {
    // Converting to RGB32 makes pixel() return opaque values that compare exactly with the
    // constants above.
    const QImage image = feedTablePicture(GetParam()).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(image.size(), QSize(167, 241));
    const auto isColumnLine = [](int x) {
        return std::find(kColumnLines.begin(), kColumnLines.end(), x) != kColumnLines.end();
    };
    const auto isRowLine = [](int y) {
        return std::find(kRowLines.begin(), kRowLines.end(), y) != kRowLines.end();
    };
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // Every pixel on a line row or line column must be grey, crossings included. Grey
            // anywhere else fails, so neither text nor background may use that colour.
            if (isColumnLine(x) || isRowLine(y)) {
                ASSERT_EQ(p, kGrid) << "grid pixel " << x << "," << y;
            } else {
                ASSERT_NE(p, kGrid) << "stray grey at " << x << "," << y;
            }
        }
    }
    // No outer frame: the picture's own edges are white outside the lines.
    for (QPoint corner : {QPoint(0, 0), QPoint(166, 0), QPoint(0, 240), QPoint(166, 240)}) {
        EXPECT_EQ(image.pixel(corner), kWhite);
    }
}

TEST_P(FeedTablePicture, EveryCellShowsItsValueInItsColourCentered) {
    const int table = GetParam();
    const QImage image = feedTablePicture(table).convertToFormat(QImage::Format_RGB32);
    for (int item = 1; item <= 11; ++item) {
        for (int field = 0; field < 6; ++field) {
            SCOPED_TRACE(::testing::Message() << "item " << item << " field " << field);
            const int value = valueAt(table, item, field);
            const QRect cell = cellRect(item, field);
            const CellInk ink = inkOf(image, cell);
            // Any pixel that is not white, red, blue or black signals anti-aliased text.
            EXPECT_EQ(ink.other, 0) << "blended pixels: the text must be drawn without smoothing";
            // Together with the next two checks, this allows only the colour of the value's sign:
            // red for positive, blue for negative, black for zero.
            EXPECT_EQ(ink.red > 0, value > 0);
            EXPECT_EQ(ink.blue > 0, value < 0);
            EXPECT_EQ(ink.black > 0, value == 0);
            ASSERT_FALSE(ink.box.isEmpty());
            // This measures how far the ink box's centre lies from the cell's centre. For example,
            // the cell x 84..110 has centre 97, so ink over 92..102 gives dx 0. The vertical
            // tolerance is looser than the horizontal one.
            const double dx =
                (ink.box.left() + ink.box.right()) / 2.0 - (cell.left() + cell.right()) / 2.0;
            const double dy =
                (ink.box.top() + ink.box.bottom()) / 2.0 - (cell.top() + cell.bottom()) / 2.0;
            EXPECT_LE(std::abs(dx), 1.5);
            EXPECT_LE(std::abs(dy), 2.5);
        }
    }
}

// Range is half-open, so this runs tables 1 to 8.
INSTANTIATE_TEST_SUITE_P(EveryTable, FeedTablePicture, ::testing::Range(1, 9));

// Across all 8 charts, two cells look the same exactly when they hold the same value, and a
// negative value is its digits with a minus sign before them, so wider than the same digits.
TEST(FeedTablePictures, CellsLookAlikeExactlyWhenTheirValuesAreEqual) {
    // seen keeps the first cell drawn for each value, and valueOfPattern keeps the first value
    // drawn with each pattern. Checking both ways makes value and look correspond one to one.
    std::map<int, CellInk> seen;
    std::map<std::vector<std::vector<QRgb>>, int> valueOfPattern;
    for (int table = 1; table <= kFeedTableCount; ++table) {
        const QImage image = feedTablePicture(table).convertToFormat(QImage::Format_RGB32);
        for (int item = 1; item <= 11; ++item) {
            for (int field = 0; field < 6; ++field) {
                SCOPED_TRACE(::testing::Message()
                             << "table " << table << " item " << item << " field " << field);
                const int value = valueAt(table, item, field);
                const CellInk ink = inkOf(image, cellRect(item, field));
                // On a repeated value, emplace leaves the map unchanged and returns the earlier
                // cell, and the patterns must match.
                const auto [known, fresh] = seen.emplace(value, ink);
                if (!fresh) {
                    EXPECT_EQ(ink.pattern, known->second.pattern);
                }
                // If the pattern was already seen, other points to the earlier value, which must
                // be this one.
                const auto [other, freshPattern] = valueOfPattern.emplace(ink.pattern, value);
                EXPECT_EQ(other->second, value);
            }
        }
    }
    // Each value is checked only when its positive counterpart also occurs somewhere. The first
    // cell drawn for each is compared.
    for (const auto& [value, ink] : seen) {
        if (value < 0 && seen.count(-value) != 0) {
            EXPECT_GT(ink.box.width(), seen.at(-value).box.width()) << value;
        }
    }
}

// A few cells read straight from the growth table as the players know it.
TEST(FeedTablePictures, KnownCellsHaveTheirColours) {
    // colour is the one text colour that the cell is expected to use.
    struct Case {
        const char* name;
        int table;
        int item;
        int field;
        QRgb colour;
    };
    const Case kCases[] = {
        {"table 1 small HP, POW +40", 1, 1, 3, kRed},
        {"table 1 small HP, MIND 0", 1, 1, 5, kBlack},
        {"table 2 small HP, MIND -1", 2, 1, 5, kBlue},
        {"table 8 large HP, MIND -25", 8, 3, 5, kBlue},
        {"table 4 small TP, DEF 0", 4, 4, 2, kBlack},
        {"table 4 small TP, MIND +4", 4, 4, 5, kRed},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const QImage image = feedTablePicture(c.table).convertToFormat(QImage::Format_RGB32);
        const CellInk ink = inkOf(image, cellRect(c.item, c.field));
        // The expected colour must appear, and its count must equal all the text ink, so no other
        // text colour is present.
        EXPECT_GT(c.colour == kRed ? ink.red : (c.colour == kBlue ? ink.blue : ink.black), 0);
        EXPECT_EQ(ink.red + ink.blue + ink.black,
                  c.colour == kRed ? ink.red : (c.colour == kBlue ? ink.blue : ink.black));
    }
}

}  // namespace
}  // namespace kelvane
