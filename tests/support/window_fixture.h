#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <memory>

#include "tests/support/planner_fakes.h"
#include "tests/support/qt_text.h"
#include "tests/support/recording_dialogs.h"
#include "window/find_control.h"
#include "window/fonts.h"
#include "window/main_window.h"

namespace kelvane::test {

// A main window over an in-memory disk and recording dialogs, drawn with the fonts the program
// maps its design fonts to, so that what the tests measure is what the user sees.
class WindowTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { installFontSubstitutions(); }

    template <typename Control, typename Name>
    Control& find(const Name& name) {
        return findControl<Control>(*window, name);
    }

    // Shows the window and makes it the active one, so that its controls can take the focus.
    void showActive() {
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    test::MemoryFiles files;
    RecordingDialogs dialogs;
    std::unique_ptr<MainWindow> window = std::make_unique<MainWindow>(files, dialogs);
};

}  // namespace kelvane::test
