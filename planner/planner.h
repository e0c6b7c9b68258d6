#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "files/file_access.h"
#include "planner/display_model.h"
#include "planner/planner_ui.h"
#include "planner/undo_ring.h"
#include "rules/mag_record.h"

namespace kelvane {

// The program's name: the window title begins with it, and a message box without a title of its
// own is captioned with it.
inline constexpr std::string_view kProgramName = "Kelvane Mag";

// The planner: the one mag record and every value that lives for the whole run, and the logic of
// every handler of the main window. It knows nothing of Qt; it talks to its window through
// PlannerUi and to the disk through FileAccess.
class Planner {
  public:
    Planner(PlannerUi& ui, FileAccess& files);

    // Start-up: version text, start state, first refresh.
    void onMainWindowCreated();
    // kProgramName, " Ver " and the version: the title the window shows once it has been created.
    std::string windowTitle() const;

    // Item panel. item is 1..11; countText is the content of the row's count box.
    void onFeedClicked(int item, std::string_view countText);
    // The count box correction: the text to write back ("1" or "100"), or nothing to leave it.
    static std::optional<std::string> onCountChanged(std::string_view content);

    // Choices and storage. Selections are 0-based list indices.
    void onClassSelected(int selection);
    void onIdSelected(int selection);
    void onCellSelected(int selection);
    void onStoreEveryTimeClicked(bool checked);
    void onStoreClicked();
    void useMagCell();

    // Undo history.
    void onUndoClicked();

    // Menus.
    void onResetMenu();
    void onOpenMenu();
    void onSaveMenu();
    void onAboutMenu();
    std::string aboutText() const;  // GBK

    // The display refresh: computes the display model and hands it to the window.
    void refreshDisplay();
    DisplayModel displayModel() const;

    const MagRecord& record() const { return mag_; }
    std::int32_t editedSinceLoad() const { return editedSinceLoad_; }
    std::int32_t undoCount() const { return undoHistory_.count(); }
    std::int32_t undoTop() const { return undoHistory_.top(); }
    std::int32_t selectedCell() const { return selectedCell_; }
    const std::string& rulesPage() const { return rulesPage_; }

  private:
    // The opening of every handler that changes the mag, before any test, message or change: the
    // edited flag, then the snapshot that undo puts back.
    void beginChange();
    // Undo's work: the newest snapshot back into the record and its choices, then the refresh.
    void restoreUndoSnapshot();
    // A class or ID choice: flag, snapshot, the new value, the class-and-ID log line, refresh.
    void chooseClassOrId(std::int32_t& field, int selection);

    PlannerUi& ui_;
    FileAccess& files_;
    MagRecord mag_;
    std::int32_t editedSinceLoad_ = 0;
    std::int32_t selectedCell_ = 0;
    std::string rulesPage_;       // what 编辑框13 shows; a rebuild may keep it
    std::uint64_t logEpoch_ = 0;  // bumped whenever the log is replaced as a whole
    UndoRing undoHistory_;
};

// The credit line of the window and the About box (GBK).
const std::string& creditLine();

}  // namespace kelvane
