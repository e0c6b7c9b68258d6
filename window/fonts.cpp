#include "window/fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QString>
#include <QStringList>

namespace kelvane {
namespace {

constexpr int kDesignPixelSize = 12;

// The design's widths were made for the measure of its fonts, so each family is drawn with an
// installed face of the same measure:
// - "宋体" draws every ASCII character at half its CJK width (6 px at 12 px), and so does the Song
//   face AR PL UMing CN. UMing holds every glyph of the window (the circled digits, "≥", the
//   full-width signs and the ideographic space included); Noto Serif CJK SC stands in for any it
//   lacks.
// - "Tahoma" is drawn with the Tahoma faces that Debian ships for Windows programs, which keep its
//   widths; what Latin faces lack, CJK text above all, is drawn as "宋体" is.
// - "MS UI Gothic" is a Japanese gothic with half-width ASCII, as IPAGothic is.
QStringList songFaces() {
    return {QStringLiteral("AR PL UMing CN"), QStringLiteral("Noto Serif CJK SC")};
}
QStringList uiGothicFaces() {
    return {QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans CJK SC")};
}

// Outside fontconfig's folders, so fontconfig does not list them: the program registers them.
const char* const kTahomaFiles[] = {
    "/usr/share/wine/fonts/tahoma.ttf",
    "/usr/share/wine/fonts/tahomabd.ttf",
};

const QString& songFamily() {
    static const QString family = QString::fromUtf8("宋体");
    return family;
}

}  // namespace

void installFontSubstitutions() {
    // Registered once per process, however often the mapping is installed (each test suite does).
    // A missing file leaves "Tahoma" to its substitutes, which draw it in the Song measure.
    [[maybe_unused]] static const bool registered = [] {
        for (const char* file : kTahomaFiles) {
            QFontDatabase::addApplicationFont(QString::fromLatin1(file));
        }
        return true;
    }();
    // A family that is installed is drawn with its own face and the substitutes as fallbacks for
    // the glyphs it lacks; one that is not is drawn with the first substitute found.
    QFont::insertSubstitutions(songFamily(), songFaces());
    QFont::insertSubstitutions(QStringLiteral("Tahoma"), songFaces());
    QFont::insertSubstitutions(QStringLiteral("MS UI Gothic"), uiGothicFaces());
    // The menus take the design font too, so the whole window draws from the same few font files.
    QApplication::setFont(designFont(DesignFont::kSong));
}

QFont designFont(DesignFont font) {
    QString family = songFamily();
    bool bold = false;
    switch (font) {
        case DesignFont::kSong:
            break;
        case DesignFont::kSongBold:
            bold = true;
            break;
        case DesignFont::kTahoma:
            family = QStringLiteral("Tahoma");
            break;
        case DesignFont::kTahomaBold:
            family = QStringLiteral("Tahoma");
            bold = true;
            break;
        case DesignFont::kUiGothicBold:
            family = QStringLiteral("MS UI Gothic");
            bold = true;
            break;
    }
    QFont result(family);
    result.setPixelSize(kDesignPixelSize);
    result.setWeight(bold ? QFont::Bold : QFont::Normal);
    return result;
}

bool needsOverstrike(DesignFont font) {
    return font == DesignFont::kTahomaBold;
}

}  // namespace kelvane
