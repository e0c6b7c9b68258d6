#pragma once

#include <array>
#include <cstdint>

#include "planner/display_model.h"
#include "rules/form_catalogue.h"
#include "window/log_box_writer.h"

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QWidget;

namespace kelvane {

class PictureBox;

// The display controls of the main window, by their role; the arrays follow the model's.
struct DisplayControls {
    QLabel* formName;
    std::array<QLabel*, kPbSlotCount> pbNames;
    std::array<PictureBox*, kPbSlotCount> pbIcons;
    std::array<QLabel*, 5> triggers;  // in the order of TriggerFields
    QLabel* level;
    QLabel* synchro;
    QLabel* iq;
    std::array<QLabel*, kStatCount> stats;
    std::array<QLabel*, kStatCount> progress;
    std::array<QProgressBar*, kStatCount> progressBars;
    PictureBox* formPicture;
    PictureBox* feedTablePicture;
    QWidget* storeButton;
    QWidget* undoButton;
    QLabel* undoCounter;
    QPlainTextEdit* logBox;
    QPlainTextEdit* rulesPage;
};

// The second half of the display refresh: makes the controls show a display model, writing only
// what differs from the model applied before. The result on screen is the same as a full rewrite.
class DisplayApplier {
  public:
    explicit DisplayApplier(const DisplayControls& controls);

    void apply(const DisplayModel& model);

  private:
    DisplayControls controls_;
    // The model the controls show, as far as it was applied: a picture number is the one on screen,
    // which a number without a picture left as it was. The log box keeps its own account (logBox_),
    // so the log's fields here are never read.
    DisplayModel shown_;
    bool shownAny_ = false;
    LogBoxWriter logBox_;
};

}  // namespace kelvane
