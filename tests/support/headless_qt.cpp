#include "tests/support/headless_qt.h"

#include <QByteArray>
#include <QtGlobal>

// The platform libraries under Qt keep memory until the process ends, which the leak check would
// report in every program that makes a QApplication. Said by the program itself, so it holds
// however the program is started (by CTest, by hand, under a debugger).
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}

namespace kelvane::test {

void useOffscreenPlatformUnlessAsked() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

}  // namespace kelvane::test
