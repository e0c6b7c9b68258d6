#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "rules/form_catalogue.h"
#include "window/display_model.h"
#include "window/qt/log_box_writer.h"

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QWidget;

namespace kelvane {

class PictureBox;

// The display controls of the main window, by their role.
struct DisplayControls {
    QLabel* formName;                   // 标签3
    QLabel* centerPb;                   // 标签49
    QLabel* rightPb;                    // 标签48
    QLabel* leftPb;                     // 标签47
    PictureBox* centerPbIcon;           // 图片框4
    PictureBox* rightPbIcon;            // 图片框5
    PictureBox* leftPbIcon;             // 图片框3
    std::array<QLabel*, 5> triggers;    // 标签57, 标签56, 标签55, 标签54, 标签65
    QLabel* level;                      // 标签7
    QLabel* synchro;                    // 标签8
    QLabel* iq;                         // 标签9
    std::array<QLabel*, 4> stats;       // 标签14 .. 标签17: DEF, POW, DEX, MIND
    std::array<QLabel*, 4> progress;    // 标签18 .. 标签21
    std::array<QProgressBar*, 4> bars;  // 进度条1 .. 进度条4
    PictureBox* formPicture;            // 图片框1
    PictureBox* feedTablePicture;       // 图片框2
    QWidget* storeButton;               // 按钮13
    QWidget* undoButton;                // 按钮14
    QLabel* undoCounter;                // 标签34
    QPlainTextEdit* logBox;             // 编辑框12
    QPlainTextEdit* rulesPage;          // 编辑框13
};

// What the controls show now, as the model gave it (texts GBK). A picture number is the one
// shown, which a number without a picture leaves as it was.
struct ShownDisplay {
    std::string formName;
    bool formNameRed = false;
    std::string centerPb, rightPb, leftPb;
    int centerPbIcon = 0, rightPbIcon = 0, leftPbIcon = 0;
    std::array<std::string, 5> triggers;
    std::int32_t level = 0, synchro = 0, iq = 0;
    std::array<std::int32_t, 4> stats{};
    std::array<std::int32_t, 4> progress{};
    int formPicture = 0;
    int feedTablePicture = 0;
    bool storeEnabled = false;
    bool undoEnabled = false;
    std::string undoCounter;
    std::string rulesPage;
};

// The second half of the display refresh: makes the controls show a display model, writing only
// what differs from the model applied before. The result on screen is the same as a full rewrite.
class DisplayApplier {
  public:
    explicit DisplayApplier(const DisplayControls& controls);

    void apply(const DisplayModel& model);

  private:
    DisplayControls controls_;
    std::optional<ShownDisplay> shown_;
    LogBoxWriter logBox_;
};

}  // namespace kelvane
