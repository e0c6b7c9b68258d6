#pragma once

#include <QByteArray>
#include <QImage>

#include "rules/form_catalogue.h"
#include "rules/growth_table.h"
#include "rules/lists.h"

namespace kelvane {

// The pictures the planner window shows, looked up by number: a form picture for each form
// (kFormCount), a PB icon for each PB icon number (kPbIconCount, see pbIconNumber) and a chart for
// each feeding table (kFeedTableCount). Form pictures and PB icons are JPEG files carried in the
// program's resources (drawn by tools/picture_generator, see assets/README.md); the feeding-table
// pictures are drawn from the growth table when asked for, so they always show exactly what the
// feeding step uses. Every function returns a null image or an empty byte array for a number
// outside its range. Call them from the GUI thread, once a QGuiApplication exists (the
// feeding-table pictures need its fonts).

inline constexpr int kFormPictureWidth = 150;
inline constexpr int kFormPictureHeight = 113;

inline constexpr int kPbIconWidth = 55;
inline constexpr int kPbIconHeight = 48;

// The chart's size, which the window's picture box for it takes as its own.
inline constexpr int kFeedTablePictureWidth = 167;
inline constexpr int kFeedTablePictureHeight = 241;

// The JPEG file of form picture formIndex (1..75), and that picture decoded.
QByteArray formPictureBytes(int formIndex);
QImage formPicture(int formIndex);

// The JPEG file of PB icon number (1..7), and that icon decoded.
QByteArray pbIconBytes(int number);
QImage pbIcon(int number);

// The chart of feeding table feedTableIndex (1..8): white ground, grey grid of 6 columns and 11
// rows, each growth value centred in its cell (red digits above zero, blue with a minus sign below,
// a black dash for zero).
QImage feedTablePicture(int feedTableIndex);

}  // namespace kelvane
