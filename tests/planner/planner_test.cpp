/*
 * Drives a Planner through its event handlers, the way the window would, and checks three things
 * after each step: the record it holds, its undo and edit counters, and what it pushed to a
 * RecordingUi. Files are read and written through MemoryFiles, an in-memory disk. Open and Save
 * dialogs answer from queues that a test fills beforehand, and an empty queue stands for a
 * cancelled dialog. Every refresh leaves its DisplayModel in ui.lastModel and raises
 * ui.refreshCount, so a test can count refreshes and read the newest screen. Expected texts are
 * written in UTF-8 and turned into GBK by gbk() before they are compared.
 */
#include "planner/planner.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "files/mag_file.h"
#include "rules/mag_record.h"
#include "tests/support/mag_fixtures.h"
#include "tests/support/planner_fakes.h"
#include "tests/support/record_compare.h"
#include "tests/support/test_mags.h"

namespace kelvane {
namespace {

using test::fedMag;
using test::gbk;
using test::magWithStats;
using test::MemoryFiles;
using test::RecordingUi;

// A planner right after its window was created.
class PlannerTest : public ::testing::Test {
  protected:
    // Each test starts with the one refresh that window creation makes, so refresh counts in the
    // tests begin at 1, not 0.
    void SetUp() override { planner.onMainWindowCreated(); }

    // Puts a record into the planner the way a user would: by opening a file that holds it.
    void load(const MagRecord& mag) {
        // The record goes in through the real Open path: it is encoded onto the fake disk, the
        // dialog answer is queued, and the menu handler runs. The last check then tells a refused
        // file apart from a test that is wrong.
        files.files["loaded.mag"] = encodeMagFile(mag);
        ui.openAnswers.push_back("loaded.mag");
        planner.onOpenMenu();
        ASSERT_RECORD_EQ(mag, planner.record()) << "the record was refused";
    }

    // Members are built in the order they are declared, so ui and files already exist when planner
    // takes references to them; declaring planner first would hand it unconstructed objects.
    RecordingUi ui;
    MemoryFiles files;
    Planner planner{ui, files};
};

TEST_F(PlannerTest, StartUpShowsTheStartState) {
    EXPECT_RECORD_EQ(startRecord(), planner.record());
    EXPECT_EQ(planner.windowTitle(), "Kelvane Mag Ver 4.6");
    EXPECT_EQ(planner.editedSinceLoad(), 0);
    EXPECT_EQ(planner.undoCount(), 0);
    EXPECT_EQ(planner.undoTop(), 0);
    EXPECT_EQ(planner.selectedCell(), 0);
    // Asserted rather than expected because every later check reads ui.lastModel, which only that
    // first refresh fills in.
    ASSERT_EQ(ui.refreshCount, 1);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(ui.choices.empty());

    const DisplayModel& model = ui.lastModel;
    EXPECT_EQ(model.formName, "Mag");
    EXPECT_FALSE(model.formNameRed);
    // Every PB slot of a new mag shows the full-width dash and icon 1.
    for (std::size_t slot = 0; slot < kPbSlotCount; ++slot) {
        EXPECT_EQ(model.pbNames[slot], gbk("－")) << slot;
        EXPECT_EQ(model.pbIcons[slot], 1) << slot;
    }
    EXPECT_EQ(model.triggers.pbFullAction, gbk(" － "));
    EXPECT_EQ(model.triggers.bossAction, gbk(" － "));
    EXPECT_EQ(model.triggers.nearDeathAction, gbk(" － "));
    EXPECT_EQ(model.triggers.deathAction, gbk(" － "));
    EXPECT_EQ(model.triggers.actionRate, " 0%");
    EXPECT_EQ(model.level, 5);
    EXPECT_EQ(model.stats, (std::array<std::int32_t, kStatCount>{5, 0, 0, 0}));
    // Synchro and IQ are only checked through their sum here.
    EXPECT_EQ(model.synchro + model.iq, 0);
    EXPECT_EQ(model.progress, (std::array<std::int32_t, kStatCount>{}));
    EXPECT_EQ(model.formPicture, 1);
    EXPECT_EQ(model.feedTablePicture, 1);
    EXPECT_FALSE(model.storeEnabled);
    EXPECT_FALSE(model.undoEnabled);
    EXPECT_EQ(model.undoCounter, "0/100");
    EXPECT_EQ(ui.lastLog, gbk("-> HUmar(VIRIDIA)"));
    // The log and its summary reach the UI separately; joined, they give the log, a separator
    // line, the time total as hours, minutes and seconds, and the meseta total.
    EXPECT_EQ(ui.lastLog + model.logSummary,
              gbk("-> HUmar(VIRIDIA)\r\n------------------------\r\n0 小时 0 分 0 秒\r\n0 美塞塔"));
    // The start record is a level-5 mag of the hunter group in form 1, so its page is the stage-2
    // block that leads to Varuna.
    EXPECT_EQ(model.rulesPage, gbk("[第二阶段]\r\n(Lv10以上)\r\n\r\n=> Varuna ②(海蛇)"));
    EXPECT_EQ(planner.rulesPage(), model.rulesPage);
}

TEST_F(PlannerTest, RefreshViewsTheLogInsteadOfCopyingIt) {
    planner.onFeedClicked(1, "3");
    // Comparing data() pointers, not contents, shows that the UI and the display model both refer
    // to the record's own log buffer; a copy would have a different address.
    EXPECT_EQ(ui.lastLogData, planner.record().feedLog.data());
    EXPECT_EQ(planner.displayModel().feedLog.data(), planner.record().feedLog.data());
}

TEST(CountCorrection, KeepsEveryContentWithinOneToHundred) {
    // Each content of the count box paired with the text the handler asks to write back, or none
    // when the content may stay.
    struct Case {
        const char* content;
        std::optional<std::string> corrected;
    };
    // These cases show the rule: a leading number below 1, or no number at all, becomes "1", and
    // one above 100, fractions included ("100.5"), becomes "100". An in-range number followed by
    // other text stays, so "12x" and "1e9" pass, which means the exponent is not read.
    const Case cases[] = {
        {"", "1"},      {"0", "1"},       {"000", "1"},   {"-5", "1"},
        {"abc", "1"},   {"0.5", "1"},     {"101", "100"}, {"150", "100"},
        {"999", "100"}, {"100.5", "100"}, {"1", {}},      {"100", {}},
        {"2.5", {}},    {"50", {}},       {"12x", {}},    {"1e9", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        // onCountChanged is static and takes only the text, so this rule needs no planner state.
        const std::optional<std::string> corrected = Planner::onCountChanged(c.content);
        EXPECT_EQ(corrected, c.corrected);
        // Without this idempotence check, a correction that corrects itself again would make the
        // box handler loop.
        if (corrected.has_value()) {
            // The correction's own write raises the handler again, which must ask for nothing.
            EXPECT_EQ(Planner::onCountChanged(*corrected), std::nullopt);
        }
    }
}

TEST_F(PlannerTest, FeedClickTruncatesTheCount) {
    struct Case {
        const char* text;
        std::int32_t fed;
    };
    // The click reads only the integer part of the text: "2.99" feeds 2, "12x" feeds 12, and a
    // leading space is skipped.
    const Case cases[] = {{"2.5", 2}, {"2.99", 2}, {"12x", 12}, {" 7", 7}, {"100", 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Reset before each case makes the totals start at zero, so the product below holds for
        // every case.
        planner.onResetMenu();
        planner.onFeedClicked(7, c.text);  // 解毒剂, 60 meseta
        // With store-every-time off, each antidote costs 60 meseta and one time unit; for "12x"
        // that is 720 meseta and 12 units.
        EXPECT_EQ(planner.record().mesetaSpent, 60 * c.fed);
        EXPECT_EQ(planner.record().timeUnits, c.fed);
        // The item line comes right after the first line, whole, before any form line.
        const std::string line = gbk("\r\n   解毒剂×") + std::to_string(c.fed);
        // What follows the start line is either exactly the one item line, or the item line, a CR
        // LF and more lines when the feedings changed the form; rfind(x, 0) == 0 is a starts-with
        // test.
        const std::string added = planner.record().feedLog.substr(startLogLine().size());
        EXPECT_TRUE(added == line || added.rfind(line + "\r\n", 0) == 0) << added;
    }
}

TEST_F(PlannerTest, FeedClickWithTwoAndAHalfFeedsTwo) {
    planner.onFeedClicked(1, "2.5");
    const MagRecord& mag = planner.record();
    // A click that feeds two items is still one edit and one undo step, even though each feeding
    // refreshes the screen on its own.
    EXPECT_EQ(planner.editedSinceLoad(), 1);
    EXPECT_EQ(planner.undoCount(), 1);
    EXPECT_EQ(mag.lastFedItem, 1);
    // Several feedings of one item share a single log line, with the count after the ×.
    EXPECT_EQ(mag.feedLog, gbk("-> HUmar(VIRIDIA)\r\n   小HP回复液×2"));
    // Item 1 costs 100 meseta, so two cost 200.
    EXPECT_EQ(mag.mesetaSpent, 200);
    EXPECT_EQ(mag.timeUnits, 2);
    EXPECT_EQ(mag.powProgress, 80);  // two feedings of +40
    EXPECT_EQ(mag.synchro, 6);
    EXPECT_EQ(ui.refreshCount, 1 + 2);  // one refresh per feeding
}

TEST_F(PlannerTest, FourteenSmallHpPotionsReachVaruna) {
    planner.onFeedClicked(1, "14");
    EXPECT_RECORD_EQ(test::varunaFromFourteenSmallHp(), planner.record());
    EXPECT_EQ(ui.refreshCount, 1 + 14);
    // Fourteen feedings from one click make a single undo step, so the counter reads 1/100.
    EXPECT_EQ(ui.lastModel.undoCounter, "1/100");
    EXPECT_TRUE(ui.lastModel.storeEnabled);
    EXPECT_TRUE(ui.lastModel.undoEnabled);
}

// Shows that the undo step and the log line come from the click itself, not from the feedings it
// runs.
TEST_F(PlannerTest, FeedCountOfZeroLogsAndChargesNothingAndRefreshesNothing) {
    // Only a caller that skips the count box correction can send it.
    planner.onFeedClicked(3, "abc");
    EXPECT_EQ(planner.record().feedLog, gbk("-> HUmar(VIRIDIA)\r\n   大HP回复液×0"));
    EXPECT_EQ(planner.record().mesetaSpent, 0);
    EXPECT_EQ(planner.record().timeUnits, 0);
    EXPECT_EQ(planner.record().level, 5);
    EXPECT_EQ(planner.undoCount(), 1);
    // No feeding ran, so no refresh followed the logging; the screen still shows the state from
    // before the click.
    EXPECT_EQ(ui.refreshCount, 1);
}

// Item 11 costs 5000 meseta each. With store-every-time on, each feeding takes 3 time units
// instead of 1, so 100 feedings take 300.
TEST_F(PlannerTest, StoreEveryTimeTriplesTheTimeOfAHundredStarAtomizers) {
    planner.onStoreEveryTimeClicked(true);
    planner.onFeedClicked(11, "100");
    EXPECT_EQ(planner.record().mesetaSpent, 100 * 5000);
    EXPECT_EQ(planner.record().timeUnits, 300);
}

TEST_F(PlannerTest, TotalsStopAtTheLargestValueInsteadOfWrapping) {
    MagRecord mag = startRecord();
    // These start values sit just under the int32 limit, so the next feeding would wrap a plain
    // addition to a negative number.
    mag.mesetaSpent = std::numeric_limits<std::int32_t>::max() - 10;
    mag.timeUnits = std::numeric_limits<std::int32_t>::max() - 1;
    load(mag);
    // Three star atomizers add 15000 meseta to a total that is 10 below the limit, so the total
    // stops at INT32_MAX.
    planner.onFeedClicked(11, "3");
    EXPECT_EQ(planner.record().mesetaSpent, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(planner.record().timeUnits, std::numeric_limits<std::int32_t>::max());
    // Storing adds time to a total already at the limit, and the total stays there.
    planner.onStoreClicked();
    EXPECT_EQ(planner.record().timeUnits, std::numeric_limits<std::int32_t>::max());
    // The time summary of the largest total: 2147483647 seconds held in 32 bits.
    EXPECT_EQ(ui.lastModel.logSummary,
              gbk("\r\n------------------------\r\n596523 小时 14 分 7 秒\r\n2147483647 美塞塔"));
}

TEST_F(PlannerTest, ClassAndIdChoicesLogClassFirst) {
    // The handlers take 0-based list positions and the record keeps 1-based indices: list position
    // 10 becomes class 11, and 7 becomes ID 8.
    planner.onClassSelected(10);  // FOnewm
    EXPECT_EQ(planner.record().classIndex, 11);
    planner.onIdSelected(7);  // ORAN
    EXPECT_EQ(planner.record().idIndex, 8);
    // Each choice appends one line naming the class and ID as they stand after it, so the class
    // line still shows the old ID.
    EXPECT_EQ(planner.record().feedLog,
              gbk("-> HUmar(VIRIDIA)\r\n-> FOnewm(VIRIDIA)\r\n-> FOnewm(ORAN)"));
    // Choosing a class or ID leaves the form alone, but the rules page follows the class group:
    // class 11 is in the third group of four, so the stage-2 target becomes Vritra.
    EXPECT_EQ(planner.record().formIndex, 1);
    EXPECT_EQ(planner.undoCount(), 2);
    EXPECT_EQ(ui.lastModel.rulesPage, gbk("[第二阶段]\r\n(Lv10以上)\r\n\r\n=> Vritra ②(女神)"));

    // Undo brings back the ID and cuts the log back. It also pushes the restored class, ID and
    // check box to the UI once, so the lists show the restored record.
    planner.onUndoClicked();
    EXPECT_EQ(planner.record().idIndex, 1);
    EXPECT_EQ(planner.record().feedLog, gbk("-> HUmar(VIRIDIA)\r\n-> FOnewm(VIRIDIA)"));
    ASSERT_EQ(ui.choices.size(), 1u);
    EXPECT_EQ(ui.choices[0].classIndex, 11);
    EXPECT_EQ(ui.choices[0].idIndex, 1);
    EXPECT_FALSE(ui.choices[0].storeEveryTime);
}

TEST_F(PlannerTest, CellChoiceIsNoChangeOfTheMag) {
    // The cell choice lives outside the record: it counts no edit, makes no undo step and asks for
    // no refresh.
    planner.onCellSelected(5);
    EXPECT_EQ(planner.selectedCell(), 5);
    EXPECT_EQ(planner.editedSinceLoad(), 0);
    EXPECT_EQ(planner.undoCount(), 0);
    EXPECT_EQ(ui.refreshCount, 1);
    EXPECT_RECORD_EQ(startRecord(), planner.record());
}

TEST_F(PlannerTest, StoreEveryTimeOnAndOffAreTwoStepsThatKeepTheProgress) {
    // One feeding first, so the toggles below have progress values they could disturb.
    planner.onFeedClicked(4, "1");  // MIND progress 40, DEX 5, DEF 5
    const MagRecord fed = planner.record();
    // Turning store-every-time on sets the surcharge to 2 and turning it off sets it back to 0;
    // each toggle logs one line and is its own undo step.
    planner.onStoreEveryTimeClicked(true);
    EXPECT_TRUE(planner.record().storeEveryTime);
    EXPECT_EQ(planner.record().storeSurcharge, 2);
    planner.onStoreEveryTimeClicked(false);
    EXPECT_FALSE(planner.record().storeEveryTime);
    EXPECT_EQ(planner.record().storeSurcharge, 0);
    EXPECT_EQ(planner.record().feedLog,
              fed.feedLog + gbk("\r\n-> 每回存仓(On)\r\n-> 每回存仓(Off)"));
    // Neither toggle changes the progress made by the feeding.
    EXPECT_EQ(planner.record().dexProgress, fed.dexProgress);
    EXPECT_EQ(planner.record().defProgress, fed.defProgress);
    EXPECT_EQ(planner.undoCount(), 3);

    // Each undo also pushes the check box state, so the box on screen matches the restored record.
    planner.onUndoClicked();
    EXPECT_TRUE(planner.record().storeEveryTime);
    EXPECT_TRUE(ui.choices.back().storeEveryTime);
    planner.onUndoClicked();
    EXPECT_RECORD_EQ(fed, planner.record());
    EXPECT_FALSE(ui.choices.back().storeEveryTime);
}

TEST_F(PlannerTest, StoreRoundsEveryProgressDownToEven) {
    // fedMag is a fixture record with feedings since its last store, so the store button starts
    // enabled.
    const MagRecord mag = fedMag();
    load(mag);
    EXPECT_TRUE(ui.lastModel.storeEnabled);

    // Storing takes every progress value down to an even number, clears the last fed item and adds
    // time. After that the store button stays disabled until something is fed again.
    planner.onStoreClicked();
    const MagRecord& stored = planner.record();
    EXPECT_EQ(stored.defProgress, 98);
    EXPECT_EQ(stored.powProgress, 98);
    EXPECT_EQ(stored.dexProgress, 0);
    EXPECT_EQ(stored.mindProgress, 0);
    EXPECT_EQ(stored.lastFedItem, 0);
    EXPECT_EQ(stored.timeUnits, 12);  // 2 minutes 20 seconds more
    EXPECT_EQ(stored.level, 40);
    EXPECT_EQ(stored.feedLog, mag.feedLog + gbk("\r\n-> 存仓"));
    EXPECT_FALSE(ui.lastModel.storeEnabled);

    // Undo gives back the whole record from before the store, the odd progress values included,
    // and the store button comes back with it.
    planner.onUndoClicked();
    EXPECT_RECORD_EQ(mag, planner.record());
    EXPECT_TRUE(ui.lastModel.storeEnabled);
}

// Each step, then whether the store and undo buttons are enabled.
TEST_F(PlannerTest, StoreAndUndoButtonsFollowTheirRules) {
    // One step of the table: a name for the trace, a handler call, and the button states expected
    // in the model refreshed after it.
    struct Step {
        const char* name;
        // A plain function pointer is enough because lambdas that capture nothing convert to one.
        void (*act)(Planner&, RecordingUi&);
        bool storeEnabled;
        bool undoEnabled;
    };
    // The rows show the store rule: enabled only after a feeding made while store-every-time is
    // off, with no store or reset since. Undo is enabled whenever an undo step exists. Turning
    // store-every-time off makes the earlier feeding count again.
    const Step steps[] = {
        {"feed", [](Planner& p, RecordingUi&) { p.onFeedClicked(1, "1"); }, true, true},
        {"store", [](Planner& p, RecordingUi&) { p.onStoreClicked(); }, false, true},
        {"undo the store", [](Planner& p, RecordingUi&) { p.onUndoClicked(); }, true, true},
        {"undo the feed", [](Planner& p, RecordingUi&) { p.onUndoClicked(); }, false, false},
        {"feed again", [](Planner& p, RecordingUi&) { p.onFeedClicked(2, "1"); }, true, true},
        {"every on", [](Planner& p, RecordingUi&) { p.onStoreEveryTimeClicked(true); }, false,
         true},
        {"feed with every on", [](Planner& p, RecordingUi&) { p.onFeedClicked(2, "1"); }, false,
         true},
        {"every off", [](Planner& p, RecordingUi&) { p.onStoreEveryTimeClicked(false); }, true,
         true},
        {"reset", [](Planner& p, RecordingUi&) { p.onResetMenu(); }, false, false},
        {"class", [](Planner& p, RecordingUi&) { p.onClassSelected(2); }, false, true},
        // Nothing changed: the class choice can still be undone.
        {"open cancelled", [](Planner& p, RecordingUi&) { p.onOpenMenu(); }, false, true},
    };
    // The steps run on one planner in order, so each row's expectation depends on every row before
    // it.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act(planner, ui);
        EXPECT_EQ(ui.lastModel.storeEnabled, step.storeEnabled);
        EXPECT_EQ(ui.lastModel.undoEnabled, step.undoEnabled);
    }
}

TEST_F(PlannerTest, UndoRingKeepsTheHundredNewestOf101Changes) {
    // before[i] is saved just before change i, so the change can later be undone and compared
    // against it.
    std::vector<MagRecord> before;  // before[i]: the record before change i
    for (int i = 0; i < 101; ++i) {
        before.push_back(planner.record());
        // i % 12 keeps the choice inside the twelve-entry class list while every click is still a
        // change.
        planner.onClassSelected(i % 12);
        // The top runs 1 to 100, so change 100 (i = 99) lands in slot 100, and change 101 (i =
        // 100) wraps to slot 1 and overwrites the oldest snapshot. The count stays at 100.
        EXPECT_EQ(planner.undoTop(), i % 100 + 1);
        EXPECT_EQ(planner.undoCount(), std::min(i + 1, 100));
    }
    EXPECT_EQ(ui.lastModel.undoCounter, "100/100");
    EXPECT_EQ(planner.undoTop(), 1);  // the 101st push went to slot 1 again

    for (int k = 1; k <= 100; ++k) {
        SCOPED_TRACE(k);
        planner.onUndoClicked();
        // The k-th undo restores the record from before change 101 - k: the first undo gives
        // before[100], the last gives before[1].
        EXPECT_RECORD_EQ(before[static_cast<std::size_t>(101 - k)], planner.record());
        EXPECT_EQ(planner.undoCount(), 100 - k);
        EXPECT_EQ(planner.undoTop(), 101 - k);  // slot 1 first, then 100, 99, ...
    }
    // The state before the first change is lost: the record is the one after it.
    EXPECT_EQ(planner.record().feedLog, gbk("-> HUmar(VIRIDIA)\r\n-> HUmar(VIRIDIA)"));
    EXPECT_FALSE(ui.lastModel.undoEnabled);
    EXPECT_EQ(ui.lastModel.undoCounter, "0/100");

    // With the count at 0, a further undo must not refresh or change anything.
    const int refreshes = ui.refreshCount;
    planner.onUndoClicked();  // a disabled button runs nothing
    EXPECT_EQ(ui.refreshCount, refreshes);
    EXPECT_RECORD_EQ(before[1], planner.record());
}

TEST_F(PlannerTest, NewChangeAfterUndosMakesTheUndoneStepsUnreachable) {
    std::vector<MagRecord> before;
    // Three one-item feedings of items 1, 2 and 3, each one undo step.
    for (int i = 1; i <= 3; ++i) {
        before.push_back(planner.record());
        planner.onFeedClicked(i, "1");
    }
    // Two undos leave one step, in slot 1, and the record from after the first feeding.
    planner.onUndoClicked();
    planner.onUndoClicked();
    EXPECT_EQ(planner.undoTop(), 1);
    const MagRecord beforeNewChange = planner.record();
    EXPECT_EQ(beforeNewChange, before[1]);
    // A new change after undos goes into the slot after the top, so the count is 2, not 4, and the
    // two undone feedings can no longer be reached.
    planner.onIdSelected(4);
    EXPECT_EQ(planner.undoCount(), 2);
    EXPECT_EQ(planner.undoTop(), 2);
    planner.onUndoClicked();
    EXPECT_RECORD_EQ(beforeNewChange, planner.record());
    // The second undo empties the history, and the top wraps to slot 100 as in the single-undo
    // case.
    planner.onUndoClicked();
    EXPECT_RECORD_EQ(before[0], planner.record());
    EXPECT_EQ(planner.undoCount(), 0);
    EXPECT_EQ(planner.undoTop(), 100);
}

TEST_F(PlannerTest, OneUndoAfterOneChangeLeavesTheTopAtTheLastSlot) {
    planner.onFeedClicked(1, "1");
    planner.onUndoClicked();
    EXPECT_RECORD_EQ(startRecord(), planner.record());
    EXPECT_EQ(planner.undoCount(), 0);
    EXPECT_EQ(planner.undoTop(), 100);  // 1 - 1 is below 1, so the top wraps to the last slot
    // Undo does not lower the edit counter: the plan was still edited since it was loaded.
    EXPECT_EQ(planner.editedSinceLoad(), 1);
    EXPECT_FALSE(ui.lastModel.undoEnabled);
}

TEST_F(PlannerTest, UndoWithoutAnySnapshotDoesNothing) {
    planner.onUndoClicked();
    // Before any change the top is still 0, not the wrapped 100, since nothing was ever pushed.
    EXPECT_EQ(planner.undoTop(), 0);
    EXPECT_EQ(ui.refreshCount, 1);
    EXPECT_TRUE(ui.choices.empty());
    EXPECT_RECORD_EQ(startRecord(), planner.record());
}

TEST_F(PlannerTest, ResetGivesBackTheStartState) {
    // Reset must clear every kind of change: feedings, a class, the check box, a cell and its use,
    // and a save.
    planner.onFeedClicked(11, "60");
    planner.onClassSelected(4);
    planner.onStoreEveryTimeClicked(true);
    planner.onCellSelected(13);
    planner.useMagCell();
    ui.saveAnswers.push_back("kept.mag");
    planner.onSaveMenu();
    // Asserted so that reset has something to undo and the test cannot pass by doing nothing.
    ASSERT_NE(planner.record(), startRecord());
    const std::uint64_t epoch = ui.lastModel.logEpoch;

    planner.onResetMenu();
    EXPECT_RECORD_EQ(startRecord(), planner.record());
    EXPECT_EQ(planner.editedSinceLoad(), 0);
    EXPECT_EQ(planner.undoCount(), 0);
    EXPECT_EQ(planner.undoTop(), 0);
    EXPECT_EQ(planner.selectedCell(), 0);
    EXPECT_EQ(planner.windowTitle(), "Kelvane Mag Ver 4.6");
    // Reset clears the input boxes once through the UI and pushes the default choices, class 1, ID
    // 1 and the box off. It also starts a new log epoch, because the log was replaced as a whole.
    EXPECT_EQ(ui.resetInputsCount, 1);
    ASSERT_FALSE(ui.choices.empty());
    EXPECT_EQ(ui.choices.back().classIndex, 1);
    EXPECT_EQ(ui.choices.back().idIndex, 1);
    EXPECT_FALSE(ui.choices.back().storeEveryTime);
    EXPECT_GT(ui.lastModel.logEpoch, epoch);
    EXPECT_EQ(ui.lastModel.undoCounter, "0/100");
    EXPECT_FALSE(ui.lastModel.undoEnabled);
    EXPECT_FALSE(ui.lastModel.storeEnabled);
    EXPECT_EQ(ui.lastModel.formName, "Mag");
    EXPECT_FALSE(ui.lastModel.formNameRed);
    EXPECT_EQ(ui.lastLog + ui.lastModel.logSummary,
              gbk("-> HUmar(VIRIDIA)\r\n------------------------\r\n0 小时 0 分 0 秒\r\n0 美塞塔"));

    // With the cell choice back on its prompt, the use button asks for a cell.
    planner.useMagCell();
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_EQ(ui.messages.back().text, gbk("请选择玛古细胞　　"));
}

TEST_F(PlannerTest, MagCellUseIsOneUndoStepWhateverItsOutcome) {
    // A cell, the message its use should show (empty for none) and the form it should leave.
    struct Case {
        const char* name;
        int cell;
        const char* message;  // UTF-8, empty for none
        std::int32_t formIndex;
    };
    // Cell 0 is the prompt, cell 1 needs a normal mag of level 100 or more and is refused at level
    // 5, cell 28 does nothing and shows nothing, and cell 13 turns the form Mag into form 61.
    const Case cases[] = {
        {"prompt", 0, "请选择玛古细胞　　", 1},
        {"refused", 1, "无法使用　　\r\n\r\n使用条件: 普通玛古, LV ≥ 100　　", 1},
        {"out of range", 28, "", 1},
        {"applied", 13, "", 61},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset and a cleared message list make each case start from the start record with no old
        // messages.
        planner.onResetMenu();
        ui.messages.clear();
        const int refreshes = ui.refreshCount;
        planner.onCellSelected(c.cell);
        planner.useMagCell();
        // Whatever the outcome, one use is one edit, one undo step and one refresh, so undo always
        // has a step to take back.
        EXPECT_EQ(planner.editedSinceLoad(), 1);
        EXPECT_EQ(planner.undoCount(), 1);
        EXPECT_EQ(ui.refreshCount, refreshes + 1);
        if (c.message[0] == '\0') {
            EXPECT_TRUE(ui.messages.empty());
        } else {
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0].text, gbk(c.message));
            EXPECT_EQ(ui.messages[0].title, "");  // no title
        }
        EXPECT_EQ(planner.record().formIndex, c.formIndex);
        // Only the applied case changes the form, and the other cases must leave the record whole.
        if (c.formIndex == 1) {
            EXPECT_RECORD_EQ(startRecord(), planner.record());
        }
        planner.onUndoClicked();
        EXPECT_RECORD_EQ(startRecord(), planner.record());
        // Undo restores the record but not the cell choice, which stays as the user set it.
        EXPECT_EQ(planner.selectedCell(), c.cell);  // not part of the record
    }
}

TEST_F(PlannerTest, AppliedMagCellLogsTwoLinesAndShowsTheNameInRed) {
    // Form 61 is special, so the form name turns red and the rules page shows the notice instead
    // of the evolution rules.
    planner.onCellSelected(13);  // MARK3 配件 on the form Mag
    planner.useMagCell();
    const MagRecord& mag = planner.record();
    EXPECT_EQ(mag.formIndex, 61);
    EXPECT_EQ(mag.feedTableIndex, 8);
    EXPECT_TRUE(mag.isSpecial);
    EXPECT_EQ(mag.evolutionPhase, 3);
    // Two lines: the use of the cell, then the form it leads to with its feeding table number.
    EXPECT_EQ(mag.feedLog, gbk("-> HUmar(VIRIDIA)\r\n-> MARK3 配件\r\n=> MARK3 ⑧"));
    EXPECT_EQ(ui.lastModel.formName, "MARK3");
    EXPECT_TRUE(ui.lastModel.formNameRed);
    EXPECT_EQ(ui.lastModel.feedTablePicture, 8);
    EXPECT_EQ(ui.lastModel.rulesPage, gbk("[特殊玛古]\r\n(无法使用普通进化规则)"));

    // Undo goes back to the normal form Mag, so the red name goes away.
    planner.onUndoClicked();
    EXPECT_FALSE(ui.lastModel.formNameRed);
}

TEST_F(PlannerTest, OpenReplacesTheRecordAndShowsItsChoices) {
    // The cell chosen before Open must survive it, since it is not part of the record.
    planner.onCellSelected(4);
    MagRecord mag = magWithStats(30, 40, 20, 10);
    mag.classIndex = 5;
    mag.idIndex = 3;
    mag.storeEveryTime = true;
    mag.storeSurcharge = 2;
    // A second log line makes the opened log differ from the start log.
    mag.feedLog += gbk("\r\n-> RAmar(SKYLY)");
    const std::uint64_t epoch = ui.lastModel.logEpoch;
    load(mag);
    // Open reads with the same byte cap that Save writes with, so any saved plan can be read back.
    EXPECT_EQ(files.lastMaxBytes, kMaxMagFileBytes);
    EXPECT_EQ(files.readPaths.back(), "loaded.mag");
    // One push of the choices, so the class and ID lists and the check box show the opened record.
    ASSERT_EQ(ui.choices.size(), 1u);
    EXPECT_EQ(ui.choices[0].classIndex, 5);
    EXPECT_EQ(ui.choices[0].idIndex, 3);
    EXPECT_TRUE(ui.choices[0].storeEveryTime);
    EXPECT_EQ(planner.selectedCell(), 4);
    EXPECT_TRUE(ui.messages.empty());
    // A new epoch tells the view that the log was replaced as a whole, not extended.
    EXPECT_GT(ui.lastModel.logEpoch, epoch);
    // A freshly opened plan has no feeding since it was read, so store starts disabled.
    EXPECT_FALSE(ui.lastModel.storeEnabled);
}

// Everything an Open may change, to tell whether a cancelled or refused one changed any of it.
struct PlannerMarks {
    // Snapshot of everything Open could change, taken just before a refused or cancelled Open and
    // compared just after it.
    MagRecord record;
    std::int32_t editedSinceLoad;
    std::int32_t undoCount;
    std::int32_t undoTop;
    std::size_t choicesShown;
    int refreshCount;
};

PlannerMarks marksOf(const Planner& planner, const RecordingUi& ui) {
    return {planner.record(),  planner.editedSinceLoad(), planner.undoCount(),
            planner.undoTop(), ui.choices.size(),         ui.refreshCount};
}

void expectUnchanged(const PlannerMarks& before, const Planner& planner, const RecordingUi& ui) {
    // A refused Open must not touch the record, the counters or the UI. Any push of the choices or
    // any refresh would be a sign that it did.
    EXPECT_RECORD_EQ(before.record, planner.record());
    EXPECT_EQ(planner.editedSinceLoad(), before.editedSinceLoad);
    EXPECT_EQ(planner.undoCount(), before.undoCount);
    EXPECT_EQ(planner.undoTop(), before.undoTop);
    EXPECT_EQ(ui.choices.size(), before.choicesShown) << "the lists or the check box were set";
    EXPECT_EQ(ui.refreshCount, before.refreshCount);
}

TEST_F(PlannerTest, RefusedOrUnreadableFileLeavesThePlanAndItsHistory) {
    // Form 76 is one past the highest form number, 75, so an otherwise valid file carrying it is
    // refused.
    MagRecord badForm = startRecord();
    badForm.formIndex = 76;
    const std::string valid = encodeMagFile(startRecord());
    // Files broken in each way the decoder checks: no bytes, one byte missing, one byte too many,
    // and a valid shape with a bad form. The last refusal names a path the fake disk does not
    // hold.
    files.files["empty.mag"] = "";
    files.files["short.mag"] = valid.substr(0, valid.size() - 1);
    files.files["long.mag"] = valid + "x";
    files.files["form76.mag"] = encodeMagFile(badForm);
    const struct {
        const char* file;
        const char* reason;
    } refusals[] = {
        {"empty.mag", "文件为空"},
        {"short.mag", "文件不完整"},
        {"long.mag", "方案之后还有多余的数据"},
        {"form76.mag", "形态编号 76 不在 1..75 之内"},
        {"missing.mag", "no such file"},  // the fake disk's reason
    };
    // The ID choice becomes the oldest undo step, so the end of the test can check that it
    // survived every refusal.
    planner.onIdSelected(3);
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.file);
        // A feeding before each attempt makes sure history is present and growing when the refusal
        // comes; five attempts leave five feedings on top of the ID step.
        planner.onFeedClicked(1, "20");
        const PlannerMarks before = marksOf(planner, ui);
        ui.messages.clear();
        ui.openAnswers.push_back(refusal.file);
        planner.onOpenMenu();

        expectUnchanged(before, planner, ui);
        ASSERT_EQ(ui.messages.size(), 1u);
        // The message states the reason given by the decoder or the disk, then says that the
        // current plan is unchanged.
        EXPECT_EQ(ui.messages[0].text, gbk("无法打开文件　　\r\n\r\n") + gbk(refusal.reason) +
                                           gbk("\r\n当前方案没有改变。"));
        EXPECT_EQ(files.readPaths.back(), refusal.file);
        // The refusal keeps the undo history, so undo stays enabled.
        EXPECT_TRUE(ui.lastModel.undoEnabled);
    }
    // Every step before the refusals can still be undone, the ID choice last.
    for (int feeds = 0; feeds < 5; ++feeds) {
        planner.onUndoClicked();
    }
    EXPECT_EQ(planner.undoCount(), 1);
    planner.onUndoClicked();
    EXPECT_RECORD_EQ(startRecord(), planner.record());
    EXPECT_EQ(planner.undoCount(), 0);
}

TEST_F(PlannerTest, CancelledOpenLeavesEverythingAsItWas) {
    // Class 4 and ID 2 are list positions, stored as class 5 and ID 3.
    planner.onClassSelected(4);
    planner.onIdSelected(2);
    ui.saveAnswers.push_back("a.mag");
    planner.onSaveMenu();
    const PlannerMarks before = marksOf(planner, ui);
    planner.onOpenMenu();  // no answer queued: cancelled
    expectUnchanged(before, planner, ui);
    // Cancelling comes before any read, so the fake disk sees no path at all.
    EXPECT_TRUE(files.readPaths.empty());
    EXPECT_TRUE(ui.messages.empty());
    // A save does not bring the edit counter back to 0.
    EXPECT_EQ(planner.editedSinceLoad(), 1);
    EXPECT_EQ(planner.undoCount(), 2);
    EXPECT_EQ(ui.lastModel.undoCounter, "2/100");

    // Undo takes back only the ID choice, so the class stays 5.
    planner.onUndoClicked();
    EXPECT_EQ(planner.record().idIndex, 1);
    EXPECT_EQ(planner.record().classIndex, 5);
}

// Only a plan read starts a new history; the one after it counts from there.
TEST_F(PlannerTest, OpenedPlanStartsANewHistory) {
    // Changes made before the Open, which should not survive in the new history.
    planner.onFeedClicked(1, "14");
    planner.onClassSelected(4);
    MagRecord saved = magWithStats(10, 10, 10, 10);
    load(saved);
    // Reading a plan clears the edit counter and the undo ring, the top included, and pushes the
    // opened record's choices.
    EXPECT_EQ(planner.editedSinceLoad(), 0);
    EXPECT_EQ(planner.undoCount(), 0);
    EXPECT_EQ(planner.undoTop(), 0);
    EXPECT_EQ(ui.lastModel.undoCounter, "0/100");
    EXPECT_FALSE(ui.lastModel.undoEnabled);
    ASSERT_FALSE(ui.choices.empty());
    EXPECT_EQ(ui.choices.back().classIndex, saved.classIndex);

    // A feeding after the load is the only step left, and the cancelled Open between does not
    // remove it.
    planner.onFeedClicked(2, "1");
    planner.onOpenMenu();  // cancelled
    planner.onUndoClicked();
    EXPECT_RECORD_EQ(saved, planner.record());
    // Nothing older than the plan read can be undone, so a second undo leaves the record as it is.
    planner.onUndoClicked();  // nothing older than the plan read
    EXPECT_RECORD_EQ(saved, planner.record());
}

TEST_F(PlannerTest, SaveProposesFormAndLevelAndWritesTheWholeRecord) {
    // A save must not refresh, so the count is taken here and checked after the writes.
    const int refreshes = ui.refreshCount;
    planner.onSaveMenu();  // cancelled
    // The proposed file name is the form name, an underscore, "Lv" and the level.
    EXPECT_EQ(ui.proposedNames, std::vector<std::string>{"Mag_Lv5"});
    EXPECT_EQ(files.writes, 0);

    ui.saveAnswers.push_back("plan.mag");
    planner.onSaveMenu();
    EXPECT_EQ(files.writes, 1);
    // The file holds exactly the encoding of the record, so Open can read it back as is.
    EXPECT_EQ(files.files["plan.mag"], encodeMagFile(startRecord()));
    EXPECT_EQ(files.lastWriteMaxBytes, kMaxMagFileBytes);  // what Open takes back
    EXPECT_RECORD_EQ(startRecord(), planner.record());
    EXPECT_EQ(planner.editedSinceLoad(), 0);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(ui.refreshCount, refreshes);

    // A special form at level 120 checks that a form name containing a space is kept in the
    // proposed name.
    MagRecord opa = magWithStats(30, 30, 30, 30);
    opa.formIndex = 51;
    opa.feedTableIndex = 8;
    opa.isSpecial = true;
    opa.evolutionPhase = 3;
    load(opa);
    planner.onSaveMenu();
    EXPECT_EQ(ui.proposedNames.back(), "OPA OPA_Lv120");
}

// A failed save speaks of the file, which may be at risk, not of the plan on screen, which is not.
TEST_F(PlannerTest, FailedSaveSaysWhatBecameOfTheFile) {
    // Each way a failed write can leave the disk, with the last line of the message that describes
    // it.
    const struct {
        FileLeft file;
        const char* lastLine;
    } cases[] = {
        {FileLeft::kOldFileKept, "文件没有写入，原来的文件没有改变。"},
        {FileLeft::kNothingMade, "文件没有写入，也没有创建新文件。"},
        {FileLeft::kMayBeDamaged, "写入文件时出错，原来的文件可能已经损坏。"},
    };
    planner.onFeedClicked(1, "5");
    const MagRecord kept = planner.record();
    // One planner tries all three failures, so each message must come from its own write and not
    // from the one before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lastLine);
        ui.messages.clear();
        files.writeFailure = FileAccess::WriteFailure{gbk("磁盘已满"), c.file};
        ui.saveAnswers.push_back("/full/plan.mag");
        planner.onSaveMenu();
        ASSERT_EQ(ui.messages.size(), 1u);
        // The message is the disk's reason, then the line for how the disk was left, under a
        // heading saying the plan was not saved.
        EXPECT_EQ(ui.messages[0].text, gbk("方案未保存　　\r\n\r\n磁盘已满\r\n") + gbk(c.lastLine));
        EXPECT_EQ(ui.messages[0].title, "");
    }
    // The fake disk records no file on a failed write, and the plan and its undo step stay as they
    // were.
    EXPECT_TRUE(files.files.empty());
    EXPECT_RECORD_EQ(kept, planner.record());
    EXPECT_EQ(planner.undoCount(), 1);
    EXPECT_TRUE(ui.usedFiles.empty()) << "a failed save moves no dialog";
}

// Only a file opened or saved moves the dialogs to its folder: not a cancel, a refusal or a
// failure.
TEST_F(PlannerTest, OnlyASucceededOpenOrSaveMovesTheDialogs) {
    // One readable file and one empty file, so the Open of bad.mag is a refusal and not a missing
    // file.
    files.files["/plans/good.mag"] = encodeMagFile(startRecord());
    files.files["/plans/bad.mag"] = "";
    planner.onOpenMenu();  // cancelled
    planner.onSaveMenu();  // cancelled
    ui.openAnswers.push_back("/plans/bad.mag");
    planner.onOpenMenu();
    ui.openAnswers.push_back("/plans/missing.mag");
    planner.onOpenMenu();
    files.writeFailure = FileAccess::WriteFailure{gbk("没有权限"), FileLeft::kNothingMade};
    ui.saveAnswers.push_back("/shut/plan.mag");
    planner.onSaveMenu();
    // Two cancels, a refused Open, a missing file and a failed write: none of them reports a file
    // as used.
    EXPECT_TRUE(ui.usedFiles.empty());

    files.writeFailure.reset();
    ui.saveAnswers.push_back("/saved/plan.mag");
    planner.onSaveMenu();
    ui.openAnswers.push_back("/plans/good.mag");
    planner.onOpenMenu();
    // Successes are reported in the order they happen, one path each.
    EXPECT_EQ(ui.usedFiles, (std::vector<std::string>{"/saved/plan.mag", "/plans/good.mag"}));
}

TEST_F(PlannerTest, AboutBoxShowsVersionAndCredit) {
    // The about text is the window title, spaces, a blank line and the credit line.
    EXPECT_EQ(planner.aboutText(), gbk("Kelvane Mag Ver 4.6    \r\n\r\nKelvane制作"));
    EXPECT_EQ(creditLine(), gbk("Kelvane制作"));
    planner.onAboutMenu();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, planner.aboutText());
    EXPECT_EQ(ui.messages[0].title, gbk("关于"));
    // The about box neither refreshes nor changes the record.
    EXPECT_EQ(ui.refreshCount, 1);
    EXPECT_RECORD_EQ(startRecord(), planner.record());
}

TEST_F(PlannerTest, LogEpochChangesOnlyWhenTheLogIsReplacedAsAWhole) {
    const std::uint64_t start = ui.lastModel.logEpoch;
    // Feeding, choosing a class and storing all extend the log, so the epoch stays the same.
    planner.onFeedClicked(1, "20");
    planner.onClassSelected(3);
    planner.onStoreClicked();
    EXPECT_EQ(ui.lastModel.logEpoch, start);
    // Undo cuts the log back to an earlier length of itself, within the same epoch.
    const std::string beforeUndo = planner.record().feedLog;
    planner.onUndoClicked();
    planner.onUndoClicked();
    EXPECT_EQ(ui.lastModel.logEpoch, start);
    const std::string& undone = planner.record().feedLog;
    EXPECT_LT(undone.size(), beforeUndo.size());
    // compare(0, n, undone) == 0 checks that the undone log is a prefix of the longer one, so a
    // view can cut it back instead of rebuilding it.
    EXPECT_EQ(beforeUndo.compare(0, undone.size(), undone), 0);
    // Reset replaces the log as a whole, which needs a new epoch.
    planner.onResetMenu();
    EXPECT_GT(ui.lastModel.logEpoch, start);
}

}  // namespace
}  // namespace kelvane
