#pragma once

#include <array>
#include <cstdint>

#include "rules/form_catalogue.h"
#include "window/display_model.h"
#include "window/qt/log_box_writer.h"

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QWidget;

namespace kelvane {

class PictureBox;

// The display controls of the main window, by their role; the arrays follow the model's.
struct DisplayControls {
    QLabel* formName;                               // 标签3
    std::array<QLabel*, kPbSlotCount> pbNames;      // 标签49, 标签48, 标签47
    std::array<PictureBox*, kPbSlotCount> pbIcons;  // 图片框4, 图片框5, 图片框3
    std::array<QLabel*, 5> triggers;           // 标签57, 标签56, 标签55, 标签54, 标签65
    QLabel* level;                             // 标签7
    QLabel* synchro;                           // 标签8
    QLabel* iq;                                // 标签9
    std::array<QLabel*, kStatCount> stats;     // 标签14 .. 标签17
    std::array<QLabel*, kStatCount> progress;  // 标签18 .. 标签21
    std::array<QProgressBar*, kStatCount> progressBars;  // 进度条1 .. 进度条4
    PictureBox* formPicture;                             // 图片框1
    PictureBox* feedTablePicture;                        // 图片框2
    QWidget* storeButton;                                // 按钮13
    QWidget* undoButton;                                 // 按钮14
    QLabel* undoCounter;                                 // 标签34
    QPlainTextEdit* logBox;                              // 编辑框12
    QPlainTextEdit* rulesPage;                           // 编辑框13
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
