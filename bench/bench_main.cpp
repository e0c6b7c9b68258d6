#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>
#include <optional>

#include "bench/startup.h"
#include "bench/window_benchmarks.h"
#include "tests/support/headless_qt.h"
#include "window/fonts.h"

namespace {

// Two notes of the headless platform that say nothing about the program and, repeated by every
// window and every start-up child, would bury the table: the offscreen platform has no size hints
// to pass on, and a headless session has no runtime folder.
QtMessageHandler defaultHandler = nullptr;

void dropPlatformNoise(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message == QStringLiteral("This plugin does not support propagateSizeHints()") ||
        message.startsWith(QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR not set"))) {
        return;
    }
    defaultHandler(type, context, message);
}

}  // namespace

// One QApplication for every benchmark, on the offscreen platform unless another is asked for, with
// the fonts mapped as the program maps them.
int main(int argc, char** argv) {
    kelvane::test::useOffscreenPlatformUnlessAsked();
    defaultHandler = qInstallMessageHandler(&dropPlatformNoise);
    if (const std::optional<int> exitCode = kelvane::bench::playStartupChild(argc, argv)) {
        return *exitCode;
    }
    benchmark::Initialize(&argc, argv);
    QApplication app(argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    kelvane::installFontSubstitutions();
    benchmark::RunSpecifiedBenchmarks();
    kelvane::bench::releaseWindowPlans();
    benchmark::Shutdown();
    return 0;
}
