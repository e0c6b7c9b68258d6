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

struct Row {
    const char* name;
    ControlKind kind;
    const char* container;
    int left, top, width, height;
    const char* text;
    DesignFont font = F::Song;
    Alignment alignment = A::Left;
};

// The fixed part of the window, panel by panel. The eleven rows of the item panel follow the
// feeding-table picture (appendItemRows below).
constexpr std::array kFixedControls{
    // Top row.
    Row{kClassCaption, K::Label, "", 10, 10, 35, 20, "职业:", F::SongBold, A::Center},
    Row{kClassList, K::ComboBox, "", 47, 10, 95, 20, ""},
    Row{kIdCaption, K::Label, "", 150, 10, 20, 20, "ID:", F::SongBold, A::Center},
    Row{kIdList, K::ComboBox, "", 173, 10, 95, 20, ""},

    // Form panel.
    Row{kFormPanel, K::GroupBox, "", 10, 32, 190, 163, ""},
    Row{kFormName, K::Label, kFormPanel, 14, 12, 160, 20, "Mag", F::TahomaBold, A::Center},
    Row{kFormPicture, K::FormPicture, kFormPanel, 7, 37, 175, 118, ""},

    // Stats panel: level, synchro and IQ, then one row per stat with its progress bar.
    Row{kStatsPanel, K::GroupBox, "", 10, 196, 190, 116, ""},
    Row{kLevelCaption, K::Label, kStatsPanel, 7, 9, 30, 20, "等级:"},
    Row{kLevelLabel, K::Label, kStatsPanel, 36, 9, 20, 20, "5", F::Song, A::Right},
    Row{kSynchroCaption, K::Label, kStatsPanel, 69, 9, 30, 20, "同步:"},
    Row{kSynchroLabel, K::Label, kStatsPanel, 98, 9, 20, 20, "0", F::Song, A::Right},
    Row{kIqCaption, K::Label, kStatsPanel, 131, 9, 30, 20, "智商:"},
    Row{kIqLabel, K::Label, kStatsPanel, 160, 9, 20, 20, "0", F::Song, A::Right},
    Row{kDefCaption, K::Label, kStatsPanel, 7, 30, 30, 20, "DEF:", F::Song, A::Right},
    Row{kDefLabel, K::Label, kStatsPanel, 36, 30, 20, 20, "5", F::Song, A::Right},
    Row{kDefBar, K::ProgressBar, kStatsPanel, 60, 35, 100, 11, ""},
    Row{kDefProgressLabel, K::Label, kStatsPanel, 160, 30, 20, 20, "0", F::Song, A::Right},
    Row{kPowCaption, K::Label, kStatsPanel, 7, 51, 30, 20, "POW:", F::Song, A::Right},
    Row{kPowLabel, K::Label, kStatsPanel, 36, 51, 20, 20, "0", F::Song, A::Right},
    Row{kPowBar, K::ProgressBar, kStatsPanel, 60, 56, 100, 11, ""},
    Row{kPowProgressLabel, K::Label, kStatsPanel, 160, 51, 20, 20, "0", F::Song, A::Right},
    Row{kDexCaption, K::Label, kStatsPanel, 7, 72, 30, 20, "DEX:", F::Song, A::Right},
    Row{kDexLabel, K::Label, kStatsPanel, 36, 72, 20, 20, "0", F::Song, A::Right},
    Row{kDexBar, K::ProgressBar, kStatsPanel, 60, 77, 100, 11, ""},
    Row{kDexProgressLabel, K::Label, kStatsPanel, 160, 72, 20, 20, "0", F::Song, A::Right},
    Row{kMindCaption, K::Label, kStatsPanel, 7, 93, 30, 20, "MIND:", F::Song, A::Right},
    Row{kMindLabel, K::Label, kStatsPanel, 36, 93, 20, 20, "0", F::Song, A::Right},
    Row{kMindBar, K::ProgressBar, kStatsPanel, 60, 98, 100, 11, ""},
    Row{kMindProgressLabel, K::Label, kStatsPanel, 160, 93, 20, 20, "0", F::Song, A::Right},

    // PB and trigger panel.
    Row{kPbPanel, K::GroupBox, "", 10, 313, 190, 116, ""},
    Row{kPbFullCaption, K::Label, kPbPanel, 7, 9, 30, 20, "PB满:"},
    Row{kPbFullActionLabel, K::Label, kPbPanel, 36, 9, 25, 20, " － "},
    Row{kNearDeathCaption, K::Label, kPbPanel, 70, 9, 30, 20, "濒死:"},
    Row{kNearDeathActionLabel, K::Label, kPbPanel, 99, 9, 25, 20, " － "},
    Row{kActionRateCaption, K::Label, kPbPanel, 133, 9, 50, 20, "行动确率"},
    Row{kBossCaption, K::Label, kPbPanel, 7, 28, 30, 20, "BOSS:"},
    Row{kBossActionLabel, K::Label, kPbPanel, 36, 28, 25, 20, " － "},
    Row{kDeathCaption, K::Label, kPbPanel, 70, 28, 30, 20, "死亡:"},
    Row{kDeathActionLabel, K::Label, kPbPanel, 99, 28, 25, 20, " － "},
    Row{kActionRateLabel, K::Label, kPbPanel, 145, 28, 25, 20, " － "},
    Row{kLeftPbIcon, K::PbIcon, kPbPanel, 8, 48, 52, 46, ""},
    Row{kLeftPbLabel, K::Label, kPbPanel, 7, 94, 54, 20, "－", F::Song, A::Center},
    Row{kCenterPbIcon, K::PbIcon, kPbPanel, 68, 48, 52, 46, ""},
    Row{kCenterPbLabel, K::Label, kPbPanel, 67, 94, 54, 20, "－", F::Song, A::Center},
    Row{kRightPbIcon, K::PbIcon, kPbPanel, 128, 48, 52, 46, ""},
    Row{kRightPbLabel, K::Label, kPbPanel, 127, 94, 54, 20, "－", F::Song, A::Center},

    // Item panel: the column headers over the feeding-table picture.
    Row{kItemPanel, K::GroupBox, "", 207, 32, 328, 280, ""},
    Row{kSynHeader, K::Label, kItemPanel, 71, 10, 25, 20, "SYN", F::Song, A::Center},
    Row{kIqHeader, K::Label, kItemPanel, 100, 10, 25, 20, "IQ", F::Song, A::Center},
    Row{kDefHeader, K::Label, kItemPanel, 129, 10, 25, 20, "DEF", F::Song, A::Center},
    Row{kPowHeader, K::Label, kItemPanel, 158, 10, 25, 20, "POW", F::Song, A::Center},
    Row{kDexHeader, K::Label, kItemPanel, 187, 10, 25, 20, "DEX", F::Song, A::Center},
    Row{kMindHeader, K::Label, kItemPanel, 216, 10, 25, 20, "MIND", F::Song, A::Center},
    Row{kFeedTablePicture, K::TablePicture, kItemPanel, 72, 31, kFeedTablePictureWidth,
        kFeedTablePictureHeight, ""},

    // Log and rules panel.
    Row{kLogPanel, K::GroupBox, "", 542, 32, 192, 280, ""},
    Row{kLogAndRulesTabs, K::TabControl, kLogPanel, 6, 12, 179, 261, ""},
    Row{kLogBox, K::PageBox, kLogAndRulesTabs, 5, 25, 169, 231, "喂养记录"},
    Row{kRulesPage, K::PageBox, kLogAndRulesTabs, 5, 25, 169, 231, "进化规则"},

    // Cell panel.
    Row{kCellPanel, K::GroupBox, "", 207, 313, 194, 38, ""},
    Row{kCellList, K::ComboBox, kCellPanel, 9, 12, 132, 20, ""},
    Row{kUseCellButton, K::Button, kCellPanel, 147, 12, 40, 20, "使用"},

    // Storage panel.
    Row{kStoragePanel, K::GroupBox, "", 408, 313, 127, 38, ""},
    Row{kStoreEveryTimeBox, K::CheckBox, kStoragePanel, 9, 12, 70, 20, "每回存仓"},
    Row{kStoreButton, K::Button, kStoragePanel, 80, 12, 40, 20, "存仓"},

    // Undo panel.
    Row{kUndoPanel, K::GroupBox, "", 207, 352, 194, 38, ""},
    Row{kUndoCaption, K::Label, kUndoPanel, 10, 12, 80, 20, "可用撤消次数:"},
    Row{kUndoCounter, K::Label, kUndoPanel, 94, 12, 50, 20, "0/100"},
    Row{kUndoButton, K::Button, kUndoPanel, 147, 12, 40, 20, "撤消"},

    // Credit line; its text is the planner's credit line.
    Row{kCreditLine, K::Label, "", 658, 396, 80, 20, "", F::UiGothicBold, A::Left},
    Row{kHyperlink, K::Hyperlink, "", 626, 413, 110, 20, "", F::Tahoma, A::Left},
};

// Item rows: row k at top 32 + 22 (k - 1); name label, count box, spinner, feed button.
constexpr int kItemRowTop = 32;
constexpr int kItemRowPitch = 22;
constexpr int kItemRowHeight = 20;
constexpr int kItemLabelLeft = 9;
constexpr int kItemLabelWidth = 60;
constexpr int kCountBoxLeft = 244;
constexpr int kCountBoxWidth = 25;
constexpr int kFeedButtonLeft = 291;
constexpr int kFeedButtonWidth = 30;
constexpr int kFirstItemLabel = 22;  // 标签22 names item 1

QString fromUtf8(const char* text) {
    return QString::fromUtf8(text);
}

void appendItemRows(std::vector<ControlDesign>& design) {
    const QString panel = fromUtf8(kItemPanel);
    for (int item = 1; item <= kItemCount; ++item) {
        const int top = kItemRowTop + kItemRowPitch * (item - 1);
        const FeedItemInfo* info = findFeedItem(item);
        design.push_back({itemLabelName(item), K::Label, panel,
                          QRect(kItemLabelLeft, top, kItemLabelWidth, kItemRowHeight),
                          info != nullptr ? fromGbk(info->caption) : QString(), F::Song, A::Left});
        design.push_back({countBoxName(item), K::CountBox, panel,
                          QRect(kCountBoxLeft, top, kCountBoxWidth, kItemRowHeight),
                          fromGbk(kFirstCountText), F::Song, A::Right});
        design.push_back({feedButtonName(item), K::Button, panel,
                          QRect(kFeedButtonLeft, top, kFeedButtonWidth, kItemRowHeight),
                          QStringLiteral("Go"), F::Tahoma, A::Center});
    }
}

std::vector<ControlDesign> buildDesign() {
    std::vector<ControlDesign> design;
    design.reserve(kFixedControls.size() + 3 * kItemCount);
    const QString itemPanelPicture = fromUtf8(kFeedTablePicture);
    for (const Row& row : kFixedControls) {
        design.push_back({fromUtf8(row.name), row.kind, fromUtf8(row.container),
                          QRect(row.left, row.top, row.width, row.height), fromUtf8(row.text),
                          row.font, row.alignment});
        if (design.back().name == itemPanelPicture) {
            appendItemRows(design);
        }
    }
    return design;
}

constexpr std::array kFileMenu{
    MenuItemDesign{"重置(&R)", "resetAction", MenuCommand::Reset},
    MenuItemDesign{"", "", MenuCommand::None},
    MenuItemDesign{"打开(&O)", "openAction", MenuCommand::Open},
    MenuItemDesign{"保存(&S)", "saveAction", MenuCommand::Save},
    MenuItemDesign{"", "", MenuCommand::None},
    MenuItemDesign{"关闭(&C)", "closeAction", MenuCommand::Close},
};
constexpr std::array kHelpMenu{
    MenuItemDesign{"关于(&A)", "aboutAction", MenuCommand::About},
};
constexpr std::array kMenus{
    MenuDesign{"文件(&F)", kFileMenu},
    MenuDesign{"帮助(&H)", kHelpMenu},
};

// The Tab order: the two lists of the top row, then row by row each item's count box and feed
// button, then the cell, storage and undo panels.
std::vector<QString> buildFocusOrder() {
    std::vector<QString> order{fromUtf8(kClassList), fromUtf8(kIdList)};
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

const std::vector<ControlDesign>& windowDesign() {
    static const std::vector<ControlDesign> design = buildDesign();
    return design;
}

std::span<const MenuDesign> menuDesign() {
    return kMenus;
}

const std::vector<QString>& focusOrder() {
    static const std::vector<QString> order = buildFocusOrder();
    return order;
}

QString itemLabelName(int item) {
    return fromUtf8("标签") + QString::number(kFirstItemLabel + item - 1);
}
QString countBoxName(int item) {
    return fromUtf8("编辑框") + QString::number(item);
}
QString feedButtonName(int item) {
    return fromUtf8("按钮") + QString::number(item);
}
QString spinnerNameOf(const QString& countBoxName) {
    return countBoxName + QStringLiteral("Spinner");
}

}  // namespace kelvane
