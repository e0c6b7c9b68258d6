#pragma once

#include <QString>

namespace kelvane::test {

// A QString of a UTF-8 literal, for texts the window shows and the paths of its dialogs.
inline QString u(const char* utf8) {
    return QString::fromUtf8(utf8);
}

}  // namespace kelvane::test
