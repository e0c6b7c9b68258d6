// The toolkit-free half on its own: the feeding step, a count-100 click on the planner, one undo
// and Save/Open of a long plan.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "bench/plans.h"
#include "files/disk_file_access.h"
#include "planner/planner.h"
#include "rules/feeding.h"
#include "rules/lists.h"
#include "rules/mag_record.h"
#include "tests/support/planner_fakes.h"

namespace kelvane::bench {
namespace {

// A planner with a plan of some size, behind a window that only counts the display models.
struct PlannerPlan {
    test::ScreenlessUi ui;
    DiskFileAccess files;
    Planner planner{ui, files};
};

std::unique_ptr<PlannerPlan> makePlannerPlan(int lines) {
    auto plan = std::make_unique<PlannerPlan>();
    plan->planner.onMainWindowCreated();
    buildPlan(plan->planner, lines,
              [&](const std::string& path) { plan->ui.openAnswers.push_back(path); });
    return plan;
}

// Each size is built once and shared by the click and undo benchmarks, which leave it as they
// found it.
PlannerPlan& plannerPlan(int lines) {
    static std::map<int, std::unique_ptr<PlannerPlan>> plans;
    std::unique_ptr<PlannerPlan>& plan = plans[lines];
    if (!plan) {
        plan = makePlannerPlan(lines);
    }
    return *plan;
}

// One feeding of the rules alone, on a mag raised from the start state: each benchmark feeding
// takes the next item of the panel, and the mag starts over every kRaiseLength feedings so that the
// feedings are spread over a whole raise (growth, evolutions, the level cap) rather than all at the
// cap.
void BM_Feeding(benchmark::State& state) {
    constexpr int kRaiseLength = 2000;
    const MagRecord start = startRecord();
    MagRecord mag = start;
    int fed = 0;
    const std::function<void()> noRefresh = [] {};
    for (auto _ : state) {
        mag.lastFedItem = fed % kItemCount + 1;
        applyFeedings(mag, 1, noRefresh);
        if (++fed == kRaiseLength) {
            state.PauseTiming();
            mag = start;
            fed = 0;
            state.ResumeTiming();
        }
    }
    benchmark::DoNotOptimize(mag);
}
BENCHMARK(BM_Feeding);

// A click of 100 on the feed button of row 1: the item line, 100 feedings and 100 display models.
// The undo after each click (not timed) takes the plan back to its size.
void BM_FeedClickPlanner(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    PlannerPlan& plan = plannerPlan(lines);
    const int refreshesBefore = plan.ui.refreshCount;
    for (auto _ : state) {
        plan.planner.onFeedClicked(kClickItem, kClickCount);
        state.PauseTiming();
        plan.planner.onUndoClicked();
        state.ResumeTiming();
    }
    if (logLineCount(plan.planner.record().feedLog) != lines) {
        state.SkipWithError("the undo did not take the plan back to its size");
    }
    // 100 refreshes for the click and one for the undo.
    state.counters["refreshes_per_click"] =
        static_cast<double>(plan.ui.refreshCount - refreshesBefore) /
            static_cast<double>(state.iterations()) -
        1.0;
}
BENCHMARK(BM_FeedClickPlanner)
    ->Arg(kSmallPlan)
    ->Arg(kMediumPlan)
    ->Arg(kLargePlan)
    ->Arg(kVeryLargePlan)
    ->Arg(kHugePlan)
    ->Unit(benchmark::kMicrosecond);

// One undo step: the snapshot a change pushes, and the restore (with its refresh) that undo does.
// The change is a mag-cell use with no cell chosen, which pushes its snapshot and changes nothing
// else but a prompt and a refresh.
void BM_Undo(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    PlannerPlan& plan = plannerPlan(lines);
    for (auto _ : state) {
        plan.planner.useMagCell();
        plan.planner.onUndoClicked();
    }
    if (logLineCount(plan.planner.record().feedLog) != lines) {
        state.SkipWithError("push and restore changed the plan");
    }
}
BENCHMARK(BM_Undo)
    ->Arg(kSmallPlan)
    ->Arg(kMediumPlan)
    ->Arg(kLargePlan)
    ->Arg(kHugePlan)
    ->Unit(benchmark::kMicrosecond);

// Save and Open of the longest plan through the planner and the real disk access, in a temporary
// folder. Open gives back the same record; it empties the undo history, which the click and undo
// benchmarks do not need full.
void BM_SaveOpen(benchmark::State& state) {
    PlannerPlan* plan = &plannerPlan(kLargePlan);
    QTemporaryDir folder;
    if (!folder.isValid()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string path = folder.filePath(QStringLiteral("plan.mag")).toStdString();
    const MagRecord before = plan->planner.record();
    const std::size_t messagesBefore = plan->ui.messages.size();
    for (auto _ : state) {
        plan->ui.saveAnswers.push_back(path);
        plan->planner.onSaveMenu();
        plan->ui.openAnswers.push_back(path);
        plan->planner.onOpenMenu();
    }
    if (plan->ui.messages.size() != messagesBefore || !(plan->planner.record() == before)) {
        state.SkipWithError("Save or Open failed");
    }
}
BENCHMARK(BM_SaveOpen)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelvane::bench
