#pragma once

#include <QCoreApplication>

namespace kelvane::bench {

// Everything a window event leads to, drawing included, before the user could see the result.
inline void processPendingEvents() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

}  // namespace kelvane::bench
