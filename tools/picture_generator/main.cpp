// Draws the form pictures and PB icons that the planner carries, checks committed ones against a
// fresh drawing, or lays them side by side on a contact sheet. See assets/README.md.

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QStringList>
#include <cstdio>
#include <optional>

#include "tests/support/headless_qt.h"
#include "tools/picture_generator/contact_sheet.h"
#include "tools/picture_generator/picture_compare.h"
#include "tools/picture_generator/picture_set.h"

namespace {

// Printed to stderr whenever the arguments match none of the three modes; main then exits with 2.
constexpr const char* kUsage =
    "usage:\n"
    "  picture-generator ASSETS_DIR\n"
    "      draw every form picture and PB icon into ASSETS_DIR/forms and ASSETS_DIR/pb\n"
    "  picture-generator --check ASSETS_DIR\n"
    "      draw them again and compare them, pixel by pixel, with the files in ASSETS_DIR\n"
    "  picture-generator --contact-sheet OUT.png ASSETS_DIR [SCALE]\n"
    "      lay the pictures of ASSETS_DIR side by side in one PNG\n";

// Prints the message to stderr with the tool name in front and returns 1, so callers can write
// `return fail(...)`.
int fail(const QString& message) {
    std::fprintf(stderr, "picture-generator: %s\n", qPrintable(message));
    return 1;
}

// Yields nothing only when the lettering font cannot be loaded; write and check both turn that
// into the same missing-font message.
std::optional<std::vector<kelvane::art::RenderedPicture>> render() {
    const std::optional<QFont> lettering = kelvane::art::loadLetteringFont();
    if (!lettering) {
        return std::nullopt;
    }
    return kelvane::art::renderPictureSet(*lettering);
}

// Both subdirectories are created before any file is written. The first failure stops the run, so
// files written before it stay on disk.
int write(const QString& assetsDir) {
    const auto pictures = render();
    if (!pictures) {
        return fail(QStringLiteral("DejaVu Sans Bold is missing (install fonts-dejavu-core)"));
    }
    const QDir dir(assetsDir);
    for (const QString& sub : {QStringLiteral("forms"), QStringLiteral("pb")}) {
        if (!dir.mkpath(sub)) {
            return fail(QStringLiteral("cannot create %1").arg(dir.filePath(sub)));
        }
    }
    for (const auto& picture : *pictures) {
        QFile file(dir.filePath(picture.relativePath));
        // An empty encoding counts as a failure, as does a write that stores fewer bytes than the
        // encoding holds.
        if (picture.jpeg.isEmpty() || !file.open(QIODevice::WriteOnly) ||
            file.write(picture.jpeg) != picture.jpeg.size()) {
            return fail(QStringLiteral("cannot write %1").arg(file.fileName()));
        }
    }
    std::printf("wrote %zu pictures into %s\n", pictures->size(), qPrintable(assetsDir));
    return 0;
}

// Unlike write, check does not stop at the first bad file: it reports each one to stderr and
// returns 1 if any differed.
int check(const QString& assetsDir) {
    const auto pictures = render();
    if (!pictures) {
        return fail(QStringLiteral("DejaVu Sans Bold is missing (install fonts-dejavu-core)"));
    }
    const QDir dir(assetsDir);
    int differing = 0;
    for (const auto& picture : *pictures) {
        QFile file(dir.filePath(picture.relativePath));
        // A file that cannot be opened gets no difference at all, just like one that
        // pixelDifference cannot compare, so both are reported as missing.
        const std::optional<kelvane::art::PixelDifference> difference =
            file.open(QIODevice::ReadOnly)
                ? kelvane::art::pixelDifference(file.readAll(), picture.jpeg)
                : std::nullopt;
        if (!difference) {
            std::fprintf(stderr, "missing or not a picture of its size: %s\n",
                         qPrintable(file.fileName()));
            ++differing;
        } else if (!kelvane::art::showsTheSameDrawing(*difference)) {
            std::fprintf(stderr, "differs from a fresh drawing (largest %d, mean %.2f): %s\n",
                         difference->largest, difference->mean, qPrintable(file.fileName()));
            ++differing;
        }
    }
    if (differing != 0) {
        return fail(
            QStringLiteral("%1 of %2 pictures differ").arg(differing).arg(pictures->size()));
    }
    std::printf("all %zu pictures match a fresh drawing\n", pictures->size());
    return 0;
}

int contactSheet(const QString& out, const QString& assetsDir, int scale) {
    const QImage sheet = kelvane::art::drawContactSheet(assetsDir, scale);
    // drawContactSheet signals a missing picture with a null image.
    if (sheet.isNull()) {
        return fail(QStringLiteral("a picture is missing under %1").arg(assetsDir));
    }
    if (!sheet.save(out, "png")) {
        return fail(QStringLiteral("cannot write %1").arg(out));
    }
    std::printf("wrote %s\n", qPrintable(out));
    return 0;
}

}  // namespace

// Exit codes: 0 on success, 1 when a mode fails, 2 for arguments that fit no mode.
int main(int argc, char** argv) {
    // Drawing needs fonts but no screen.
    kelvane::test::useOffscreenPlatformUnlessAsked();
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments().mid(1);
    // A lone argument starting with '-' is not taken as a directory and falls through to the usage
    // text.
    if (args.size() == 1 && !args[0].startsWith(QLatin1Char('-'))) {
        return write(args[0]);
    }
    if (args.size() == 2 && args[0] == QLatin1String("--check")) {
        return check(args[1]);
    }
    if ((args.size() == 3 || args.size() == 4) && args[0] == QLatin1String("--contact-sheet")) {
        bool ok = true;
        // The scale defaults to 1; toInt clears ok for text that is not a number, and a scale
        // outside 1..4, such as 5, also ends at the usage text with exit code 2.
        const int scale = args.size() == 4 ? args[3].toInt(&ok) : 1;
        if (ok && scale >= 1 && scale <= 4) {
            return contactSheet(args[1], args[2], scale);
        }
    }
    std::fputs(kUsage, stderr);
    return 2;
}
