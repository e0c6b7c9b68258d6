// The window's layout, checked against the designed numbers written out here by hand (so that a
// wrong number in the design tables shows too), and against rules that hold for every control.
#include <gtest/gtest.h>

#include <QList>
#include <QRect>
#include <QSet>
#include <QString>
#include <QWidget>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/window_fixture.h"
#include "window/window_design.h"

namespace kelvane {
namespace {

using test::u;

struct Placed {
    const char* name;
    const char* container;
    int left, top, width, height;
};

// A sample from every panel: its frame, its corner controls and the first and last of each run.
const Placed kDesigned[] = {
    // Top row, on the window below the menu bar.
    {"标签1", "clientArea", 10, 10, 35, 20},
    {"组合框1", "clientArea", 47, 10, 95, 20},
    {"标签2", "clientArea", 150, 10, 20, 20},
    {"组合框2", "clientArea", 173, 10, 95, 20},
    // Form panel.
    {"分组框5", "clientArea", 10, 32, 190, 163},
    {"标签3", "分组框5", 14, 12, 160, 20},
    {"图片框1", "分组框5", 7, 37, 175, 118},
    // Stats panel.
    {"分组框2", "clientArea", 10, 196, 190, 116},
    {"标签4", "分组框2", 7, 9, 30, 20},
    {"标签9", "分组框2", 160, 9, 20, 20},
    {"标签10", "分组框2", 7, 30, 30, 20},
    {"进度条1", "分组框2", 60, 35, 100, 11},
    {"进度条4", "分组框2", 60, 98, 100, 11},
    {"标签21", "分组框2", 160, 93, 20, 20},
    // PB and trigger panel.
    {"分组框7", "clientArea", 10, 313, 190, 116},
    {"标签64", "分组框7", 133, 9, 50, 20},
    {"标签65", "分组框7", 145, 28, 25, 20},
    {"图片框3", "分组框7", 8, 48, 52, 46},
    {"图片框5", "分组框7", 128, 48, 52, 46},
    {"标签47", "分组框7", 7, 94, 54, 20},
    {"标签48", "分组框7", 127, 94, 54, 20},
    // Item panel: headers, the feeding-table picture, the first, a middle and the last row.
    {"分组框3", "clientArea", 207, 32, 328, 280},
    {"标签43", "分组框3", 71, 10, 25, 20},
    {"标签62", "分组框3", 216, 10, 25, 20},
    {"图片框2", "分组框3", 72, 31, 167, 241},
    {"标签22", "分组框3", 9, 32, 60, 20},
    {"编辑框1", "分组框3", 244, 32, 25, 20},
    {"按钮1", "分组框3", 291, 32, 30, 20},
    {"标签28", "分组框3", 9, 164, 60, 20},
    {"编辑框7", "分组框3", 244, 164, 25, 20},
    {"按钮7", "分组框3", 291, 164, 30, 20},
    {"标签32", "分组框3", 9, 252, 60, 20},
    {"编辑框11", "分组框3", 244, 252, 25, 20},
    {"按钮11", "分组框3", 291, 252, 30, 20},
    // Log and rules panel: the page boxes are placed relative to the tab control.
    {"分组框6", "clientArea", 542, 32, 192, 280},
    {"高级选择夹1", "分组框6", 6, 12, 179, 261},
    {"编辑框12", "高级选择夹1", 5, 25, 169, 231},
    {"编辑框13", "高级选择夹1", 5, 25, 169, 231},
    // Cell, storage and undo panels.
    {"分组框1", "clientArea", 207, 313, 194, 38},
    {"组合框3", "分组框1", 9, 12, 132, 20},
    {"按钮12", "分组框1", 147, 12, 40, 20},
    {"分组框4", "clientArea", 408, 313, 127, 38},
    {"选择框1", "分组框4", 9, 12, 70, 20},
    {"按钮13", "分组框4", 80, 12, 40, 20},
    {"分组框9", "clientArea", 207, 352, 194, 38},
    {"标签33", "分组框9", 10, 12, 80, 20},
    {"标签34", "分组框9", 94, 12, 50, 20},
    {"按钮14", "分组框9", 147, 12, 40, 20},
    // Credit line.
    {"标签90", "clientArea", 658, 396, 80, 20},
    {"超级链接框1", "clientArea", 626, 413, 110, 20},
};

// Where the design itself lets controls cover each other: the two page boxes share one rectangle
// on the tab control (only the box of the page in front is shown), and the credit line (top 396,
// 20 high) reaches three rows into the hyperlink below it (top 413), their texts centred apart.
const std::set<std::pair<std::string, std::string>> kDesignedCovers{
    {"编辑框12", "编辑框13"},
    {"标签90", "超级链接框1"},
};

class WindowLayoutTest : public test::WindowTest {
  protected:
    // Every control of the design, and the spinner beside each count box.
    std::vector<QWidget*> controls() {
        std::vector<QWidget*> all;
        for (const ControlDesign& design : windowDesign()) {
            all.push_back(&find<QWidget>(design.name));
            if (design.kind == ControlKind::kCountBox) {
                all.push_back(&find<QWidget>(spinnerNameOf(design.name)));
            }
        }
        return all;
    }
};

TEST_F(WindowLayoutTest, ControlsStandAtTheirDesignedRectangles) {
    for (const Placed& placed : kDesigned) {
        SCOPED_TRACE(placed.name);
        const QWidget& control = find<QWidget>(placed.name);
        EXPECT_EQ(control.geometry(), QRect(placed.left, placed.top, placed.width, placed.height));
        ASSERT_NE(control.parentWidget(), nullptr);
        EXPECT_EQ(control.parentWidget()->objectName(), u(placed.container));
    }
    EXPECT_EQ(window->centralWidget()->size(), QSize(744, 433));
}

TEST_F(WindowLayoutTest, TheDesignHas104ControlsEachNamedOnce) {
    EXPECT_EQ(windowDesign().size(), 104u);
    QSet<QString> names;
    for (const ControlDesign& design : windowDesign()) {
        SCOPED_TRACE(design.name.toStdString());
        EXPECT_FALSE(names.contains(design.name));
        names.insert(design.name);
        EXPECT_EQ(window->findChildren<QWidget*>(design.name).size(), 1);
    }
}

TEST_F(WindowLayoutTest, EveryControlLiesInsideItsContainer) {
    for (const QWidget* control : controls()) {
        SCOPED_TRACE(control->objectName().toStdString());
        EXPECT_TRUE(control->parentWidget()->rect().contains(control->geometry()));
    }
}

// Neighbours may share the one pixel line where they meet, as the design's captions and values
// do (a caption 30 wide at left 7 ends on the column where its value at left 36 begins); no control
// covers more of another.
TEST_F(WindowLayoutTest, NoTwoControlsOfAPanelCoverEachOther) {
    const std::vector<QWidget*> all = controls();
    for (std::size_t a = 0; a < all.size(); ++a) {
        for (std::size_t b = a + 1; b < all.size(); ++b) {
            if (all[a]->parentWidget() != all[b]->parentWidget()) {
                continue;
            }
            const QRect shared = all[a]->geometry() & all[b]->geometry();
            const std::pair names{all[a]->objectName().toStdString(),
                                  all[b]->objectName().toStdString()};
            const bool designed = kDesignedCovers.contains(names) ||
                                  kDesignedCovers.contains({names.second, names.first});
            if (shared.width() > 1 && shared.height() > 1 && !designed) {
                ADD_FAILURE() << names.first << " covers " << names.second;
            }
        }
    }
}

}  // namespace
}  // namespace kelvane
