#pragma once

#include <QImage>

namespace kelvane::art {

// PB icon number 1..7 ("－", "海蛇", "海豚", "女神", "角鹿", "神像", "双子"), in the size that
// assets/pictures.h gives: a thin green hexagon on black, empty for the empty slot, holding the
// PB's emblem otherwise. A null image for any other number.
QImage drawPbIcon(int number);

}  // namespace kelvane::art
