#pragma once

#include <memory>

class QApplication;

namespace kelvane {

// The program's QApplication. When the toolkit finds no display to open the window on (no
// DISPLAY, or one that nothing answers), the program says so in one line in Chinese and one in
// English, with how to start it, and ends with exit status 1: the toolkit itself would abort with
// advice to reinstall. What the toolkit says while it starts is passed on once it has started.
[[nodiscard]] std::unique_ptr<QApplication> startApplication(int& argc, char** argv);

}  // namespace kelvane
