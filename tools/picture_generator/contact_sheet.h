#pragma once

#include <QImage>
#include <QString>

namespace kelvane::art {

// All 75 form pictures and the 7 PB icons read from an assets folder and laid side by side, each
// with its number and name underneath, then the 8 feeding-table charts, enlarged scale times. A
// null image when a picture is missing or unreadable.
QImage drawContactSheet(const QString& assetsDir, int scale = 1);

}  // namespace kelvane::art
