#pragma once

#include <QRect>
#include <QString>
#include <span>
#include <vector>

#include "window/qt/fonts.h"

namespace kelvane {

// The main window's design: every control with its design name (its Qt object name), kind,
// container, rectangle, design text, font and alignment. The window is built from these tables in
// loops; nothing about a control's place or look is written anywhere else.

inline constexpr int kClientWidth = 744;  // below the menu bar
inline constexpr int kClientHeight = 433;
inline constexpr int kWindowLeft = 50;  // top-left of the frame on the screen
inline constexpr int kWindowTop = 50;

enum class ControlKind {
    GroupBox,  // a frame with no caption; holds the controls that name it as container
    Label,
    ComboBox,  // a drop-down list of fixed items
    CountBox,  // a count box of the item panel, with its spinner beside it
    Button,
    CheckBox,
    FormPicture,   // picture box: centred on black inside a line border
    PbIcon,        // picture box: scaled to fill, on black inside a line border
    TablePicture,  // picture box: centred, no border
    ProgressBar,   // 0..100
    TabControl,
    PageBox,  // a read-only multi-line box on a page of its container, the tab control
    Hyperlink,
};

enum class Alignment { Left, Centre, Right };

struct ControlDesign {
    QString name;
    ControlKind kind;
    QString container;  // empty: the window's client area
    QRect rect;         // relative to the container; for a page box, to the tab control
    QString text;       // design text; for a page box, the title of its page
    DesignFont font = DesignFont::Song;
    Alignment alignment = Alignment::Left;
};

// Every control, containers before what they hold, in the order they are created.
const std::vector<ControlDesign>& windowDesign();

// The count box's spinner stands right of its box and is this wide.
inline constexpr int kSpinnerWidth = 17;

// One menu entry; an empty text is a separator.
enum class MenuCommand { None, Reset, Open, Save, Close, About };
struct MenuItemDesign {
    const char* text;  // UTF-8, "&" before the access letter
    const char* name;  // object name of the item's action
    MenuCommand command;
};
struct MenuDesign {
    const char* title;
    std::span<const MenuItemDesign> items;
};
std::span<const MenuDesign> menuDesign();

// The Tab key's order through the controls; every other control takes no focus from the keyboard.
std::span<const char* const> focusOrder();

// Names of the controls that the handlers and the refresh use.
QString countBoxName(int item);                      // 编辑框1 .. 编辑框11
QString feedButtonName(int item);                    // 按钮1 .. 按钮11
QString spinnerNameOf(const QString& countBoxName);  // the spinner beside that box

}  // namespace kelvane
