// Open of a plan with a long log in the real main window on the platform the program runs on
// (offscreen here). Built before the planner and window benchmarks (CMakeLists.txt lists this file
// first), whose plans of up to a million lines stay in memory from run to run: Open is timed in a
// process that holds only its own window, as the program does.

#include <benchmark/benchmark.h>

#include <QPlainTextEdit>
#include <QString>
#include <QTemporaryDir>

#include "bench/pending_events.h"
#include "bench/plans.h"
#include "files/disk_file_access.h"
#include "files/mag_file.h"
#include "planner/planner.h"
#include "tests/support/recording_dialogs.h"
#include "window/find_control.h"
#include "window/main_window.h"
#include "window/window_design.h"

namespace kelvane::bench {
namespace {

// Open of a plan whose log of 1 MiB is in lines of range(0) characters, on a shown main window in
// the start state, to the window painted with the caret at the end of the log. One line of 1 MiB
// is set beside the same bytes in short lines: the time goes with the size of the plan, not with
// the length of its lines. The Reset after each Open (not timed) brings the window back to the
// start.
void BM_OpenLogWindow(benchmark::State& state) {
    const int lineLength = static_cast<int>(state.range(0));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("plan.mag"));
    test::RecordingDialogs dialogs;
    DiskFileAccess files;
    const MagRecord plan = longLogRecord(kLongLogBytes, lineLength);
    if (!folder.isValid() ||
        files.writeAtomically(path.toStdString(), encodeMagFile(plan), kMaxMagFileBytes)
            .has_value()) {
        state.SkipWithError("cannot write the plan file");
        return;
    }
    MainWindow window(files, dialogs);
    window.show();
    processPendingEvents();
    const auto& logBox = findControl<QPlainTextEdit>(window, kLogBox);
    for (auto _ : state) {
        dialogs.answers.push_back(path);
        window.planner().onOpenMenu();
        processPendingEvents();
        state.PauseTiming();
        if (window.planner().record().feedLog != plan.feedLog || !logBox.textCursor().atEnd()) {
            state.SkipWithError("the plan was not opened");
            return;
        }
        window.planner().onResetMenu();
        processPendingEvents();
        state.ResumeTiming();
    }
    if (!dialogs.messages.empty()) {
        state.SkipWithError("a message box was shown");
    }
}
BENCHMARK(BM_OpenLogWindow)
    ->Arg(kShortLineLength)
    ->Arg(kLongLogBytes)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelvane::bench
