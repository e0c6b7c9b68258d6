#include "window/application_start.h"

#include <QApplication>
#include <QByteArray>
#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace kelvane {
namespace {

constexpr int kNoDisplayStatus = 1;

// A message of the toolkit's start, held until the start succeeds.
struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};

// The start's state, for the message handler, which is a plain function.
struct Start {
    QtMessageHandler passOn = nullptr;
    std::vector<HeldMessage> held;
    std::string program;
};
Start start;

// What the environment named as the display, for the message: the platform when it names one of
// its own, else the X display.
std::string displayNamed() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && platform != "xcb") {
        return "QT_QPA_PLATFORM=" + platform.toStdString();
    }
    const QByteArray display = qgetenv("DISPLAY");
    return display.isEmpty() ? std::string() : "DISPLAY=" + display.toStdString();
}

[[noreturn]] void explainNoDisplay() {
    const std::string named = displayNamed();
    const std::string example = "DISPLAY=:0 " + start.program;
    const std::string chinese =
        "kelvane-mag：找不到可以打开窗口的显示器（" +
        (named.empty() ? std::string("没有设置 DISPLAY") : named) +
        "）。请在图形桌面中启动，或先把 DISPLAY 设为正在运行的 X 服务器，例如：" + example;
    const std::string english = "kelvane-mag: no display to open the window on (" +
                                (named.empty() ? std::string("DISPLAY is not set") : named) +
                                "). Start it on a graphical desktop, or set DISPLAY to a running X "
                                "server first, e.g.: " +
                                example;
    std::fprintf(stderr, "%s\n%s\n", chinese.c_str(), english.c_str());
    std::fflush(stderr);
    // The toolkit is half started: nothing of it is torn down.
    std::_Exit(kNoDisplayStatus);
}

// The toolkit ends its start with a fatal message when no platform can open a window, and would
// abort after it.
void duringStart(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        explainNoDisplay();
    }
    start.held.push_back(
        {type, context.category != nullptr ? std::string(context.category) : std::string(), text});
}

}  // namespace

std::unique_ptr<QApplication> startApplication(int& argc, char** argv) {
    start.program = argc > 0 && argv[0] != nullptr && *argv[0] != '\0' ? argv[0] : "kelvane-mag";
    start.passOn = qInstallMessageHandler(duringStart);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(start.passOn);
    for (const HeldMessage& message : start.held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
        start.passOn(message.type, context, message.text);
    }
    start.held.clear();
    return application;
}

}  // namespace kelvane
