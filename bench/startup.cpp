#include "bench/startup.h"

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QLabel>
#include <QMainWindow>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>

#include "bench/paint_counter.h"
#include "bench/pending_events.h"
#include "files/disk_file_access.h"
#include "tests/support/recording_dialogs.h"
#include "window/fonts.h"
#include "window/main_window.h"
#include "window/program_start.h"

namespace kelvane::bench {
namespace {

// argv of a child: the flag, then the kind ("main", "bare" or "text"), then for "bare" and "text"
// the width and height of the window.
constexpr const char* kChildFlag = "--startup-child";
constexpr const char* kKindNames[] = {"main", "bare", "text"};
constexpr int kChildTimeoutMs = 60000;
constexpr int kPaintWaitMs = 100;

// A line of text as the window shows its captions: "职业:" in the bold design font.
constexpr const char* kOneLabelText = "职业:";

const char* kindName(StartupWindow kind) {
    return kKindNames[static_cast<int>(kind)];
}

// What the child does between its two clock readings: the steps of the program's own start, up to
// the window on screen with its first paint done.
int playChild(int argc, char** argv, StartupWindow kind, QSize size) {
    using Clock = std::chrono::steady_clock;
    PaintCounter counter;
    const Clock::time_point start = Clock::now();
    QApplication app(argc, argv);
    test::RecordingDialogs dialogs;
    DiskFileAccess files;
    std::unique_ptr<QMainWindow> window;
    std::unique_ptr<QTranslator> toolkitTexts;
    switch (kind) {
        case StartupWindow::kMain:
            // As main.cpp starts the planner.
            toolkitTexts = prepareToolkit();
            window = std::make_unique<MainWindow>(files, dialogs);
            break;
        case StartupWindow::kBare:
            window = std::make_unique<QMainWindow>();
            window->setFixedSize(size);
            break;
        case StartupWindow::kText: {
            installFontSubstitutions();
            window = std::make_unique<QMainWindow>();
            window->setFixedSize(size);
            auto* label = new QLabel(QString::fromUtf8(kOneLabelText), window.get());
            label->setFont(designFont(DesignFont::kSongBold));
            window->setCentralWidget(label);
            break;
        }
    }
    window->installEventFilter(&counter);
    window->show();
    processPendingEvents();
    // On a real display server the window is painted when the server exposes it, which may come
    // after the events at hand; offscreen the first paint is already done here.
    QDeadlineTimer deadline(kChildTimeoutMs);
    while (counter.paints == 0 && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, kPaintWaitMs);
    }
    const Clock::time_point end = Clock::now();
    const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(end - start);
    // The third field, the clock's own reading at the end, lets a launcher that reads the same
    // monotonic clock before starting the program measure from launch (bench/launch_to_paint.py).
    const auto clockReading =
        std::chrono::duration_cast<std::chrono::nanoseconds>(end.time_since_epoch());
    std::printf("%lld %lld %lld\n", static_cast<long long>(nanoseconds.count()), counter.paints,
                static_cast<long long>(clockReading.count()));
    std::fflush(stdout);
    window.reset();
    return 0;
}

}  // namespace

std::optional<StartupRun> runStartupChild(StartupWindow window, QSize size) {
    QStringList arguments{QString::fromLatin1(kChildFlag), QString::fromLatin1(kindName(window))};
    if (window != StartupWindow::kMain) {
        arguments << QString::number(size.width()) << QString::number(size.height());
    }
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    if (!child.waitForFinished(kChildTimeoutMs) || child.exitStatus() != QProcess::NormalExit ||
        child.exitCode() != 0) {
        return std::nullopt;
    }
    const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
    bool nanosecondsRead = false;
    bool paintsRead = false;
    if (fields.size() < 2) {
        return std::nullopt;
    }
    StartupRun run;
    run.seconds = static_cast<double>(fields[0].toLongLong(&nanosecondsRead)) * 1e-9;
    run.paints = fields[1].toLongLong(&paintsRead);
    if (!nanosecondsRead || !paintsRead) {
        return std::nullopt;
    }
    return run;
}

std::optional<int> playStartupChild(int argc, char** argv) {
    if (argc < 3 || std::strcmp(argv[1], kChildFlag) != 0) {
        return std::nullopt;
    }
    for (const StartupWindow kind :
         {StartupWindow::kMain, StartupWindow::kBare, StartupWindow::kText}) {
        if (std::strcmp(argv[2], kindName(kind)) != 0) {
            continue;
        }
        if (kind == StartupWindow::kMain) {
            return playChild(argc, argv, kind, QSize());
        }
        if (argc >= 5) {
            const QSize size(QByteArray(argv[3]).toInt(), QByteArray(argv[4]).toInt());
            return playChild(argc, argv, kind, size);
        }
    }
    std::fprintf(stderr, "unknown start-up child\n");
    return 2;
}

}  // namespace kelvane::bench
