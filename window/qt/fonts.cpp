#include "window/qt/fonts.h"

#include <QApplication>
#include <QString>
#include <QStringList>

namespace kelvane {
namespace {

constexpr int kDesignPixelSize = 12;

const QString& songFamily() {
    static const QString family = QString::fromUtf8("宋体");
    return family;
}

}  // namespace

void installFontSubstitutions() {
    // Without these, fontconfig picks DejaVu Sans for the unknown families and borrows CJK glyphs
    // from wherever it finds them. Noto Serif CJK SC holds every glyph of the window, the circled
    // digits and the full-width signs included.
    QFont::insertSubstitutions(
        songFamily(), {QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC")});
    QFont::insertSubstitutions(QStringLiteral("Tahoma"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans CJK SC")});
    QFont::insertSubstitutions(QStringLiteral("MS UI Gothic"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans CJK SC")});
    // The menus take the design font too, so the whole window draws from the same few font files.
    QApplication::setFont(designFont(DesignFont::Song));
}

QFont designFont(DesignFont font) {
    QString family = songFamily();
    bool bold = false;
    switch (font) {
        case DesignFont::Song:
            break;
        case DesignFont::SongBold:
            bold = true;
            break;
        case DesignFont::Tahoma:
            family = QStringLiteral("Tahoma");
            break;
        case DesignFont::TahomaBold:
            family = QStringLiteral("Tahoma");
            bold = true;
            break;
        case DesignFont::UiGothicBold:
            family = QStringLiteral("MS UI Gothic");
            bold = true;
            break;
    }
    QFont result(family);
    result.setPixelSize(kDesignPixelSize);
    result.setWeight(bold ? QFont::Bold : QFont::Normal);
    return result;
}

}  // namespace kelvane
