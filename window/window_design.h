#pragma once

#include <QRect>
#include <QString>
#include <span>
#include <vector>

#include "window/fonts.h"

namespace kelvane {

// The main window's design: every control with its design name (its Qt object name), kind,
// container, rectangle, design text, font and alignment. The window is built from these tables in
// loops; nothing about a control's place or look is written anywhere else.

inline constexpr int kClientWidth = 744;  // below the menu bar
inline constexpr int kClientHeight = 433;
inline constexpr int kWindowLeft = 50;  // top-left of the frame on the screen
inline constexpr int kWindowTop = 50;

// The design names of the controls, each written here once under a name that says what the control
// is; the design table in window_design.cpp and every piece of code that reaches a control name it
// by these.
// Top row.
inline constexpr const char* kClassCaption = "标签1";
inline constexpr const char* kClassList = "组合框1";
inline constexpr const char* kIdCaption = "标签2";
inline constexpr const char* kIdList = "组合框2";
// Form panel.
inline constexpr const char* kFormPanel = "分组框5";
inline constexpr const char* kFormName = "标签3";
inline constexpr const char* kFormPicture = "图片框1";
// Stats panel: captions, then the level, synchro and IQ, then per stat its level, bar and progress.
inline constexpr const char* kStatsPanel = "分组框2";
inline constexpr const char* kLevelCaption = "标签4";
inline constexpr const char* kSynchroCaption = "标签5";
inline constexpr const char* kIqCaption = "标签6";
inline constexpr const char* kLevelLabel = "标签7";
inline constexpr const char* kSynchroLabel = "标签8";
inline constexpr const char* kIqLabel = "标签9";
inline constexpr const char* kDefCaption = "标签10";
inline constexpr const char* kPowCaption = "标签11";
inline constexpr const char* kDexCaption = "标签12";
inline constexpr const char* kMindCaption = "标签13";
inline constexpr const char* kDefLabel = "标签14";
inline constexpr const char* kPowLabel = "标签15";
inline constexpr const char* kDexLabel = "标签16";
inline constexpr const char* kMindLabel = "标签17";
inline constexpr const char* kDefBar = "进度条1";
inline constexpr const char* kPowBar = "进度条2";
inline constexpr const char* kDexBar = "进度条3";
inline constexpr const char* kMindBar = "进度条4";
inline constexpr const char* kDefProgressLabel = "标签18";
inline constexpr const char* kPowProgressLabel = "标签19";
inline constexpr const char* kDexProgressLabel = "标签20";
inline constexpr const char* kMindProgressLabel = "标签21";
// PB and trigger panel.
inline constexpr const char* kPbPanel = "分组框7";
inline constexpr const char* kPbFullCaption = "标签50";
inline constexpr const char* kBossCaption = "标签51";
inline constexpr const char* kNearDeathCaption = "标签52";
inline constexpr const char* kDeathCaption = "标签53";
inline constexpr const char* kActionRateCaption = "标签64";
inline constexpr const char* kPbFullActionLabel = "标签57";
inline constexpr const char* kBossActionLabel = "标签56";
inline constexpr const char* kNearDeathActionLabel = "标签55";
inline constexpr const char* kDeathActionLabel = "标签54";
inline constexpr const char* kActionRateLabel = "标签65";
inline constexpr const char* kLeftPbIcon = "图片框3";
inline constexpr const char* kLeftPbLabel = "标签47";
inline constexpr const char* kCenterPbIcon = "图片框4";
inline constexpr const char* kCenterPbLabel = "标签49";
inline constexpr const char* kRightPbIcon = "图片框5";
inline constexpr const char* kRightPbLabel = "标签48";
// Item panel (the rows: itemLabelName, countBoxName, feedButtonName).
inline constexpr const char* kItemPanel = "分组框3";
inline constexpr const char* kSynHeader = "标签43";
inline constexpr const char* kIqHeader = "标签58";
inline constexpr const char* kDefHeader = "标签59";
inline constexpr const char* kPowHeader = "标签60";
inline constexpr const char* kDexHeader = "标签61";
inline constexpr const char* kMindHeader = "标签62";
inline constexpr const char* kFeedTablePicture = "图片框2";
// Log and rules panel.
inline constexpr const char* kLogPanel = "分组框6";
inline constexpr const char* kLogAndRulesTabs = "高级选择夹1";
inline constexpr const char* kLogBox = "编辑框12";
inline constexpr const char* kRulesPage = "编辑框13";
// Cell, storage and undo panels.
inline constexpr const char* kCellPanel = "分组框1";
inline constexpr const char* kCellList = "组合框3";
inline constexpr const char* kUseCellButton = "按钮12";
inline constexpr const char* kStoragePanel = "分组框4";
inline constexpr const char* kStoreEveryTimeBox = "选择框1";
inline constexpr const char* kStoreButton = "按钮13";
inline constexpr const char* kUndoPanel = "分组框9";
inline constexpr const char* kUndoCaption = "标签33";
inline constexpr const char* kUndoCounter = "标签34";
inline constexpr const char* kUndoButton = "按钮14";
// Credit line.
inline constexpr const char* kCreditLine = "标签90";
inline constexpr const char* kHyperlink = "超级链接框1";

enum class ControlKind {
    kGroupBox,  // a frame with no caption; holds the controls that name it as container
    kLabel,
    kComboBox,  // a drop-down list of fixed items
    kCountBox,  // a count box of the item panel, with its spinner beside it
    kButton,
    kCheckBox,
    kFormPicture,   // picture box: centred on black inside a line border
    kPbIcon,        // picture box: scaled to fill, on black inside a line border
    kTablePicture,  // picture box: centred, no border
    kProgressBar,   // 0..100
    kTabControl,
    kPageBox,  // a read-only multi-line box on a page of its container, the tab control
    kHyperlink,
};

enum class Alignment { kLeft, kCenter, kRight };

struct ControlDesign {
    QString name;
    ControlKind kind;
    QString container;  // empty: the window's client area
    QRect rect;         // relative to the container; for a page box, to the tab control
    QString text;       // design text; for a page box, the title of its page
    DesignFont font = DesignFont::kSong;
    Alignment alignment = Alignment::kLeft;
};

// Every control, containers before what they hold, in the order they are created.
const std::vector<ControlDesign>& windowDesign();

// The count box's spinner stands right of its box and is this wide.
inline constexpr int kSpinnerWidth = 17;

// One menu entry; an empty text is a separator.
enum class MenuCommand { kNone, kReset, kOpen, kSave, kClose, kAbout };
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
const std::vector<QString>& focusOrder();

// Names of the controls that the handlers and the refresh use.
QString itemLabelName(int item);                     // 标签22 .. 标签32
QString countBoxName(int item);                      // 编辑框1 .. 编辑框11
QString feedButtonName(int item);                    // 按钮1 .. 按钮11
QString spinnerNameOf(const QString& countBoxName);  // the spinner beside that box

}  // namespace kelvane
