// The main window as a user meets it on a desktop: no input reaches the plan except by a
// deliberate act, and nothing is cut or overlaps.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QModelIndex>
#include <QPlainTextEdit>
#include <QPoint>
#include <QPushButton>
#include <QRect>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QWidget>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "files/mag_file.h"
#include "rules/gbk.h"
#include "tests/support/test_mags.h"
#include "tests/support/user_actions.h"
#include "tests/support/window_fixture.h"
#include "window/choice_list.h"
#include "window/count_box.h"
#include "window/fonts.h"
#include "window/overstruck_label.h"
#include "window/window_design.h"

namespace kelvane {
namespace {

using test::choose;
using test::click;
using test::gbk;
using test::pick;
using test::replaceContent;
using test::turnWheel;
using test::u;

// What a list choice may change in the plan.
struct PlanMarks {
    std::string log;
    std::int32_t undoCount;
    std::int32_t edited;
    std::int32_t selectedCell;

    bool operator==(const PlanMarks&) const = default;
};

// Each list, from its first item.
struct ListCase {
    const char* list;
    bool isChoice;     // a change is an undo step with a log line (class and ID); else the cell
    const char* line;  // the log line after stepping to the second item, for a choice
};

const ListCase kLists[] = {
    {kClassList, true, "-> HUnewearl(VIRIDIA)"},
    {kIdList, true, "-> HUmar(GREENILL)"},
    {kCellList, false, ""},
};

class DesktopTest : public test::WindowTest {
  protected:
    PlanMarks marks() const {
        const Planner& planner = window->planner();
        return {planner.record().feedLog, planner.undoCount(), planner.editedSinceLoad(),
                planner.selectedCell()};
    }

    // Clicks the feed button of a row and gives back the first line the click adds to the log:
    // the item line, which names the count fed.
    std::string itemLineOfAClick(int item) {
        const std::size_t logBefore = window->planner().record().feedLog.size();
        click(find<QPushButton>(feedButtonName(item)));
        const std::string added = window->planner().record().feedLog.substr(logBefore) + "\r\n";
        return added.substr(2, added.find("\r\n", 2) - 2);
    }

    // Opens a plan whose rules page is longer than its box: a level-60 Varaha.
    void openLongRulesPage() {
        files.files["/plans/varaha.mag"] = encodeMagFile(test::magInForm(14, 5, 2, 45, 5, 5, 5));
        dialogs.answers.push_back(u("/plans/varaha.mag"));
        choose(find<QAction>("openAction"));
        ASSERT_TRUE(dialogs.messages.empty()) << dialogs.messages.front().text.toStdString();
    }
};

// The rows and columns of a picture that are drawn darker than the white of a box, inside `area`.
QRect inkIn(const QImage& picture, const QRect& area) {
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (QColor(picture.pixel(x, y)).lightness() < 200) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

TEST_F(DesktopTest, WheelOverAListStepsItOnlyWhileItHasTheFocus) {
    showActive();
    // As the window opens, no list has the focus.
    for (const ListCase& c : kLists) {
        SCOPED_TRACE(c.list);
        const PlanMarks before = marks();
        turnWheel(find<QComboBox>(c.list), 1);
        EXPECT_EQ(find<QComboBox>(c.list).currentIndex(), 0);
        EXPECT_EQ(marks(), before);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &find<QComboBox>(kClassList)) << "Tab starts the order";

    QLineEdit& elsewhere = find<QLineEdit>(countBoxName(1));
    for (const ListCase& c : kLists) {
        SCOPED_TRACE(c.list);
        auto& list = find<QComboBox>(c.list);
        ASSERT_EQ(list.currentIndex(), 0);

        elsewhere.setFocus(Qt::OtherFocusReason);
        const PlanMarks before = marks();
        turnWheel(list, 2);
        turnWheel(list, -1);
        EXPECT_EQ(list.currentIndex(), 0) << "a list without the focus ignores the wheel";
        EXPECT_FALSE(list.hasFocus()) << "the wheel gives no focus";
        EXPECT_EQ(marks(), before);

        list.setFocus(Qt::MouseFocusReason);
        turnWheel(list, 1);
        EXPECT_EQ(list.currentIndex(), 1) << "a focused list steps with the wheel";
        if (c.isChoice) {
            EXPECT_EQ(window->planner().undoCount(), before.undoCount + 1);
            EXPECT_TRUE(window->planner().record().feedLog.ends_with(c.line));
        } else {
            EXPECT_EQ(window->planner().selectedCell(), 1);
            EXPECT_EQ(window->planner().undoCount(), before.undoCount);
        }
        turnWheel(list, -1);
        EXPECT_EQ(list.currentIndex(), 0) << "each notch is a choice of its own";
        if (c.isChoice) {
            EXPECT_EQ(window->planner().undoCount(), before.undoCount + 2);
        }
    }
}

TEST_F(DesktopTest, AButtonThatGreysOutLeavesTheFocusOnTheBackground) {
    showActive();
    // Undo after the last step, and a store: each greys out its own button.
    for (const char* name : {kUndoButton, kStoreButton}) {
        SCOPED_TRACE(name);
        click(find<QPushButton>(feedButtonName(1)));
        auto& button = find<QPushButton>(name);
        ASSERT_TRUE(button.isEnabled());
        button.setFocus(Qt::MouseFocusReason);
        click(button);
        ASSERT_FALSE(button.isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), window->centralWidget());

        const PlanMarks before = marks();
        for (const ListCase& c : kLists) {
            SCOPED_TRACE(c.list);
            turnWheel(find<QComboBox>(c.list), 1);
            EXPECT_EQ(find<QComboBox>(c.list).currentIndex(), 0);
        }
        EXPECT_EQ(marks(), before);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), &find<QComboBox>(kClassList))
            << "Tab starts the order";
    }
}

TEST_F(DesktopTest, ChoosingTheItemAListShowsChangesNothing) {
    // Each list, as the window opens and after the program has set it.
    pick(find<QComboBox>(kClassList), 4);  // RAmar
    pick(find<QComboBox>(kIdList), 6);     // REDRIA
    pick(find<QComboBox>(kCellList), 9);
    click(find<QPushButton>(kUndoButton));  // undo: the ID list shows VIRIDIA again
    const struct {
        const char* list;
        int shown;
    } shownItems[] = {{kClassList, 4}, {kIdList, 0}, {kCellList, 9}};
    for (const auto& shown : shownItems) {
        SCOPED_TRACE(shown.list);
        auto& list = find<QComboBox>(shown.list);
        ASSERT_EQ(list.currentIndex(), shown.shown);
        const PlanMarks before = marks();
        pick(list, shown.shown);
        EXPECT_EQ(marks(), before);
        EXPECT_EQ(list.currentIndex(), shown.shown);
    }

    choose(find<QAction>("resetAction"));
    for (const ListCase& c : kLists) {
        SCOPED_TRACE(c.list);
        const PlanMarks before = marks();
        pick(find<QComboBox>(c.list), 0);
        EXPECT_EQ(marks(), before) << "after Reset";
    }
}

TEST_F(DesktopTest, TabStripEndsAboveThePageBoxesWithBothCaptionsWhole) {
    showActive();
    auto& tabs = find<QTabWidget>(kLogAndRulesTabs);
    const QTabBar& strip = *tabs.tabBar();
    for (const char* box : {kLogBox, kRulesPage}) {
        EXPECT_LE(strip.geometry().bottom(), find<QPlainTextEdit>(box).geometry().top() - 1) << box;
    }
    const QFontMetrics metrics(strip.font());
    for (int tab = 0; tab < tabs.count(); ++tab) {
        SCOPED_TRACE(tab);
        const QRect rect = strip.tabRect(tab);
        EXPECT_TRUE(strip.rect().contains(rect)) << "the tab is not cut off by the strip";
        EXPECT_GE(rect.height(), metrics.height()) << "the caption is not cut at the top";
        EXPECT_GT(rect.width(), metrics.horizontalAdvance(strip.tabText(tab)));
        EXPECT_LE(strip.mapTo(&tabs, rect.topRight()).x(), tabs.width() - 1);
    }
}

TEST_F(DesktopTest, CountBoxShowsThreeDigitsClearOfItsBorderAndCenteredLikeALabel) {
    QLineEdit& box = find<QLineEdit>(countBoxName(1));
    replaceContent(box, u("100"));
    QLabel label;
    label.setFont(designFont(DesignFont::kSong));
    label.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label.resize(box.size());
    label.setText(u("100"));

    const QImage boxPicture = box.grab().toImage();
    const QImage labelPicture = label.grab().toImage();
    const QRect inside = box.rect().adjusted(1, 1, -1, -1);  // within the one-pixel frame
    const QRect digits = inkIn(boxPicture, inside);
    const QRect labelDigits = inkIn(labelPicture, label.rect());
    ASSERT_FALSE(digits.isEmpty());

    EXPECT_EQ(digits.top(), labelDigits.top());
    EXPECT_EQ(digits.bottom(), labelDigits.bottom());
    // The digits stay right-aligned with room on both sides: text that does not fit would be
    // scrolled against the left border instead.
    const int roomLeft = digits.left() - inside.left();
    const int roomRight = inside.right() - digits.right();
    EXPECT_GE(roomRight, 2);
    EXPECT_GE(roomLeft, roomRight) << "left " << roomLeft << ", right " << roomRight;
}

// The dark pixels of a picture, counted.
int darkPixels(const QImage& picture) {
    int dark = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            dark += QColor(picture.pixel(x, y)).lightness() < 128 ? 1 : 0;
        }
    }
    return dark;
}

TEST_F(DesktopTest, FormNameIsVisiblyBoldInTheMeasureOfTahomaBold) {
    auto& name = find<QLabel>(kFormName);
    const QFontInfo face(name.font());
    EXPECT_EQ(face.family(), u("Tahoma"));
    EXPECT_EQ(face.styleName(), u("Bold")) << "drawn with the bold face of Tahoma's measure";

    // The same name in labels of the same size: in the regular face, and in the bold face as a
    // plain label draws it, barely heavier than the regular.
    auto plainLabel = [&](DesignFont font) {
        auto label = std::make_unique<QLabel>();
        label->setFont(designFont(font));
        label->setAlignment(name.alignment());
        label->resize(name.size());
        return label;
    };
    const auto regular = plainLabel(DesignFont::kTahoma);
    const auto plainBold = plainLabel(DesignFont::kTahomaBold);
    for (const char* form : {"Rudra", "Varuna", "Mag", "Pitri"}) {
        SCOPED_TRACE(form);
        for (QLabel* label : {&name, regular.get(), plainBold.get()}) {
            label->setText(u(form));
        }
        const QImage drawn = name.grab().toImage();
        // A third more ink than either: the strokes are a pixel wider.
        const int ink = darkPixels(drawn);
        EXPECT_GE(3 * ink, 4 * darkPixels(regular->grab().toImage())) << "visibly bold";
        EXPECT_GE(3 * ink, 4 * darkPixels(plainBold->grab().toImage())) << "visibly bold";

        // Its measure is the bold face's: the ink is as wide as the name's advance and a pixel.
        const QRect inked = inkIn(drawn, name.rect());
        const int advance = QFontMetrics(name.font()).horizontalAdvance(u(form));
        EXPECT_LE(inked.width(), advance + OverstruckLabel::kOverstrike);
        EXPECT_GE(inked.width(), advance - 2);
        EXPECT_LE(std::abs(inked.center().x() - QRect(name.rect()).center().x()), 1) << "centred";
    }
}

// A count box steps the same way by its spinner's arrows, by Up and Down and by the wheel, its
// corrections included.
TEST(CountBoxStepTest, KeysAndWheelStepTheBoxAsItsSpinnerDoes) {
    const struct {
        const char* content;
        int steps;  // up: 1, down: -1
        const char* stepped;
    } cases[] = {
        {"5", 1, "6"},   {"5", -1, "4"},  {"99", 1, "100"},   {"100", 1, "100"}, {"1", -1, "1"},
        {"2", -1, "1"},  {"2.5", 1, "3"}, {"2.5", -1, "1"},   {"", 1, "1"},      {"", -1, "1"},
        {"abc", 1, "1"}, {"0", 1, "1"},   {"150", -1, "100"},
    };
    QWidget panel;
    auto* box = new CountBox(&panel);
    box->setGeometry(0, 0, 25, 20);
    auto* spinner = new CountSpinner(*box, &panel);
    spinner->setGeometry(25, 0, 15, 20);
    panel.show();
    QApplication::setActiveWindow(&panel);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&panel));
    box->setFocus(Qt::MouseFocusReason);

    const std::function<void(int)> ways[] = {
        [&](int steps) { click(steps > 0 ? *spinner->upButton() : *spinner->downButton()); },
        [&](int steps) { QTest::keyClick(box, steps > 0 ? Qt::Key_Up : Qt::Key_Down); },
        [&](int steps) { turnWheel(*box, -steps); },  // a notch away from the user steps up
    };
    const char* wayNames[] = {"arrow", "key", "wheel"};
    for (const auto& c : cases) {
        for (int way = 0; way < 3; ++way) {
            SCOPED_TRACE(std::string(wayNames[way]) + " on \"" + c.content + "\" by " +
                         std::to_string(c.steps));
            box->setText(u(c.content));
            ways[way](c.steps);
            EXPECT_EQ(box->text(), u(c.stepped));
        }
    }
    ASSERT_TRUE(box->hasFocus());
    box->setText(u("7"));
    turnWheel(*box, -3);
    EXPECT_EQ(box->text(), u("10")) << "each notch is a step";
}

TEST_F(DesktopTest, CountBoxStepsByKeysAndWheelOnlyWhileItHasTheFocus) {
    showActive();
    QLineEdit& box = find<QLineEdit>(countBoxName(3));
    replaceContent(box, u("50"));
    const PlanMarks before = marks();
    turnWheel(box, -1);
    turnWheel(box, 2);
    EXPECT_EQ(box.text(), u("50")) << "a box without the focus ignores the wheel";
    EXPECT_FALSE(box.hasFocus()) << "the wheel gives no focus";

    box.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&box, Qt::Key_Up);
    EXPECT_EQ(box.text(), u("51"));
    QTest::keyClick(&box, Qt::Key_Down);
    QTest::keyClick(&box, Qt::Key_Down);
    EXPECT_EQ(box.text(), u("49"));
    turnWheel(box, -2);
    EXPECT_EQ(box.text(), u("51"));
    turnWheel(box, 1);
    EXPECT_EQ(box.text(), u("50"));
    EXPECT_EQ(marks(), before) << "stepping a count feeds nothing";
    EXPECT_EQ(itemLineOfAClick(3), gbk("   大HP回复液×50"));
}

TEST_F(DesktopTest, ReturnAndEnterPressAFocusedButtonAsSpaceDoes) {
    showActive();
    auto& go = find<QPushButton>(feedButtonName(2));
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {
        {"Space", Qt::Key_Space, Qt::NoModifier},
        {"Return", Qt::Key_Return, Qt::NoModifier},
        {"Enter", Qt::Key_Enter, Qt::KeypadModifier},
    };
    for (const auto& k : keys) {
        SCOPED_TRACE(k.name);
        go.setFocus(Qt::TabFocusReason);
        const PlanMarks before = marks();
        QTest::keyClick(&go, k.key, k.modifiers);
        EXPECT_EQ(window->planner().undoCount(), before.undoCount + 1);
        EXPECT_EQ(marks().log, before.log + "\r\n" + utf8ToGbk("   中HP回复液×1"))
            << "one feeding, one log line";
        EXPECT_FALSE(go.isDefault()) << "the button does not turn into the default button";
    }

    const PlanMarks before = marks();
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, u("\r"), true);
    QApplication::sendEvent(&go, &held);
    EXPECT_EQ(marks(), before) << "a held key presses the button once";

    choose(find<QAction>("resetAction"));  // greys out 存仓 and 撤消
    for (const char* name : {kStoreButton, kUndoButton}) {
        SCOPED_TRACE(name);
        auto& button = find<QPushButton>(name);
        ASSERT_FALSE(button.isEnabled());
        const PlanMarks reset = marks();
        QTest::keyClick(&button, Qt::Key_Return);
        QTest::keyClick(&button, Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(marks(), reset);
    }
}

struct TypingCase {
    const char* name;
    const char* content;  // before the user types
    bool selectAll;       // the user types over the whole content
    std::vector<int> keys;
    const char* shown;
    const char* selected;  // what is left selected, where the next digit goes
    std::int32_t fed;      // by a click on the row's feed button
};

// A correction to "1" is left selected, so the next digit replaces it; a correction to "100"
// leaves the caret after it, so the box is full and refuses a further digit.
TEST_F(DesktopTest, TypingOnAfterACorrectionKeepsTheCountTheUserMeant) {
    using K = Qt::Key;
    const TypingCase cases[] = {
        {"2000 over the content",
         "14",
         true,
         {K::Key_2, K::Key_0, K::Key_0, K::Key_0},
         "100",
         "",
         100},
        {"1234 over the content",
         "14",
         true,
         {K::Key_1, K::Key_2, K::Key_3, K::Key_4},
         "100",
         "",
         100},
        {"999 over the content", "14", true, {K::Key_9, K::Key_9, K::Key_9}, "100", "", 100},
        {"a count above 100, then 2", "12", false, {K::Key_0, K::Key_2}, "100", "", 100},
        {"emptied", "14", true, {K::Key_Backspace}, "1", "1", 1},
        {"emptied, then 5", "14", true, {K::Key_Backspace, K::Key_5}, "5", "", 5},
        {"0 over the content", "14", true, {K::Key_0}, "1", "1", 1},
        {"0 then 7", "14", true, {K::Key_0, K::Key_7}, "7", "", 7},
        {"Backspace then 7", "5", false, {K::Key_Backspace, K::Key_7}, "7", "", 7},
        {"Backspace then 50", "5", false, {K::Key_Backspace, K::Key_5, K::Key_0}, "50", "", 50},
        {"007 over the content", "14", true, {K::Key_0, K::Key_0, K::Key_7}, "7", "", 7},
        {"digits appended to a count in range", "1", false, {K::Key_4}, "14", "", 14},
    };
    showActive();
    QLineEdit& box = find<QLineEdit>(countBoxName(2));
    for (const TypingCase& c : cases) {
        SCOPED_TRACE(c.name);
        replaceContent(box, u(c.content));
        box.setFocus(Qt::MouseFocusReason);
        if (c.selectAll) {
            box.selectAll();
        } else {
            box.end(false);
        }
        for (int key : c.keys) {
            QTest::keyClick(&box, static_cast<Qt::Key>(key));
        }
        EXPECT_EQ(box.text(), u(c.shown));
        EXPECT_EQ(box.selectedText(), u(c.selected));
        if (*c.selected == '\0') {
            EXPECT_EQ(box.cursorPosition(), box.text().size()) << "the caret stands at the end";
        }
        EXPECT_EQ(itemLineOfAClick(2), gbk("   中HP回复液×") + std::to_string(c.fed));
    }
}

TEST_F(DesktopTest, DropDownOpensBelowItsListAndShowsAtMostFifteenWholeItems) {
    showActive();
    for (const char* name : {kClassList, kIdList, kCellList}) {
        SCOPED_TRACE(name);
        auto& list = find<QComboBox>(name);
        list.showPopup();
        const QAbstractItemView& view = *list.view();
        const QWidget& dropDown = *view.window();
        ASSERT_TRUE(dropDown.isVisible());
        EXPECT_GE(dropDown.geometry().top(), list.mapToGlobal(QPoint(0, list.height() - 1)).y())
            << "from the list's lower edge down, not over the list";

        const int rows = view.viewport()->height() / view.sizeHintForRow(0);
        const int expected = std::min(list.count(), ChoiceList::kMaxVisibleItems);
        EXPECT_EQ(rows, expected);
        EXPECT_EQ(view.verticalScrollBar()->isVisible(), list.count() > expected);
        for (int item = 0; item < list.count(); ++item) {
            const QModelIndex index = list.model()->index(item, 0);
            EXPECT_GE(view.viewport()->width(), view.sizeHintForIndex(index).width())
                << list.itemText(item).toStdString() << " is shown whole";
        }
        list.hidePopup();
    }
}

TEST_F(DesktopTest, RulesPageKeepsItsScrollPositionWhileItsTextStays) {
    openLongRulesPage();
    showActive();
    find<QTabWidget>(kLogAndRulesTabs).setCurrentIndex(1);
    auto& page = find<QPlainTextEdit>(kRulesPage);
    QScrollBar& bar = *page.verticalScrollBar();
    ASSERT_GT(bar.maximum(), 2) << "the page is longer than its box";
    bar.setValue(bar.maximum() / 2);
    const int scrolled = bar.value();
    const QString text = page.toPlainText();

    // Store every time, a feeding that reaches no multiple of 5, undo: the page stays the same.
    click(find<QCheckBox>(kStoreEveryTimeBox));
    replaceContent(find<QLineEdit>(countBoxName(1)), u("1"));
    click(find<QPushButton>(feedButtonName(1)));
    click(find<QPushButton>(kUndoButton));
    ASSERT_EQ(page.toPlainText(), text);
    EXPECT_EQ(bar.value(), scrolled);
}

}  // namespace
}  // namespace kelvane
