#pragma once

#include <QFont>

namespace kelvane {

// The fonts the window design names. The design's families are Windows fonts; each is mapped once
// to an installed font that renders every text of the window.
enum class DesignFont {
    kSong,          // "宋体" 12 px
    kSongBold,      // "宋体" 12 px bold
    kTahoma,        // "Tahoma" 12 px
    kTahomaBold,    // "Tahoma" 12 px bold
    kUiGothicBold,  // "MS UI Gothic" 12 px bold
};

// Maps the design's families to installed ones. Call once, after the QApplication exists and before
// the first window is built.
void installFontSubstitutions();

QFont designFont(DesignFont font);

// Whether the face that draws this font is too thin to read as the weight the design asks for,
// so that its text is drawn overstruck (OverstruckLabel). The Tahoma bold that Debian ships keeps
// the measure of Tahoma bold, but its strokes are barely heavier than the regular face's: at 12 px
// they are one pixel wide, as the regular's are.
bool needsOverstrike(DesignFont font);

}  // namespace kelvane
