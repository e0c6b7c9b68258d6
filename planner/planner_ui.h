#pragma once

#include <optional>
#include <string>

namespace kelvane {

struct DisplayModel;

// What the planner asks of its window. The Qt main window carries these out on its controls; the
// scenario runner and tests record them. Texts are GBK; file paths are the platform's (UTF-8).
class PlannerUi {
  public:
    virtual ~PlannerUi() = default;

    // The second half of the display refresh: make the controls show the model.
    virtual void applyDisplay(const DisplayModel& model) = 0;

    // A modal message box with the information icon and OK; an empty title means none.
    virtual void showMessage(const std::string& text, const std::string& title) = 0;

    // Selects the class and ID items and sets the store-every-time box, raising no events.
    virtual void showChoices(int classIndex, int idIndex, bool storeEveryTime) = 0;

    // Reset of the input controls: every count box "1", the mag-cell list on its prompt.
    virtual void resetInputs() = 0;

    // The file dialog in save mode with a proposed file name; nothing when cancelled.
    virtual std::optional<std::string> askSaveFileName(const std::string& proposedName) = 0;

    // The file dialog in open mode with an empty file name; nothing when cancelled.
    virtual std::optional<std::string> askOpenFileName() = 0;

    // An Open or Save of path (as the file dialog gave it) succeeded: the next file dialog starts
    // in its folder. A refused or failed one moves no dialog.
    virtual void fileUsed(const std::string& path) = 0;
};

}  // namespace kelvane
