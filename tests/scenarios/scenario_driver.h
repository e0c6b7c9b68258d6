#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "planner/planner.h"

namespace kelvane::scenario {

// One way of playing user actions: on the planner directly (headless) or on the real MainWindow
// (--window). Message boxes print "message=TEXT" and the save dialog "proposed=NAME" to `out` when
// shown (UTF-8, escaped as FORMAT.md says).
class ScenarioDriver {
  public:
    virtual ~ScenarioDriver() = default;
    virtual void pickClass(int item) = 0;  // 0-based list item
    virtual void pickId(int item) = 0;
    virtual void feed(int row, const std::string& text) = 0;  // row 1..11; text as in the file
    virtual void clickStore() = 0;                            // no-op while the button is disabled
    virtual void clickEvery() = 0;
    virtual void pickCell(int item) = 0;  // 0..27
    virtual void clickUse() = 0;          // message boxes closed with OK
    virtual void clickUndo() = 0;         // no-op while the button is disabled
    virtual void chooseReset() = 0;
    virtual void chooseSave(const std::optional<std::string>& path) = 0;  // nothing = cancel
    virtual void chooseOpen(const std::optional<std::string>& path) = 0;  // nothing = cancel
    virtual const Planner& planner() const = 0;  // the state that `dump` prints
    virtual std::string pageText() = 0;          // GBK: the rules page as shown
};

std::unique_ptr<ScenarioDriver> makeHeadlessDriver(std::ostream& out);
std::unique_ptr<ScenarioDriver> makeWindowDriver(std::ostream& out);  // window_driver.cpp

}  // namespace kelvane::scenario
