#include <array>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "files/qt_file_access.h"
#include "rules/lists.h"
#include "tests/scenarios/scenario_driver.h"
#include "tests/scenarios/scenario_output.h"
#include "window/display_model.h"
#include "window/planner.h"
#include "window/planner_ui.h"

namespace kelvane::scenario {
namespace {

// Plays the actions on the planner itself. It stands in for the window: it keeps what the
// controls would hold that the actions depend on (count boxes, the check box, the enabled states
// of the store and undo buttons),
// prints every message box and save dialog, and answers the file dialogs with the scenario's
// paths.
class HeadlessDriver : public ScenarioDriver, private PlannerUi {
  public:
    explicit HeadlessDriver(std::ostream& out) : out_(out) {
        counts_.fill("1");
        planner_.onMainWindowCreated();
    }

    void pickClass(int item) override { planner_.onClassSelected(item); }

    void pickId(int item) override { planner_.onIdSelected(item); }

    void feed(int row, const std::string& text) override {
        setCount(row, text);
        planner_.onFeedClicked(row, counts_[static_cast<std::size_t>(row - 1)]);
    }

    void clickStore() override {
        if (storeEnabled_) {
            planner_.onStoreClicked();
        }
    }

    void clickEvery() override {
        everyChecked_ = !everyChecked_;  // the box toggles before its handler runs
        planner_.onStoreEveryTimeClicked(everyChecked_);
    }

    void pickCell(int item) override { planner_.onCellSelected(item); }

    void clickUse() override { planner_.useMagCell(); }

    void clickUndo() override {
        if (undoEnabled_) {
            planner_.onUndoClicked();
        }
    }

    void chooseReset() override { planner_.onResetMenu(); }

    void chooseSave(const std::optional<std::string>& path) override {
        saveAnswer_ = path;
        planner_.onSaveMenu();
        saveAnswer_.reset();
    }

    void chooseOpen(const std::optional<std::string>& path) override {
        openAnswer_ = path;
        planner_.onOpenMenu();
        openAnswer_.reset();
    }

    const Planner& planner() const override { return planner_; }

    std::string pageText() override { return planner_.rulesPage(); }

  private:
    // A change of a count box's content runs its handler, also when the handler itself writes the
    // corrected content; that nested run finds the content in range and asks for nothing.
    void setCount(int row, std::string content) {
        std::string& box = counts_[static_cast<std::size_t>(row - 1)];
        box = std::move(content);
        if (std::optional<std::string> corrected = Planner::onCountChanged(box)) {
            if (*corrected != box) {
                setCount(row, std::move(*corrected));
            }
        }
    }

    void applyDisplay(const DisplayModel& model) override {
        storeEnabled_ = model.storeEnabled;
        undoEnabled_ = model.undoEnabled;
    }

    void showMessage(const std::string& text, const std::string&) override {
        printMessage(out_, text);
    }

    // The lists show what they are told without any event; only the check box's state matters
    // here, because a click toggles it.
    void showChoices(int, int, bool storeEveryTime) override { everyChecked_ = storeEveryTime; }

    void resetInputs() override { counts_.fill("1"); }

    std::optional<std::string> askSaveFileName(const std::string& proposedName) override {
        printProposedName(out_, proposedName);
        return saveAnswer_;
    }

    std::optional<std::string> askOpenFileName() override { return openAnswer_; }

    std::ostream& out_;
    QtFileAccess files_;
    Planner planner_{*this, files_};

    std::array<std::string, kItemCount> counts_;
    bool everyChecked_ = false;
    bool storeEnabled_ = false;
    bool undoEnabled_ = false;
    std::optional<std::string> saveAnswer_;
    std::optional<std::string> openAnswer_;
};

}  // namespace

std::unique_ptr<ScenarioDriver> makeHeadlessDriver(std::ostream& out) {
    return std::make_unique<HeadlessDriver>(out);
}

}  // namespace kelvane::scenario
