#include <gtest/gtest.h>

#include <QApplication>
#include <QtGlobal>

// The platform libraries under Qt keep memory until the process ends, which the leak check would
// report. The program says so itself, so it holds however the test is started.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}

// Window tests run on Qt's offscreen platform, so no display is needed (also when CTest lists the
// tests at build time).
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
