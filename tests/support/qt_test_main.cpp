#include <gtest/gtest.h>

#include <QApplication>

#include "tests/support/headless_qt.h"

// Window tests need no display, also when CTest lists the tests at build time.
int main(int argc, char** argv) {
    kelvane::test::useOffscreenPlatformUnlessAsked();
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
