#include <array>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "files/disk_file_access.h"
#include "planner/count_text.h"
#include "planner/display_model.h"
#include "planner/planner.h"
#include "planner/planner_ui.h"
#include "rules/lists.h"
#include "rules/mag_cells.h"
#include "tests/scenarios/scenario_driver.h"
#include "tests/scenarios/scenario_output.h"

namespace kelvane::scenario {
namespace {

// The item a drop-down list shows. Picking it again is no change of the list's selection, so it
// runs no handler, as on the window; undo, Reset and Open set it without running one.
class ShownItem {
  public:
    explicit ShownItem(int count) : count_(count) {}

    // True when the pick changes what the list shows.
    bool pick(int item) {
        if (item == shown_) {
            return false;
        }
        shown_ = item;
        return true;
    }
    // A list told to show a number off the list stays as it is.
    void show(int item) {
        if (item >= 0 && item < count_) {
            shown_ = item;
        }
    }

  private:
    int count_;
    int shown_ = 0;  // each list shows its first item when the window opens
};

// Plays the actions on the planner itself. It stands in for the window: it keeps what the
// controls would hold that the actions depend on (count boxes, the check box, the items the lists
// show, the enabled states of the store and undo buttons), prints every message box and save
// dialog, and answers the file dialogs with the scenario's paths.
class HeadlessDriver : public ScenarioDriver, private PlannerUi {
  public:
    explicit HeadlessDriver(std::ostream& out) : out_(out) {
        counts_.fill(std::string(kFirstCountText));
        planner_.onMainWindowCreated();
    }

    void pickClass(int item) override {
        if (classList_.pick(item)) {
            planner_.onClassSelected(item);
        }
    }

    void pickId(int item) override {
        if (idList_.pick(item)) {
            planner_.onIdSelected(item);
        }
    }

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

    void pickCell(int item) override {
        if (cellList_.pick(item)) {
            planner_.onCellSelected(item);
        }
    }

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

    // The lists and the check box show what they are told without any event.
    void showChoices(int classIndex, int idIndex, bool storeEveryTime) override {
        classList_.show(classIndex - 1);
        idList_.show(idIndex - 1);
        everyChecked_ = storeEveryTime;
    }

    void resetInputs() override {
        counts_.fill(std::string(kFirstCountText));
        cellList_.show(0);
    }

    std::optional<std::string> askSaveFileName(const std::string& proposedName) override {
        printProposedName(out_, proposedName);
        return saveAnswer_;
    }

    std::optional<std::string> askOpenFileName() override { return openAnswer_; }

    void fileUsed(const std::string&) override {}

    std::ostream& out_;
    DiskFileAccess files_;
    Planner planner_{*this, files_};

    std::array<std::string, kItemCount> counts_;
    ShownItem classList_{kClassCount};
    ShownItem idList_{kIdCount};
    ShownItem cellList_{kMagCellCount + 1};  // the prompt, then the cells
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
