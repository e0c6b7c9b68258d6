/*
 * Drives the main window through the WindowTest fixture. The fixture finds controls by object
 * name, fakes dialogs by recording messages and file dialogs and returning queued answers, and
 * keeps files in memory. Tests act the way a user would, by clicking, picking, typing and choosing
 * menu actions. They then compare captions, pictures, enabled states, the undo counter and the log
 * box against the planner's record and display model. Each test starts from the fixture's fresh
 * window, so nothing carries over between tests.
 */
#include "window/main_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPoint>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStringDecoder>
#include <QStringList>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QToolButton>
#include <QUrl>
#include <QWidget>
#include <QWindow>
#include <string>
#include <vector>

#include "assets/pictures.h"
#include "files/mag_file.h"
#include "rules/gbk.h"
#include "rules/lists.h"
#include "rules/mag_record.h"
#include "tests/support/user_actions.h"
#include "tests/support/window_fixture.h"
#include "window/count_box.h"
#include "window/gbk_text.h"
#include "window/picture_box.h"
#include "window/window_design.h"

namespace kelvane {
namespace {

using test::choose;
using test::click;
using test::pick;
using test::replaceContent;
using test::u;

class MainWindowTest : public test::WindowTest {
  protected:
    // These helpers wrap find with the window's naming functions, so a test refers to a control by
    // its role or its item number.
    QString caption(const char* label) { return find<QLabel>(label).text(); }
    QLineEdit& countBox(int item) { return find<QLineEdit>(countBoxName(item)); }
    QPushButton& feedButton(int item) { return find<QPushButton>(feedButtonName(item)); }
    QAction& action(const char* name) { return find<QAction>(name); }

    // Replacing the content runs the box's change handler before the click, so the feeding uses
    // the box's corrected content.
    void feed(int item, const char* count) {
        replaceContent(countBox(item), u(count));
        click(feedButton(item));
    }

    // The log box holds exactly the log and its summary, the caret after the last character.
    void expectLogBoxMatchesPlanner() {
        const QPlainTextEdit& box = find<QPlainTextEdit>(kLogBox);
        const DisplayModel model = window->planner().displayModel();
        // The planner's log and summary go through the same decoding that the log box test pins,
        // so the box must match it exactly.
        EXPECT_EQ(box.toPlainText(), fromGbkLines(std::string(model.feedLog) + model.logSummary));
        EXPECT_TRUE(box.textCursor().atEnd());
    }
};

TEST_F(MainWindowTest, TitleShowsTheVersion) {
    EXPECT_EQ(window->windowTitle(), u("Kelvane Mag Ver 4.6"));
}

// Where each control stands is pinned by window_layout_test.cpp against rectangles written out by
// hand; here, the frame around them.
TEST_F(MainWindowTest, FrameHasAMinimiseButtonAndNoMaximiseButton) {
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
}

TEST_F(MainWindowTest, FrameOpensWithItsTopLeftCornerAtTheDesignPosition) {
    const QPoint designed(kWindowLeft, kWindowTop);
    // On X11 the toolkit puts the client area where the frame belongs, as the window manager
    // tells the frame's size only once the window is mapped: here the client area is put there
    // between the showing and the exposure.
    window->show();
    window->windowHandle()->setPosition(designed);
    // Before exposure the frame position differs from the design position, which shows that a
    // frame exists and that the later checks measure the frame, not the client area.
    ASSERT_NE(window->windowHandle()->framePosition(), designed) << "the platform draws a frame";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_EQ(window->windowHandle()->framePosition(), designed);
    EXPECT_EQ(window->frameGeometry().topLeft(), designed);

    // Placed once, as it opens: where the user moves it, it stays.
    window->hide();
    // Moved while hidden and then shown again: the frame stays where it was moved, so the design
    // position is applied only on the first opening.
    window->move(designed + QPoint(30, 40));
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_EQ(window->frameGeometry().topLeft(), designed + QPoint(30, 40));
}

// On a fresh plan, each PB slot shows the empty-slot icon pbIcon(1) and "－", level and DEF are 5,
// every other stat and progress is 0, and store and undo are disabled.
TEST_F(MainWindowTest, StartDisplay) {
    EXPECT_EQ(caption(kFormName), u("Mag"));
    EXPECT_EQ(find<QLabel>(kFormName).palette().color(QPalette::WindowText), QColor(Qt::black));
    for (const char* pb : {kLeftPbLabel, kRightPbLabel, kCenterPbLabel}) {
        EXPECT_EQ(caption(pb), u("－")) << pb;
    }
    const QImage emptySlot = pbIcon(1);
    for (const char* icon : {kLeftPbIcon, kCenterPbIcon, kRightPbIcon}) {
        EXPECT_EQ(find<PictureBox>(icon).picture(), emptySlot) << icon;
    }
    EXPECT_EQ(caption(kPbFullActionLabel), u(" － "));
    EXPECT_EQ(caption(kBossActionLabel), u(" － "));
    EXPECT_EQ(caption(kNearDeathActionLabel), u(" － "));
    EXPECT_EQ(caption(kDeathActionLabel), u(" － "));
    EXPECT_EQ(caption(kActionRateLabel), u(" 0%"));
    EXPECT_EQ(caption(kLevelLabel), u("5"));
    EXPECT_EQ(caption(kDefLabel), u("5"));
    for (const char* zero :
         {kSynchroLabel, kIqLabel, kPowLabel, kDexLabel, kMindLabel, kDefProgressLabel,
          kPowProgressLabel, kDexProgressLabel, kMindProgressLabel}) {
        EXPECT_EQ(caption(zero), u("0")) << zero;
    }
    for (const char* bar : {kDefBar, kPowBar, kDexBar, kMindBar}) {
        EXPECT_EQ(find<QProgressBar>(bar).value(), 0) << bar;
    }
    EXPECT_EQ(find<QPlainTextEdit>(kLogBox).toPlainText(),
              u("-> HUmar(VIRIDIA)\n------------------------\n0 小时 0 分 0 秒\n0 美塞塔"));
    EXPECT_FALSE(find<QPushButton>(kStoreButton).isEnabled());
    EXPECT_FALSE(find<QPushButton>(kUndoButton).isEnabled());
    EXPECT_EQ(caption(kUndoCounter), u("0/100"));
    EXPECT_EQ(find<PictureBox>(kFormPicture).picture(), formPicture(1));
    EXPECT_EQ(find<PictureBox>(kFeedTablePicture).picture(), feedTablePicture(1));
    EXPECT_EQ(find<QPlainTextEdit>(kRulesPage).toPlainText(),
              u("[第二阶段]\n(Lv10以上)\n\n=> Varuna ②(海蛇)"));

    // The inputs keep their design state.
    EXPECT_EQ(find<QComboBox>(kClassList).currentText(), u("HUmar"));
    EXPECT_EQ(find<QComboBox>(kIdList).currentText(), u("VIRIDIA"));
    // Index 0 of the cell list is the prompt entry, not a cell; using it brings up the "choose a
    // cell" message.
    EXPECT_EQ(find<QComboBox>(kCellList).currentText(), u("选择玛古细胞"));
    EXPECT_EQ(find<QComboBox>(kClassList).count(), 12);
    EXPECT_EQ(find<QComboBox>(kIdList).count(), 10);
    EXPECT_EQ(find<QComboBox>(kCellList).count(), 28);
    for (int item = 1; item <= kItemCount; ++item) {
        EXPECT_EQ(countBox(item).text(), u("1")) << item;
    }
    EXPECT_FALSE(find<QCheckBox>(kStoreEveryTimeBox).isChecked());
    EXPECT_EQ(find<QTabWidget>(kLogAndRulesTabs).currentIndex(), 0) << "the log page is in front";
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(MainWindowTest, FeedClickRefreshesAfterEverySingleFeeding) {
    // Item 1 on feeding table 1 adds 40 to POW's progress, so the POW bar moves at every feeding.
    QSignalSpy powBar(&find<QProgressBar>(kPowBar), &QProgressBar::valueChanged);
    feed(1, "3");
    EXPECT_EQ(powBar.count(), 3);
    EXPECT_EQ(window->planner().record().lastFedItem, 1);
    EXPECT_EQ(caption(kPowLabel), QString::number(window->planner().record().pow));
    EXPECT_EQ(caption(kPowProgressLabel), QString::number(window->planner().record().powProgress));
    EXPECT_TRUE(find<QPushButton>(kStoreButton).isEnabled());
    EXPECT_TRUE(find<QPushButton>(kUndoButton).isEnabled());
    // A feed click of any count is one undo step.
    EXPECT_EQ(caption(kUndoCounter), u("1/100"));
    expectLogBoxMatchesPlanner();

    // 14 in all reach level 10: the form line follows the item line, and the new form shows.
    feed(1, "11");
    EXPECT_EQ(caption(kFormName), u("Varuna"));
    EXPECT_EQ(find<PictureBox>(kFormPicture).picture(), formPicture(2));
    EXPECT_EQ(find<PictureBox>(kCenterPbIcon).picture(), pbIcon(2));
    EXPECT_EQ(caption(kCenterPbLabel), u("海蛇"));
    EXPECT_EQ(find<PictureBox>(kFeedTablePicture).picture(), feedTablePicture(2));
    EXPECT_TRUE(find<QPlainTextEdit>(kLogBox).toPlainText().contains(
        u("   小HP回复液×11\n=> Varuna ②(海蛇)\n")));
    expectLogBoxMatchesPlanner();
}

// Clicks on disabled buttons must reach no handler: no edit, no undo step and no time spent.
TEST_F(MainWindowTest, DisabledButtonsRunNoHandler) {
    ASSERT_FALSE(find<QPushButton>(kStoreButton).isEnabled());
    ASSERT_FALSE(find<QPushButton>(kUndoButton).isEnabled());
    click(find<QPushButton>(kStoreButton));
    click(find<QPushButton>(kUndoButton));
    EXPECT_EQ(window->planner().editedSinceLoad(), 0);
    EXPECT_EQ(window->planner().undoCount(), 0);
    EXPECT_EQ(window->planner().record().timeUnits, 0) << "a store would cost time";

    // Store every time on disables the store button even after a feeding.
    click(find<QCheckBox>(kStoreEveryTimeBox));
    feed(2, "1");
    // With store every time checked, the store button stays disabled even though a feeding would
    // otherwise enable it.
    ASSERT_FALSE(find<QPushButton>(kStoreButton).isEnabled());
    const std::int32_t undoSteps = window->planner().undoCount();
    click(find<QPushButton>(kStoreButton));
    EXPECT_EQ(window->planner().undoCount(), undoSteps);
}

struct CountCase {
    const char* content;
    const char* shown;  // after the change handler
};

// Every content and its correction are in the planner's table (planner_test.cpp); here, that each
// change of a box's content runs the correction and the box shows its result.
TEST_F(MainWindowTest, CountBoxCorrectsItsContentOnEveryChange) {
    // An empty box becomes 1, 150 is capped at 100, and 2.5 is kept as typed.
    const CountCase cases[] = {{"", "1"}, {"150", "100"}, {"2.5", "2.5"}};
    QLineEdit& box = countBox(4);
    for (const CountCase& count : cases) {
        replaceContent(box, u(count.content));
        EXPECT_EQ(box.text(), u(count.shown)) << '"' << count.content << '"';
    }
}

TEST_F(MainWindowTest, CountOfTwoPointFiveFeedsTwo) {
    feed(7, "2.5");
    // The box keeps "2.5" while the log records 2 fed, so the fraction is dropped only when
    // feeding.
    EXPECT_EQ(countBox(7).text(), u("2.5"));
    const std::string& log = window->planner().record().feedLog;
    EXPECT_TRUE(log.ends_with(utf8ToGbk("   解毒剂×2"))) << gbkToUtf8(log);
    EXPECT_EQ(window->planner().record().mesetaSpent, 120);
}

TEST_F(MainWindowTest, CountBoxTakesOnlyTypedDigitsAndItsSpinnerStaysInRange) {
    QLineEdit& box = countBox(1);
    box.selectAll();
    // Of "x-.7", only the 7 gets in. The later "9" makes 759, which the handler caps to 100; with
    // three characters in place, a fourth keystroke is refused.
    QTest::keyClicks(&box, u("x-.7"));
    EXPECT_EQ(box.text(), u("7")) << "only the digit is taken";
    QTest::keyClicks(&box, u("5"));
    EXPECT_EQ(box.text(), u("75"));
    QTest::keyClicks(&box, u("9"));
    EXPECT_EQ(box.text(), u("100")) << "759 is corrected at once";
    QTest::keyClicks(&box, u("1"));
    EXPECT_EQ(box.text(), u("100")) << "a fourth character is refused";

    auto& spinner = find<CountSpinner>(spinnerNameOf(countBoxName(1)));
    // The spinner is clamped to the box's range: up at 100 stays 100, and down at 1 stays 1.
    click(*spinner.upButton());
    EXPECT_EQ(box.text(), u("100"));
    click(*spinner.downButton());
    EXPECT_EQ(box.text(), u("99"));
    replaceContent(box, u("1"));
    click(*spinner.downButton());
    EXPECT_EQ(box.text(), u("1"));
    click(*spinner.upButton());
    EXPECT_EQ(box.text(), u("2"));
}

TEST_F(MainWindowTest, TabKeyFollowsTheDesignedOrder) {
    feed(1, "1");  // enables the store and undo buttons: a disabled button takes no focus
    showActive();
    const std::vector<QString>& order = focusOrder();
    // The order as the design writes it, in its own names.
    EXPECT_EQ(
        QStringList(order.begin(), order.end()),
        u("组合框1 组合框2 编辑框1 按钮1 编辑框2 按钮2 编辑框3 按钮3 编辑框4 按钮4 编辑框5 按钮5 "
          "编辑框6 按钮6 编辑框7 按钮7 编辑框8 按钮8 编辑框9 按钮9 编辑框10 按钮10 编辑框11 "
          "按钮11 组合框3 按钮12 选择框1 按钮13 按钮14")
            .split(QLatin1Char(' ')));
    // Focus starts on the first control in the order; each Tab must then move to the next name,
    // and the last Tab wraps back to the first.
    find<QWidget>(order.front()).setFocus(Qt::TabFocusReason);
    for (std::size_t k = 1; k < order.size(); ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), order[k])
            << "after " << order[k - 1].toStdString();
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), order.front()) << "Tab goes round";
}

TEST_F(MainWindowTest, SpecialFormNameIsRedUntilUndone) {
    // After the cell is used, the name turns red (255, 0, 0) and the rules page shows the
    // special-mag text instead of evolution rules.
    pick(find<QComboBox>(kCellList), 13);  // "MARK3 配件" takes form "Mag"
    click(find<QPushButton>(kUseCellButton));
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(caption(kFormName), u("MARK3"));
    EXPECT_EQ(find<QLabel>(kFormName).palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(find<QPlainTextEdit>(kRulesPage).toPlainText(),
              u("[特殊玛古]\n(无法使用普通进化规则)"));

    click(find<QPushButton>(kUndoButton));
    EXPECT_EQ(caption(kFormName), u("Mag"));
    EXPECT_EQ(find<QLabel>(kFormName).palette().color(QPalette::WindowText), QColor(0, 0, 0));
    // Undo restores the form and its black colour but leaves the cell list where the user put it.
    EXPECT_EQ(find<QComboBox>(kCellList).currentIndex(), 13) << "undo keeps the chosen cell";
    expectLogBoxMatchesPlanner();
}

TEST_F(MainWindowTest, CellPromptAndRefusalMessagesHaveNoTitle) {
    // With no cell chosen, the click brings up an untitled prompt.
    click(find<QPushButton>(kUseCellButton));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, u("请选择玛古细胞　　"));
    EXPECT_TRUE(dialogs.messages[0].title.isEmpty());

    pick(find<QComboBox>(kCellList), 1);
    EXPECT_EQ(window->planner().selectedCell(), 1);
    // Cell 1 is refused for a mag that is not level 100; the message gives the conditions.
    click(find<QPushButton>(kUseCellButton));
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[1].text, u("无法使用　　\r\n\r\n使用条件: 普通玛古, LV ≥ 100　　"));
    EXPECT_TRUE(dialogs.messages[1].title.isEmpty());
    // Both the prompt and the refusal count as undo steps, giving 2/100.
    EXPECT_EQ(caption(kUndoCounter), u("2/100")) << "each click is an undo step";
}

TEST_F(MainWindowTest, AboutBoxShowsVersionAndCreditUnderItsTitle) {
    choose(action("aboutAction"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, u("关于"));
    // The about text is the title line and a blank line followed by the credit line decoded from
    // GBK; the credit caption on the window shows the same decoded line.
    EXPECT_EQ(dialogs.messages[0].text,
              u("Kelvane Mag Ver 4.6    \r\n\r\n") + fromGbk(creditLine()));
    EXPECT_EQ(caption(kCreditLine), fromGbk(creditLine()));
}

TEST_F(MainWindowTest, ListsAndCheckBoxSetByUndoRunNoHandler) {
    pick(find<QComboBox>(kClassList), 10);  // FOnewm
    pick(find<QComboBox>(kIdList), 7);      // ORAN
    // Each pick adds a class and ID line to the log, and the checkbox adds a step, so there are
    // three undo steps before the two undos below.
    EXPECT_TRUE(window->planner().record().feedLog.ends_with("-> FOnewm(ORAN)"));
    click(find<QCheckBox>(kStoreEveryTimeBox));
    EXPECT_EQ(window->planner().record().storeEveryTime, true);

    const std::size_t logBefore = window->planner().record().feedLog.size();
    click(find<QPushButton>(kUndoButton));
    EXPECT_FALSE(find<QCheckBox>(kStoreEveryTimeBox).isChecked());
    click(find<QPushButton>(kUndoButton));
    EXPECT_EQ(find<QComboBox>(kIdList).currentText(), u("VIRIDIA"));
    EXPECT_EQ(find<QComboBox>(kClassList).currentText(), u("FOnewm"));
    EXPECT_LT(window->planner().record().feedLog.size(), logBefore) << "no line was added";
    // Two undos of three steps leave 1; the lists and checkbox were set back without their
    // handlers adding lines.
    EXPECT_EQ(window->planner().undoCount(), 1);

    // Picking the item that undo left shown is no choice; picking another one is.
    pick(find<QComboBox>(kClassList), 10);
    // Class 10 is what undo left shown, so picking it adds no step; class 9 adds one, logged with
    // the ID list's restored VIRIDIA.
    EXPECT_EQ(window->planner().undoCount(), 1);
    pick(find<QComboBox>(kClassList), 9);
    EXPECT_EQ(window->planner().undoCount(), 2);
    EXPECT_TRUE(window->planner().record().feedLog.ends_with("-> FOmarl(VIRIDIA)"));
}

TEST_F(MainWindowTest, ResetRestoresTheControls) {
    pick(find<QComboBox>(kClassList), 4);
    pick(find<QComboBox>(kIdList), 3);
    feed(3, "20");
    replaceContent(countBox(11), u("42"));
    pick(find<QComboBox>(kCellList), 7);
    click(find<QPushButton>(kUseCellButton));
    click(find<QCheckBox>(kStoreEveryTimeBox));
    find<QTabWidget>(kLogAndRulesTabs).setCurrentIndex(1);

    // Reset follows a class, an ID, a feeding, a count edit, a cell use, the checkbox and a tab
    // change, and must restore every input and display to the start state.
    choose(action("resetAction"));
    EXPECT_EQ(find<QComboBox>(kClassList).currentText(), u("HUmar"));
    EXPECT_EQ(find<QComboBox>(kIdList).currentText(), u("VIRIDIA"));
    EXPECT_EQ(find<QComboBox>(kCellList).currentIndex(), 0);
    for (int item = 1; item <= kItemCount; ++item) {
        EXPECT_EQ(countBox(item).text(), u("1")) << item;
    }
    EXPECT_FALSE(find<QCheckBox>(kStoreEveryTimeBox).isChecked());
    EXPECT_EQ(caption(kFormName), u("Mag"));
    EXPECT_EQ(caption(kLevelLabel), u("5"));
    EXPECT_EQ(caption(kUndoCounter), u("0/100"));
    EXPECT_FALSE(find<QPushButton>(kStoreButton).isEnabled());
    EXPECT_FALSE(find<QPushButton>(kUndoButton).isEnabled());
    EXPECT_EQ(find<QPlainTextEdit>(kLogBox).toPlainText(),
              u("-> HUmar(VIRIDIA)\n------------------------\n0 小时 0 分 0 秒\n0 美塞塔"));
    // Reset leaves the visible tab page alone, and the selected cell goes back to 0, so using a
    // cell prompts again.
    EXPECT_EQ(find<QTabWidget>(kLogAndRulesTabs).currentIndex(), 1) << "Reset leaves the page";
    EXPECT_EQ(window->planner().selectedCell(), 0);

    click(find<QPushButton>(kUseCellButton));
    ASSERT_FALSE(dialogs.messages.empty());
    EXPECT_EQ(dialogs.messages.back().text, u("请选择玛古细胞　　"));
}

TEST_F(MainWindowTest, LogBoxFollowsTheLogThroughAppendsUndoResetAndOpen) {
    // After every kind of change (feeding, store, undo twice, another feeding) the box must match
    // the planner.
    feed(1, "14");
    expectLogBoxMatchesPlanner();
    click(find<QPushButton>(kStoreButton));
    expectLogBoxMatchesPlanner();
    feed(5, "100");
    expectLogBoxMatchesPlanner();
    click(find<QPushButton>(kUndoButton));
    expectLogBoxMatchesPlanner();
    click(find<QPushButton>(kUndoButton));
    expectLogBoxMatchesPlanner();
    feed(11, "100");
    expectLogBoxMatchesPlanner();

    dialogs.answers.push_back(u("/plans/a.mag"));
    choose(action("saveAction"));
    ASSERT_EQ(dialogs.fileDialogs.size(), 1u);
    EXPECT_EQ(dialogs.fileDialogs[0].mode, FileDialogMode::kSave);
    // Save proposes the form name, "_Lv" and the current level as the file name.
    EXPECT_EQ(dialogs.fileDialogs[0].proposedName,
              fromGbk(window->planner().displayModel().formName) + u("_Lv") +
                  QString::number(window->planner().record().level));
    EXPECT_EQ(dialogs.usedFiles, std::vector<QString>{u("/plans/a.mag")});

    choose(action("resetAction"));
    expectLogBoxMatchesPlanner();
    feed(2, "3");
    dialogs.answers.push_back(u("/plans/a.mag"));
    // The plan saved at level 10 or more replaces the reset plan fed three times; undo is disabled
    // after opening.
    choose(action("openAction"));
    EXPECT_EQ(dialogs.fileDialogs.back().mode, FileDialogMode::kOpen);
    EXPECT_TRUE(dialogs.fileDialogs.back().proposedName.isEmpty());
    expectLogBoxMatchesPlanner();
    EXPECT_GT(window->planner().record().level, 5) << "the saved plan came back";
    EXPECT_FALSE(find<QPushButton>(kUndoButton).isEnabled());
    EXPECT_EQ(dialogs.usedFiles.size(), 2u) << "the file opened moves the dialogs too";
}

// A log of one line without a break: wrapped at the box's width, shown whole with its summary and
// its end in view, also after a feeding adds a line and an undo takes it away.
TEST_F(MainWindowTest, ALogOfOneLongLineOpensWrappedWithItsEndInView) {
    struct Case {
        const char* name;
        std::string feedLog;
    };
    // The three logs have no line breaks: letters, digits, and bytes that do not decode as GBK.
    // Each must still wrap.
    const std::vector<Case> cases{
        {"letters", std::string(20000, 'x')},
        {"digits", std::string(20000, '7')},
        {"bytes that are no GBK", std::string(20000, '\xFF')},
    };
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QPlainTextEdit& box = find<QPlainTextEdit>(kLogBox);
    const auto expectEndInView = [&] {
        expectLogBoxMatchesPlanner();
        // Processing events lets the box lay out and scroll before the caret's rectangle and the
        // scroll bar are read.
        QCoreApplication::processEvents();
        // The caret's line wholly in view; the scroll bar may stop a line short of its end, where
        // the box's height leaves room for part of a line below it.
        EXPECT_TRUE(box.viewport()->rect().contains(box.cursorRect()));
        EXPECT_GE(box.verticalScrollBar()->value(), box.verticalScrollBar()->maximum() - 1);
    };
    for (const Case& plan : cases) {
        SCOPED_TRACE(plan.name);
        MagRecord mag = startRecord();
        mag.feedLog = plan.feedLog;
        // The record is encoded into the in-memory files and the dialog's queued answer names it,
        // so choosing Open loads it.
        files.files["/plans/long.mag"] = encodeMagFile(mag);
        dialogs.answers.push_back(u("/plans/long.mag"));
        choose(action("openAction"));
        ASSERT_EQ(window->planner().record().feedLog, plan.feedLog);
        expectEndInView();
        // The summary's three lines follow the one line, which wraps within the box.
        ASSERT_EQ(box.document()->blockCount(), 4);
        const QTextLayout& lines = *box.document()->firstBlock().layout();
        EXPECT_GT(lines.lineCount(), 100);
        for (int k = 0; k < lines.lineCount(); ++k) {
            // No wrapped line may be wider than the viewport, even where the text offers no break
            // point.
            ASSERT_LE(lines.lineAt(k).naturalTextWidth(), box.viewport()->width()) << "line " << k;
        }

        feed(1, "1");
        // The feeding adds an item line, making 5 blocks; the undo must bring back the same single
        // line and keep its end in view.
        ASSERT_EQ(box.document()->blockCount(), 5);
        expectEndInView();
        click(find<QPushButton>(kUndoButton));
        ASSERT_EQ(window->planner().record().feedLog, plan.feedLog);
        expectEndInView();
    }
}

TEST_F(MainWindowTest, CloseEndsWithoutAsking) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    feed(1, "5");
    choose(action("closeAction"));
    // Closing with an unsaved feeding hides the window without any message or file dialog.
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(dialogs.fileDialogs.empty());
}

TEST_F(MainWindowTest, HyperlinkOpensTheUsersGuideBesideTheProgramOrSaysWhereItIs) {
    QLabel& link = find<QLabel>(kHyperlink);
    EXPECT_EQ(link.focusPolicy(), Qt::NoFocus);
    const QString guide = QCoreApplication::applicationDirPath() + u("/kelvane-mag-guide.html");
    std::vector<QUrl> opened;
    bool opens = true;
    // The opener is replaced by one that records the address and returns opens, so the test
    // decides whether opening succeeds.
    window->setLinkOpener([&](const QUrl& address) {
        opened.push_back(address);
        return opens;
    });
    // The click point is 4 pixels inside the caption's left edge at half the label's height, so it
    // lands on the link text.
    const QPoint onCaption(link.contentsRect().left() + 4, link.height() / 2);

    QTest::mouseClick(&link, Qt::LeftButton, Qt::NoModifier, onCaption);
    ASSERT_EQ(opened.size(), 1U);
    // The guide is expected beside the program, as a local file URL.
    EXPECT_EQ(opened.front(), QUrl::fromLocalFile(guide));
    EXPECT_TRUE(dialogs.messages.empty()) << "a guide that opens needs no word";

    // Nothing on the system opens a web page.
    opens = false;
    QTest::mouseClick(&link, Qt::LeftButton, Qt::NoModifier, onCaption);
    ASSERT_EQ(opened.size(), 2U);
    ASSERT_EQ(dialogs.messages.size(), 1U);
    // When nothing opens the file, an untitled message gives the full path to open by hand, and
    // the plan gets no undo step.
    EXPECT_EQ(
        dialogs.messages.front().text,
        u("无法打开使用说明：没有找到可以打开网页的程序。\n请用浏览器打开这个文件：\n") + guide);
    EXPECT_EQ(dialogs.messages.front().title, QString());
    EXPECT_EQ(window->planner().undoCount(), 0) << "the plan is untouched";

    // The caption, in the link's own font, fits its box whole.
    EXPECT_EQ(QTextDocumentFragment::fromHtml(link.text()).toPlainText(), u("使用说明"));
    const QFontMetrics metrics(link.font());
    EXPECT_LE(metrics.horizontalAdvance(u("使用说明")), link.contentsRect().width());
    EXPECT_LE(metrics.height(), link.contentsRect().height());
}

TEST(UsersGuideTest, IsUtf8TextThatSaysSo) {
    // The guide is read from the help folder relative to the test sources, not from the program's
    // folder.
    QFile file(u(QT_TESTCASE_SOURCEDIR "/../../help/kelvane-mag-guide.html"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(bytes);
    // A decoder error would mean the bytes are not valid UTF-8; the file must also declare that
    // charset and contain the link's caption.
    EXPECT_FALSE(decoder.hasError());
    EXPECT_TRUE(text.contains(u("<meta charset=\"utf-8\">")));
    EXPECT_TRUE(text.contains(u("使用说明")));
}

}  // namespace
}  // namespace kelvane
