#pragma once

#include <QFont>

namespace kelvane {

// The fonts the window design names. The design's families are Windows fonts; each is mapped once
// to an installed font that renders every text of the window.
enum class DesignFont {
    Song,          // "宋体" 12 px
    SongBold,      // "宋体" 12 px bold
    Tahoma,        // "Tahoma" 12 px
    TahomaBold,    // "Tahoma" 12 px bold
    UiGothicBold,  // "MS UI Gothic" 12 px bold
};

// Maps the design's families to installed ones. Call once, after the QApplication exists and before
// the first window is built.
void installFontSubstitutions();

QFont designFont(DesignFont font);

}  // namespace kelvane
