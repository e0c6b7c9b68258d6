#include <gtest/gtest.h>

#include <QApplication>
#include <QtGlobal>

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
