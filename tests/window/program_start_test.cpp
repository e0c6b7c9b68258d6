// The program as a user starts it: here, where no display can show its window.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include "tests/support/qt_text.h"

namespace kelvane {
namespace {

using test::u;

TEST(ProgramStartTest, WithoutADisplaySaysSoInOneLineAndEndsWithStatusOne) {
    const struct {
        const char* name;
        const char* display;  // nothing: not set
        const char* named;
    } cases[] = {
        {"no display set", nullptr, "（没有设置 DISPLAY）"},
        {"a display that nothing answers", ":57", "（DISPLAY=:57）"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.display != nullptr && QFile::exists(u("/tmp/.X11-unix/X57"))) {
            continue;  // an X server answers there on this machine
        }
        // Nothing of the test's own environment: no display, no platform of its choosing.
        QProcessEnvironment environment;
        if (c.display != nullptr) {
            environment.insert(u("DISPLAY"), u(c.display));
        }
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(u(KELVANE_PROGRAM), {});
        ASSERT_TRUE(program.waitForFinished(60'000));

        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "not aborted";
        EXPECT_EQ(program.exitCode(), 1);
        EXPECT_TRUE(program.readAllStandardOutput().isEmpty());
        const QStringList lines =
            QString::fromUtf8(program.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 2) << lines.join(u'\n').toStdString();
        EXPECT_TRUE(lines[0].startsWith(u("kelvane-mag：找不到可以打开窗口的显示器") + u(c.named) +
                                        u("。请在图形桌面中启动")))
            << lines[0].toStdString();
        EXPECT_TRUE(lines[0].endsWith(u("例如：DISPLAY=:0 ") + u(KELVANE_PROGRAM)))
            << "how to start it";
        EXPECT_TRUE(lines[1].startsWith(u("kelvane-mag: no display to open the window on")))
            << lines[1].toStdString();
    }
}

}  // namespace
}  // namespace kelvane
