/*
 * Tests the embedded form pictures and PB icons. Each is a JPEG of a fixed size with dark corners,
 * and no two forms look alike. Every PB icon has a green hexagon edge, and every icon but the
 * empty slot shows several vivid hues. The resource folders must hold exactly the numbered sets,
 * and out-of-range numbers must give null images or empty bytes. declared reads the format and
 * size the bytes declare, isJpegFile checks the markers, and brightest and thumbnailDistance
 * measure images for the visual checks.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QSize>
#include <algorithm>
#include <cstdlib>
#include <set>
#include <vector>

#include "assets/pictures.h"

namespace kelvane {
namespace {

// The format and size a picture's bytes declare, as an image reader sees them.
struct Declared {
    QByteArray format;
    QSize size;
};

Declared declared(const QByteArray& bytes) {
    // QBuffer needs a non-const array, so the bytes are copied. format() and size() are asked of
    // the reader without calling read().
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return {reader.format(), reader.size()};
}

bool isJpegFile(const QByteArray& bytes) {
    // A JPEG starts with the start-of-image marker FF D8 and ends with the end-of-image marker FF
    // D9. Requiring more than 4 bytes keeps the two pairs from overlapping.
    return bytes.size() > 4 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
           static_cast<unsigned char>(bytes[1]) == 0xD8 &&
           static_cast<unsigned char>(bytes[bytes.size() - 2]) == 0xFF &&
           static_cast<unsigned char>(bytes[bytes.size() - 1]) == 0xD9;
}

// The brightest channel over a block of pixels.
int brightest(const QImage& image, int x0, int y0, int w, int h) {
    // An empty block returns 0. Callers compare the result with 24 as a limit for near black.
    int most = 0;
    for (int y = y0; y < y0 + h; ++y) {
        for (int x = x0; x < x0 + w; ++x) {
            const QColor c = image.pixelColor(x, y);
            most = std::max({most, c.red(), c.green(), c.blue()});
        }
    }
    return most;
}

// Mean absolute difference per channel of two images of one size, shrunk to thumbnails first so
// that only differences one sees at a glance count.
double thumbnailDistance(const QImage& a, const QImage& b) {
    // Scaling both images to 50 by 38 with smoothing averages away fine detail before the
    // comparison.
    const QImage ta = a.scaled(50, 38, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                          .convertToFormat(QImage::Format_RGB32);
    const QImage tb = b.scaled(50, 38, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                          .convertToFormat(QImage::Format_RGB32);
    long sum = 0;
    for (int y = 0; y < ta.height(); ++y) {
        for (int x = 0; x < ta.width(); ++x) {
            const QRgb pa = ta.pixel(x, y);
            const QRgb pb = tb.pixel(x, y);
            sum += std::abs(qRed(pa) - qRed(pb)) + std::abs(qGreen(pa) - qGreen(pb)) +
                   std::abs(qBlue(pa) - qBlue(pb));
        }
    }
    // There are 50 * 38 pixels times 3 channels, or 5700 values, so the result lies in 0..255. For
    // example, 6.0 means that channels differ by 6 on average.
    return static_cast<double>(sum) / (ta.width() * ta.height() * 3);
}

TEST(FormPictures, EveryFormHasAJpegOfTheWindowSizeOnBlack) {
    for (int k = 1; k <= kFormCount; ++k) {
        SCOPED_TRACE(k);
        const QByteArray bytes = formPictureBytes(k);
        ASSERT_TRUE(isJpegFile(bytes));
        const Declared d = declared(bytes);
        EXPECT_EQ(d.format, "jpeg");
        EXPECT_EQ(d.size, QSize(150, 113));
        const QImage image = formPicture(k);
        ASSERT_EQ(image.size(), QSize(150, 113));
        // The corners away from the lettering and the family mark are the black ground.
        EXPECT_LT(brightest(image, 144, 0, 6, 6), 24);
        EXPECT_LT(brightest(image, 144, 107, 6, 6), 24);
    }
}

TEST(FormPictures, NoTwoFormsLookAlike) {
    std::vector<QImage> pictures;
    for (int k = 1; k <= kFormCount; ++k) {
        pictures.push_back(formPicture(k));
    }
    // The closest pair is tracked so that a failure can name the two forms.
    double closest = 1e9;
    int closestA = 0;
    int closestB = 0;
    for (int a = 0; a < kFormCount; ++a) {
        for (int b = a + 1; b < kFormCount; ++b) {
            const double d = thumbnailDistance(pictures[static_cast<std::size_t>(a)],
                                               pictures[static_cast<std::size_t>(b)]);
            if (d < closest) {
                closest = d;
                // The indices are 0-based in the vector, and forms are numbered from 1.
                closestA = a + 1;
                closestB = b + 1;
            }
        }
    }
    EXPECT_GT(closest, 6.0) << "forms " << closestA << " and " << closestB << " look alike";
}

TEST(PbIcons, EveryIconIsAJpegOfTheSlotSizeWithAGreenFrame) {
    for (int k = 1; k <= kPbIconCount; ++k) {
        SCOPED_TRACE(k);
        const QByteArray bytes = pbIconBytes(k);
        ASSERT_TRUE(isJpegFile(bytes));
        const Declared d = declared(bytes);
        EXPECT_EQ(d.format, "jpeg");
        EXPECT_EQ(d.size, QSize(55, 48));
        const QImage icon = pbIcon(k);
        ASSERT_EQ(icon.size(), QSize(55, 48));
        // The top edge of the hexagon is green, the corners outside it black.
        int red = 0;
        int green = 0;
        int blue = 0;
        // Row 1 from x 18 to 36 is 19 pixels, hence the divisions by 19. The average colour must
        // be a saturated, bright hue between 90 and 160 degrees.
        for (int x = 18; x <= 36; ++x) {
            const QColor c = icon.pixelColor(x, 1);
            red += c.red();
            green += c.green();
            blue += c.blue();
        }
        const QColor edge = QColor(red / 19, green / 19, blue / 19).toHsv();
        EXPECT_GE(edge.hue(), 90);
        EXPECT_LE(edge.hue(), 160);
        EXPECT_GT(edge.saturation(), 80);
        EXPECT_GT(edge.value(), 120);
        // These are the 4 by 4 corners at the top left and the bottom right.
        EXPECT_LT(brightest(icon, 0, 0, 4, 4), 24);
        EXPECT_LT(brightest(icon, 51, 44, 4, 4), 24);
    }
}

// The hues, in sixths of the colour wheel, of the vivid pixels in the middle of an icon.
std::set<int> vividHues(const QImage& icon) {
    std::set<int> hues;
    // Only the middle block, x 12..42 and y 10..37, is sampled. hue/60 buckets each vivid pixel
    // into one of six sectors, and the saturation and value limits skip grey pixels.
    for (int y = 10; y < 38; ++y) {
        for (int x = 12; x < 43; ++x) {
            const QColor c = icon.pixelColor(x, y).toHsv();
            if (c.saturation() > 140 && c.value() > 140) {
                hues.insert(c.hue() / 60);
            }
        }
    }
    return hues;
}

TEST(PbIcons, TheEmptySlotIsEmptyAndEveryPbHasAManyColouredEmblem) {
    // Icon 1 is the empty slot, so its middle block, x 14..40 and y 8..39, must stay near black.
    EXPECT_LT(brightest(pbIcon(1), 14, 8, 27, 32), 24);
    for (int k = 2; k <= kPbIconCount; ++k) {
        SCOPED_TRACE(k);
        EXPECT_GE(vividHues(pbIcon(k)).size(), 3u);
    }
    for (int a = 1; a <= kPbIconCount; ++a) {
        for (int b = a + 1; b <= kPbIconCount; ++b) {
            // Comparing every pair of icons' bytes catches a file that was duplicated under two
            // numbers.
            EXPECT_NE(pbIconBytes(a), pbIconBytes(b)) << a << " and " << b;
        }
    }
}

TEST(Pictures, TheResourcesHoldExactlyTheNumberedSets) {
    ASSERT_FALSE(
        formPictureBytes(1).isEmpty());  // the resources are registered by the first look-up
    // The count must equal kFormCount exactly, so an extra or a missing file in the folder fails.
    EXPECT_EQ(QDir(QStringLiteral(":/kelvane/forms")).entryList(QDir::Files).size(), kFormCount);
    EXPECT_EQ(QDir(QStringLiteral(":/kelvane/pb")).entryList(QDir::Files).size(), kPbIconCount);
}

TEST(Pictures, NumbersOutsideTheSetsGiveNothing) {
    // Zero and negative numbers fall below the 1-based sets.
    for (int k : {-1, 0, 76, 1000}) {
        EXPECT_TRUE(formPicture(k).isNull()) << k;
        EXPECT_TRUE(formPictureBytes(k).isEmpty()) << k;
    }
    for (int k : {-1, 0, 8}) {
        EXPECT_TRUE(pbIcon(k).isNull()) << k;
        EXPECT_TRUE(pbIconBytes(k).isEmpty()) << k;
    }
    // 9 is just past the eight tables that the other tests draw.
    for (int k : {-1, 0, 9}) {
        EXPECT_TRUE(feedTablePicture(k).isNull()) << k;
    }
}

}  // namespace
}  // namespace kelvane
