/*
 * Builds the main window's design tables once and hands them out by reference. Each fixed control
 * is a Row of plain UTF-8 literals in kFixedControls; buildDesign converts every Row into a
 * ControlDesign and splices the item panel's generated rows in straight after the feeding-table
 * picture. Containers come before what they hold in the resulting list. The menus are fixed
 * constexpr arrays, and the Tab order is built once like the design. The name functions at the end
 * derive each item control's name from its number, and both appendItemRows and buildFocusOrder use
 * them, so the names they record match.
 */
#include "window/window_design.h"

#include <array>

#include "assets/pictures.h"
#include "planner/count_text.h"
#include "rules/lists.h"
#include "window/gbk_text.h"

namespace kelvane {
namespace {

using K = ControlKind;
using A = Alignment;
using F = DesignFont;

// The constexpr form of a ControlDesign: const char* in place of QString and the rectangle as four
// ints. Font and alignment default to Song and left, as ControlDesign's do, so most rows can leave
// them out.
struct Row {
    const char* name;
    ControlKind kind;
    const char* container;
    int left, top, width, height;
    const char* text;
    DesignFont font = F::kSong;
    Alignment alignment = A::kLeft;
};

// The fixed part of the window, panel by panel. The eleven rows of the item panel follow the
// feeding-table picture (appendItemRows below).
constexpr std::array kFixedControls{
    // Top row.
    Row{kClassCaption, K::kLabel, "", 10, 10, 35, 20, "职业:", F::kSongBold, A::kCenter},
    Row{kClassList, K::kComboBox, "", 47, 10, 95, 20, ""},
    Row{kIdCaption, K::kLabel, "", 150, 10, 20, 20, "ID:", F::kSongBold, A::kCenter},
    Row{kIdList, K::kComboBox, "", 173, 10, 95, 20, ""},

    // Form panel.
    Row{kFormPanel, K::kGroupBox, "", 10, 32, 190, 163, ""},
    Row{kFormName, K::kLabel, kFormPanel, 14, 12, 160, 20, "Mag", F::kTahomaBold, A::kCenter},
    Row{kFormPicture, K::kFormPicture, kFormPanel, 7, 37, 175, 118, ""},

    // Stats panel: level, synchro and IQ, then one row per stat with its progress bar.
    Row{kStatsPanel, K::kGroupBox, "", 10, 196, 190, 116, ""},
    Row{kLevelCaption, K::kLabel, kStatsPanel, 7, 9, 30, 20, "等级:"},
    Row{kLevelLabel, K::kLabel, kStatsPanel, 36, 9, 20, 20, "5", F::kSong, A::kRight},
    Row{kSynchroCaption, K::kLabel, kStatsPanel, 69, 9, 30, 20, "同步:"},
    Row{kSynchroLabel, K::kLabel, kStatsPanel, 98, 9, 20, 20, "0", F::kSong, A::kRight},
    Row{kIqCaption, K::kLabel, kStatsPanel, 131, 9, 30, 20, "智商:"},
    Row{kIqLabel, K::kLabel, kStatsPanel, 160, 9, 20, 20, "0", F::kSong, A::kRight},
    Row{kDefCaption, K::kLabel, kStatsPanel, 7, 30, 30, 20, "DEF:", F::kSong, A::kRight},
    Row{kDefLabel, K::kLabel, kStatsPanel, 36, 30, 20, 20, "5", F::kSong, A::kRight},
    Row{kDefBar, K::kProgressBar, kStatsPanel, 60, 35, 100, 11, ""},
    Row{kDefProgressLabel, K::kLabel, kStatsPanel, 160, 30, 20, 20, "0", F::kSong, A::kRight},
    Row{kPowCaption, K::kLabel, kStatsPanel, 7, 51, 30, 20, "POW:", F::kSong, A::kRight},
    Row{kPowLabel, K::kLabel, kStatsPanel, 36, 51, 20, 20, "0", F::kSong, A::kRight},
    Row{kPowBar, K::kProgressBar, kStatsPanel, 60, 56, 100, 11, ""},
    Row{kPowProgressLabel, K::kLabel, kStatsPanel, 160, 51, 20, 20, "0", F::kSong, A::kRight},
    Row{kDexCaption, K::kLabel, kStatsPanel, 7, 72, 30, 20, "DEX:", F::kSong, A::kRight},
    Row{kDexLabel, K::kLabel, kStatsPanel, 36, 72, 20, 20, "0", F::kSong, A::kRight},
    Row{kDexBar, K::kProgressBar, kStatsPanel, 60, 77, 100, 11, ""},
    Row{kDexProgressLabel, K::kLabel, kStatsPanel, 160, 72, 20, 20, "0", F::kSong, A::kRight},
    Row{kMindCaption, K::kLabel, kStatsPanel, 7, 93, 30, 20, "MIND:", F::kSong, A::kRight},
    Row{kMindLabel, K::kLabel, kStatsPanel, 36, 93, 20, 20, "0", F::kSong, A::kRight},
    Row{kMindBar, K::kProgressBar, kStatsPanel, 60, 98, 100, 11, ""},
    Row{kMindProgressLabel, K::kLabel, kStatsPanel, 160, 93, 20, 20, "0", F::kSong, A::kRight},

    // PB and trigger panel.
    Row{kPbPanel, K::kGroupBox, "", 10, 313, 190, 116, ""},
    Row{kPbFullCaption, K::kLabel, kPbPanel, 7, 9, 30, 20, "PB满:"},
    Row{kPbFullActionLabel, K::kLabel, kPbPanel, 36, 9, 25, 20, " － "},
    Row{kNearDeathCaption, K::kLabel, kPbPanel, 70, 9, 30, 20, "濒死:"},
    Row{kNearDeathActionLabel, K::kLabel, kPbPanel, 99, 9, 25, 20, " － "},
    Row{kActionRateCaption, K::kLabel, kPbPanel, 133, 9, 50, 20, "行动确率"},
    Row{kBossCaption, K::kLabel, kPbPanel, 7, 28, 30, 20, "BOSS:"},
    Row{kBossActionLabel, K::kLabel, kPbPanel, 36, 28, 25, 20, " － "},
    Row{kDeathCaption, K::kLabel, kPbPanel, 70, 28, 30, 20, "死亡:"},
    Row{kDeathActionLabel, K::kLabel, kPbPanel, 99, 28, 25, 20, " － "},
    Row{kActionRateLabel, K::kLabel, kPbPanel, 145, 28, 25, 20, " － "},
    Row{kLeftPbIcon, K::kPbIcon, kPbPanel, 8, 48, 52, 46, ""},
    Row{kLeftPbLabel, K::kLabel, kPbPanel, 7, 94, 54, 20, "－", F::kSong, A::kCenter},
    Row{kCenterPbIcon, K::kPbIcon, kPbPanel, 68, 48, 52, 46, ""},
    Row{kCenterPbLabel, K::kLabel, kPbPanel, 67, 94, 54, 20, "－", F::kSong, A::kCenter},
    Row{kRightPbIcon, K::kPbIcon, kPbPanel, 128, 48, 52, 46, ""},
    Row{kRightPbLabel, K::kLabel, kPbPanel, 127, 94, 54, 20, "－", F::kSong, A::kCenter},

    // Item panel: the column headers over the feeding-table picture.
    Row{kItemPanel, K::kGroupBox, "", 207, 32, 328, 280, ""},
    Row{kSynHeader, K::kLabel, kItemPanel, 71, 10, 25, 20, "SYN", F::kSong, A::kCenter},
    Row{kIqHeader, K::kLabel, kItemPanel, 100, 10, 25, 20, "IQ", F::kSong, A::kCenter},
    Row{kDefHeader, K::kLabel, kItemPanel, 129, 10, 25, 20, "DEF", F::kSong, A::kCenter},
    Row{kPowHeader, K::kLabel, kItemPanel, 158, 10, 25, 20, "POW", F::kSong, A::kCenter},
    Row{kDexHeader, K::kLabel, kItemPanel, 187, 10, 25, 20, "DEX", F::kSong, A::kCenter},
    Row{kMindHeader, K::kLabel, kItemPanel, 216, 10, 25, 20, "MIND", F::kSong, A::kCenter},
    Row{kFeedTablePicture, K::kTablePicture, kItemPanel, 72, 31, kFeedTablePictureWidth,
        kFeedTablePictureHeight, ""},

    // Log and rules panel.
    Row{kLogPanel, K::kGroupBox, "", 542, 32, 192, 280, ""},
    Row{kLogAndRulesTabs, K::kTabControl, kLogPanel, 6, 12, 179, 261, ""},
    Row{kLogBox, K::kPageBox, kLogAndRulesTabs, 5, 25, 169, 231, "喂养记录"},
    Row{kRulesPage, K::kPageBox, kLogAndRulesTabs, 5, 25, 169, 231, "进化规则"},

    // Cell panel.
    Row{kCellPanel, K::kGroupBox, "", 207, 313, 194, 38, ""},
    Row{kCellList, K::kComboBox, kCellPanel, 9, 12, 132, 20, ""},
    Row{kUseCellButton, K::kButton, kCellPanel, 147, 12, 40, 20, "使用"},

    // Storage panel.
    Row{kStoragePanel, K::kGroupBox, "", 408, 313, 127, 38, ""},
    Row{kStoreEveryTimeBox, K::kCheckBox, kStoragePanel, 9, 12, 70, 20, "每回存仓"},
    Row{kStoreButton, K::kButton, kStoragePanel, 80, 12, 40, 20, "存仓"},

    // Undo panel.
    Row{kUndoPanel, K::kGroupBox, "", 207, 352, 194, 38, ""},
    Row{kUndoCaption, K::kLabel, kUndoPanel, 10, 12, 80, 20, "可用撤消次数:"},
    Row{kUndoCounter, K::kLabel, kUndoPanel, 94, 12, 50, 20, "0/100"},
    Row{kUndoButton, K::kButton, kUndoPanel, 147, 12, 40, 20, "撤消"},

    // Credit line; its text is the planner's credit line.
    Row{kCreditLine, K::kLabel, "", 658, 396, 80, 20, "", F::kUiGothicBold, A::kLeft},
    Row{kHyperlink, K::kHyperlink, "", 626, 413, 110, 20, "", F::kTahoma, A::kLeft},
};

// Item rows: row k at top 32 + 22 (k - 1); name label, count box, spinner, feed button.
constexpr int kItemRowTop = 32;
// Each item row lies this far below the one before it. Row 11 starts at 32 + 22 × 10 = 252 and
// ends at 272 with its 20 height, inside the item panel's 280.
constexpr int kItemRowPitch = 22;
constexpr int kItemRowHeight = 20;
constexpr int kItemLabelLeft = 9;
constexpr int kItemLabelWidth = 60;
// The count box spans 244..269, its spinner of kSpinnerWidth 17 fills 269..286, and the feed
// button starts at 291, leaving a 5-pixel gap.
constexpr int kCountBoxLeft = 244;
constexpr int kCountBoxWidth = 25;
constexpr int kFeedButtonLeft = 291;
constexpr int kFeedButtonWidth = 30;
// Item k's label is 标签(22 + k − 1): item 1 gives 标签22 and item 11 gives 标签32.
constexpr int kFirstItemLabel = 22;  // 标签22 names item 1

// Every table string is a UTF-8 literal. An empty container literal becomes an empty QString,
// which ControlDesign reads as the window's client area.
QString fromUtf8(const char* text) {
    return QString::fromUtf8(text);
}

// Adds three design rows per item, all inside the item panel: a name label, a count box and a "Go"
// feed button. The spinner has no row of its own; it comes with the count box's kind.
void appendItemRows(std::vector<ControlDesign>& design) {
    const QString panel = fromUtf8(kItemPanel);
    for (int item = 1; item <= kItemCount; ++item) {
        const int top = kItemRowTop + kItemRowPitch * (item - 1);
        const FeedItemInfo* info = findFeedItem(item);
        // The label takes the feed item's caption, converted from GBK rather than UTF-8. When
        // findFeedItem knows no such item, the label is left empty instead of failing.
        design.push_back({itemLabelName(item), K::kLabel, panel,
                          QRect(kItemLabelLeft, top, kItemLabelWidth, kItemRowHeight),
                          info != nullptr ? fromGbk(info->caption) : QString(), F::kSong,
                          A::kLeft});
        // Every count box starts with kFirstCountText, also a GBK string.
        design.push_back({countBoxName(item), K::kCountBox, panel,
                          QRect(kCountBoxLeft, top, kCountBoxWidth, kItemRowHeight),
                          fromGbk(kFirstCountText), F::kSong, A::kRight});
        design.push_back({feedButtonName(item), K::kButton, panel,
                          QRect(kFeedButtonLeft, top, kFeedButtonWidth, kItemRowHeight),
                          QStringLiteral("Go"), F::kTahoma, A::kCenter});
    }
}

// The reserve is exact: the fixed rows plus three per item, so no push_back reallocates.
std::vector<ControlDesign> buildDesign() {
    std::vector<ControlDesign> design;
    design.reserve(kFixedControls.size() + 3 * kItemCount);
    const QString itemPanelPicture = fromUtf8(kFeedTablePicture);
    for (const Row& row : kFixedControls) {
        design.push_back({fromUtf8(row.name), row.kind, fromUtf8(row.container),
                          QRect(row.left, row.top, row.width, row.height), fromUtf8(row.text),
                          row.font, row.alignment});
        // Only one Row carries the feeding-table picture's name, so the item rows are spliced in
        // once. They land after the item panel they name as container, keeping containers ahead of
        // their contents.
        if (design.back().name == itemPanelPicture) {
            appendItemRows(design);
        }
    }
    return design;
}

// An entry with empty text and name and kNone is a separator, as the header's MenuItemDesign
// comment describes.
constexpr std::array kFileMenu{
    MenuItemDesign{"重置(&R)", "resetAction", MenuCommand::kReset},
    MenuItemDesign{"", "", MenuCommand::kNone},
    MenuItemDesign{"打开(&O)", "openAction", MenuCommand::kOpen},
    MenuItemDesign{"保存(&S)", "saveAction", MenuCommand::kSave},
    MenuItemDesign{"", "", MenuCommand::kNone},
    MenuItemDesign{"关闭(&C)", "closeAction", MenuCommand::kClose},
};
constexpr std::array kHelpMenu{
    MenuItemDesign{"关于(&A)", "aboutAction", MenuCommand::kAbout},
};
// The spans refer to namespace-scope constexpr arrays, so the span menuDesign returns stays valid
// for the whole run.
constexpr std::array kMenus{
    MenuDesign{"文件(&F)", kFileMenu},
    MenuDesign{"帮助(&H)", kHelpMenu},
};

// The Tab order: the two lists of the top row, then row by row each item's count box and feed
// button, then the cell, storage and undo panels.
std::vector<QString> buildFocusOrder() {
    std::vector<QString> order{fromUtf8(kClassList), fromUtf8(kIdList)};
    // The names come from the same functions appendItemRows uses, so each entry matches a built
    // control. Item labels and spinners never enter the order.
    for (int item = 1; item <= kItemCount; ++item) {
        order.push_back(countBoxName(item));
        order.push_back(feedButtonName(item));
    }
    for (const char* name :
         {kCellList, kUseCellButton, kStoreEveryTimeBox, kStoreButton, kUndoButton}) {
        order.push_back(fromUtf8(name));
    }
    return order;
}

}  // namespace

// The function-local static is built on the first call only, with initialisation the language
// guarantees to run once even under concurrent first calls. Every caller shares that one vector.
const std::vector<ControlDesign>& windowDesign() {
    static const std::vector<ControlDesign> design = buildDesign();
    return design;
}

// The constexpr array converts implicitly to a span of its two menus.
std::span<const MenuDesign> menuDesign() {
    return kMenus;
}

// Built once on first use, like windowDesign.
const std::vector<QString>& focusOrder() {
    static const std::vector<QString> order = buildFocusOrder();
    return order;
}

// Nothing checks the item number. Only 1..kItemCount give names that appendItemRows actually
// created.
QString itemLabelName(int item) {
    return fromUtf8("标签") + QString::number(kFirstItemLabel + item - 1);
}
// Item 3 gives 编辑框3. The log box, 编辑框12, follows right after the eleven count boxes.
QString countBoxName(int item) {
    return fromUtf8("编辑框") + QString::number(item);
}
// Item 1 gives 按钮1. The use-cell button 按钮12 comes next after item 11's 按钮11.
QString feedButtonName(int item) {
    return fromUtf8("按钮") + QString::number(item);
}
// Appends a fixed suffix to the box's name: 编辑框3 gives 编辑框3Spinner. No design row carries that
// name; it belongs to the spinner made beside the box.
QString spinnerNameOf(const QString& countBoxName) {
    return countBoxName + QStringLiteral("Spinner");
}

}  // namespace kelvane
