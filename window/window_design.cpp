#include "window/window_design.h"

#include <array>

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

// The fixed part of the window, panel by panel. The eleven rows of the item panel follow from
// kItemRowLabels below.
constexpr std::array kFixedControls{
    // Top row.
    Row{"标签1", K::Label, "", 10, 10, 35, 20, "职业:", F::SongBold, A::Center},
    Row{"组合框1", K::ComboBox, "", 47, 10, 95, 20, ""},
    Row{"标签2", K::Label, "", 150, 10, 20, 20, "ID:", F::SongBold, A::Center},
    Row{"组合框2", K::ComboBox, "", 173, 10, 95, 20, ""},

    // Form panel.
    Row{"分组框5", K::GroupBox, "", 10, 32, 190, 163, ""},
    Row{"标签3", K::Label, "分组框5", 14, 12, 160, 20, "Mag", F::TahomaBold, A::Center},
    Row{"图片框1", K::FormPicture, "分组框5", 7, 37, 175, 118, ""},

    // Stats panel: level, synchro and IQ, then one row per stat with its progress bar.
    Row{"分组框2", K::GroupBox, "", 10, 196, 190, 116, ""},
    Row{"标签4", K::Label, "分组框2", 7, 9, 30, 20, "等级:"},
    Row{"标签7", K::Label, "分组框2", 36, 9, 20, 20, "5", F::Song, A::Right},
    Row{"标签5", K::Label, "分组框2", 69, 9, 30, 20, "同步:"},
    Row{"标签8", K::Label, "分组框2", 98, 9, 20, 20, "0", F::Song, A::Right},
    Row{"标签6", K::Label, "分组框2", 131, 9, 30, 20, "智商:"},
    Row{"标签9", K::Label, "分组框2", 160, 9, 20, 20, "0", F::Song, A::Right},
    Row{"标签10", K::Label, "分组框2", 7, 30, 30, 20, "DEF:", F::Song, A::Right},
    Row{"标签14", K::Label, "分组框2", 36, 30, 20, 20, "5", F::Song, A::Right},
    Row{"进度条1", K::ProgressBar, "分组框2", 60, 35, 100, 11, ""},
    Row{"标签18", K::Label, "分组框2", 160, 30, 20, 20, "0", F::Song, A::Right},
    Row{"标签11", K::Label, "分组框2", 7, 51, 30, 20, "POW:", F::Song, A::Right},
    Row{"标签15", K::Label, "分组框2", 36, 51, 20, 20, "0", F::Song, A::Right},
    Row{"进度条2", K::ProgressBar, "分组框2", 60, 56, 100, 11, ""},
    Row{"标签19", K::Label, "分组框2", 160, 51, 20, 20, "0", F::Song, A::Right},
    Row{"标签12", K::Label, "分组框2", 7, 72, 30, 20, "DEX:", F::Song, A::Right},
    Row{"标签16", K::Label, "分组框2", 36, 72, 20, 20, "0", F::Song, A::Right},
    Row{"进度条3", K::ProgressBar, "分组框2", 60, 77, 100, 11, ""},
    Row{"标签20", K::Label, "分组框2", 160, 72, 20, 20, "0", F::Song, A::Right},
    Row{"标签13", K::Label, "分组框2", 7, 93, 30, 20, "MIND:", F::Song, A::Right},
    Row{"标签17", K::Label, "分组框2", 36, 93, 20, 20, "0", F::Song, A::Right},
    Row{"进度条4", K::ProgressBar, "分组框2", 60, 98, 100, 11, ""},
    Row{"标签21", K::Label, "分组框2", 160, 93, 20, 20, "0", F::Song, A::Right},

    // PB and trigger panel.
    Row{"分组框7", K::GroupBox, "", 10, 313, 190, 116, ""},
    Row{"标签50", K::Label, "分组框7", 7, 9, 30, 20, "PB满:"},
    Row{"标签57", K::Label, "分组框7", 36, 9, 25, 20, " － "},
    Row{"标签52", K::Label, "分组框7", 70, 9, 30, 20, "濒死:"},
    Row{"标签55", K::Label, "分组框7", 99, 9, 25, 20, " － "},
    Row{"标签64", K::Label, "分组框7", 133, 9, 50, 20, "行动确率"},
    Row{"标签51", K::Label, "分组框7", 7, 28, 30, 20, "BOSS:"},
    Row{"标签56", K::Label, "分组框7", 36, 28, 25, 20, " － "},
    Row{"标签53", K::Label, "分组框7", 70, 28, 30, 20, "死亡:"},
    Row{"标签54", K::Label, "分组框7", 99, 28, 25, 20, " － "},
    Row{"标签65", K::Label, "分组框7", 145, 28, 25, 20, " － "},
    Row{"图片框3", K::PbIcon, "分组框7", 8, 48, 52, 46, ""},
    Row{"标签47", K::Label, "分组框7", 7, 94, 54, 20, "－", F::Song, A::Center},
    Row{"图片框4", K::PbIcon, "分组框7", 68, 48, 52, 46, ""},
    Row{"标签49", K::Label, "分组框7", 67, 94, 54, 20, "－", F::Song, A::Center},
    Row{"图片框5", K::PbIcon, "分组框7", 128, 48, 52, 46, ""},
    Row{"标签48", K::Label, "分组框7", 127, 94, 54, 20, "－", F::Song, A::Center},

    // Item panel: the column headers over the feeding-table picture.
    Row{"分组框3", K::GroupBox, "", 207, 32, 328, 280, ""},
    Row{"标签43", K::Label, "分组框3", 71, 10, 25, 20, "SYN", F::Song, A::Center},
    Row{"标签58", K::Label, "分组框3", 100, 10, 25, 20, "IQ", F::Song, A::Center},
    Row{"标签59", K::Label, "分组框3", 129, 10, 25, 20, "DEF", F::Song, A::Center},
    Row{"标签60", K::Label, "分组框3", 158, 10, 25, 20, "POW", F::Song, A::Center},
    Row{"标签61", K::Label, "分组框3", 187, 10, 25, 20, "DEX", F::Song, A::Center},
    Row{"标签62", K::Label, "分组框3", 216, 10, 25, 20, "MIND", F::Song, A::Center},
    Row{"图片框2", K::TablePicture, "分组框3", 72, 31, 167, 241, ""},

    // Log and rules panel.
    Row{"分组框6", K::GroupBox, "", 542, 32, 192, 280, ""},
    Row{"高级选择夹1", K::TabControl, "分组框6", 6, 12, 179, 261, ""},
    Row{"编辑框12", K::PageBox, "高级选择夹1", 5, 25, 169, 231, "喂养记录"},
    Row{"编辑框13", K::PageBox, "高级选择夹1", 5, 25, 169, 231, "进化规则"},

    // Cell panel.
    Row{"分组框1", K::GroupBox, "", 207, 313, 194, 38, ""},
    Row{"组合框3", K::ComboBox, "分组框1", 9, 12, 132, 20, ""},
    Row{"按钮12", K::Button, "分组框1", 147, 12, 40, 20, "使用"},

    // Storage panel.
    Row{"分组框4", K::GroupBox, "", 408, 313, 127, 38, ""},
    Row{"选择框1", K::CheckBox, "分组框4", 9, 12, 70, 20, "每回存仓"},
    Row{"按钮13", K::Button, "分组框4", 80, 12, 40, 20, "存仓"},

    // Undo panel.
    Row{"分组框9", K::GroupBox, "", 207, 352, 194, 38, ""},
    Row{"标签33", K::Label, "分组框9", 10, 12, 80, 20, "可用撤消次数:"},
    Row{"标签34", K::Label, "分组框9", 94, 12, 50, 20, "0/100"},
    Row{"按钮14", K::Button, "分组框9", 147, 12, 40, 20, "撤消"},

    // Credit line; its text is the planner's credit line.
    Row{"标签90", K::Label, "", 658, 396, 80, 20, "", F::UiGothicBold, A::Left},
    Row{"超级链接框1", K::Hyperlink, "", 626, 413, 110, 20, "", F::Tahoma, A::Left},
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
                          QStringLiteral("1"), F::Song, A::Right});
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

constexpr std::array<const char*, 29> kFocusOrder{
    "组合框1",  "组合框2",                                            //
    "编辑框1",  "按钮1",   "编辑框2",  "按钮2",  "编辑框3", "按钮3",  //
    "编辑框4",  "按钮4",   "编辑框5",  "按钮5",  "编辑框6", "按钮6",  //
    "编辑框7",  "按钮7",   "编辑框8",  "按钮8",  "编辑框9", "按钮9",  //
    "编辑框10", "按钮10",  "编辑框11", "按钮11",                      //
    "组合框3",  "按钮12",  "选择框1",  "按钮13", "按钮14",
};

}  // namespace

const std::vector<ControlDesign>& windowDesign() {
    static const std::vector<ControlDesign> design = buildDesign();
    return design;
}

std::span<const MenuDesign> menuDesign() {
    return kMenus;
}

std::span<const char* const> focusOrder() {
    return kFocusOrder;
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
