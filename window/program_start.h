#pragma once

#include <memory>

class QTranslator;

namespace kelvane {

// The program's start-up between its QApplication and its window, in one place for the program,
// its start-up benchmark and the scenario runner's window mode: the toolkit's own texts in
// Simplified Chinese (installed while the returned translator lives; none when they are missing),
// the toolkit's locale, and the design fonts mapped to faces of their measure. It comes before any
// window, since a control takes its text and font when it is created.
[[nodiscard]] std::unique_ptr<QTranslator> prepareToolkit();

}  // namespace kelvane
