#pragma once

#include <QSize>
#include <optional>

namespace kelvane::bench {

// Start-up is measured from a new QApplication, and a process holds only one: each measurement
// starts this program again as a child that builds one window and reports how long it took.

enum class StartupWindow {
    kMain,  // the planner's MainWindow, started as the program starts it
    kBare,  // an empty QMainWindow of a given size
    kText,  // a QMainWindow of a given size showing one label in the design font, the fonts mapped
};

struct StartupRun {
    double seconds = 0;    // from the QApplication's creation to the window shown and painted
    long long paints = 0;  // paint events the window received in that time
};

// Runs one child and reads its report; nothing when the child failed.
std::optional<StartupRun> runStartupChild(StartupWindow window, QSize size);

// When argv asks for a start-up child, plays it and returns the exit code; nothing otherwise.
std::optional<int> playStartupChild(int argc, char** argv);

}  // namespace kelvane::bench
