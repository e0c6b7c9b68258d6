// The real main window on the platform the program runs on (offscreen here): a count-100 click
// with its refreshes and repaint, and start-up beside a bare window.

#include "bench/window_benchmarks.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSize>
#include <QString>
#include <QTest>
#include <map>
#include <memory>
#include <optional>

#include "bench/paint_counter.h"
#include "bench/pending_events.h"
#include "bench/plans.h"
#include "bench/startup.h"
#include "files/disk_file_access.h"
#include "planner/planner.h"
#include "tests/support/recording_dialogs.h"
#include "window/find_control.h"
#include "window/main_window.h"

namespace kelvane::bench {
namespace {

// A shown main window holding a plan of some size, with 100 in the count box of row 1.
struct WindowPlan {
    PaintCounter logPaints;  // declared first: it outlives the window it watches
    test::RecordingDialogs dialogs;
    DiskFileAccess files;
    std::unique_ptr<MainWindow> window;
    QAbstractButton* feedButton = nullptr;
    QAbstractButton* undoButton = nullptr;
    QPlainTextEdit* logBox = nullptr;
};

std::map<int, std::unique_ptr<WindowPlan>>& windowPlans() {
    static std::map<int, std::unique_ptr<WindowPlan>> plans;
    return plans;
}

// Built once per size, through the window's planner so that every step is shown as it happens.
WindowPlan& windowPlan(int lines) {
    std::unique_ptr<WindowPlan>& plan = windowPlans()[lines];
    if (plan) {
        return *plan;
    }
    plan = std::make_unique<WindowPlan>();
    plan->window = std::make_unique<MainWindow>(plan->files, plan->dialogs);
    plan->window->show();
    processPendingEvents();
    buildPlan(plan->window->planner(), lines, [&](const std::string& path) {
        plan->dialogs.answers.push_back(QString::fromStdString(path));
    });
    findControl<QLineEdit>(*plan->window, countBoxName(1))
        .setText(QString::fromLatin1(kClickCount));
    plan->feedButton = &findControl<QAbstractButton>(*plan->window, feedButtonName(1));
    plan->undoButton = &findControl<QAbstractButton>(*plan->window, kUndoButton);
    plan->logBox = &findControl<QPlainTextEdit>(*plan->window, kLogBox);
    plan->logBox->viewport()->installEventFilter(&plan->logPaints);
    processPendingEvents();
    return *plan;
}

// A user's click of 100 on row 1: the handler with its 100 applied refreshes, then the repaint.
// The undo after each click (not timed) takes the plan back to its size.
void BM_FeedClickWindow(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    WindowPlan& plan = windowPlan(lines);
    long long paints = 0;
    for (auto _ : state) {
        const long long before = plan.logPaints.paints;
        QTest::mouseClick(plan.feedButton, Qt::LeftButton);
        processPendingEvents();
        state.PauseTiming();
        paints += plan.logPaints.paints - before;
        QTest::mouseClick(plan.undoButton, Qt::LeftButton);
        processPendingEvents();
        state.ResumeTiming();
    }
    if (logLineCount(plan.window->planner().record().feedLog) != lines) {
        state.SkipWithError("the undo did not take the plan back to its size");
    }
    state.counters["log_paints_per_click"] =
        static_cast<double>(paints) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FeedClickWindow)
    ->Arg(kSmallPlan)
    ->Arg(kMediumPlan)
    ->Arg(kLargePlan)
    ->Arg(kVeryLargePlan)
    ->Arg(kHugePlan)
    ->Unit(benchmark::kMillisecond);

// The outer size of the main window, taken once from a shown one.
QSize mainWindowSize() {
    static const QSize size = [] {
        test::RecordingDialogs dialogs;
        DiskFileAccess files;
        MainWindow window(files, dialogs);
        window.show();
        processPendingEvents();
        return window.size();
    }();
    return size;
}

// Start-up from a new QApplication to the window shown after its first refresh and painted, in a
// new process each time (startup.h). The time is the child's own reading, so the start of the
// process itself, the same for both windows, is left out.
void measureStartup(benchmark::State& state, StartupWindow window) {
    const QSize size = mainWindowSize();
    long long paints = 0;
    for (auto _ : state) {
        const std::optional<StartupRun> run = runStartupChild(window, size);
        if (!run) {
            state.SkipWithError("the start-up child failed");
            return;
        }
        state.SetIterationTime(run->seconds);
        paints += run->paints;
    }
    state.counters["window_paints"] =
        static_cast<double>(paints) / static_cast<double>(state.iterations());
}

void BM_StartupWindow(benchmark::State& state) {
    measureStartup(state, StartupWindow::kMain);
}
BENCHMARK(BM_StartupWindow)->UseManualTime()->Unit(benchmark::kMillisecond);

// The floor for start-up: a window of the same size that shows one line of text in the design
// font, so it loads the fonts that any window with text needs.
void BM_StartupTextWindow(benchmark::State& state) {
    measureStartup(state, StartupWindow::kText);
}
BENCHMARK(BM_StartupTextWindow)->UseManualTime()->Unit(benchmark::kMillisecond);

// For information: an empty main window of the same size on the same platform, which loads no
// font at all.
void BM_StartupBareWindow(benchmark::State& state) {
    measureStartup(state, StartupWindow::kBare);
}
BENCHMARK(BM_StartupBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

void releaseWindowPlans() {
    windowPlans().clear();
}

}  // namespace kelvane::bench
