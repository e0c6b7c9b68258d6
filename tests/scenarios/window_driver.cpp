// The --window driver: plays a scenario on the real main window, on Qt's offscreen platform,
// through its controls found by their design names. Message boxes and file dialogs go through the
// window's dialog seam, answered here and printed as the headless driver prints them.
#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QTranslator>
#include <QWidget>
#include <cstddef>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "files/disk_file_access.h"
#include "rules/gbk.h"
#include "tests/scenarios/scenario_driver.h"
#include "tests/scenarios/scenario_output.h"
#include "tests/support/headless_qt.h"
#include "tests/support/user_actions.h"
#include "window/dialogs.h"
#include "window/find_control.h"
#include "window/main_window.h"
#include "window/program_start.h"
#include "window/window_design.h"

namespace kelvane::scenario {
namespace {

using test::choose;
using test::click;
using test::pick;
using test::replaceContent;

// The runner has no QApplication of its own; the window needs one, on the offscreen platform
// unless another is asked for.
std::unique_ptr<QApplication> makeApplicationIfNone() {
    if (QApplication::instance() != nullptr) {
        return nullptr;
    }
    test::useOffscreenPlatformUnlessAsked();
    static int argc = 1;
    static char name[] = "scenario-runner";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QApplication>(argc, argv);
}

// A text of the window as the GBK that the printers take (they print the headless driver's GBK).
std::string gbkOf(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return utf8ToGbk(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

// A page box's text with its line breaks as the planner writes them, CR LF.
std::string gbkLinesOf(QString text) {
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return gbkOf(text);
}

// Message boxes are printed and closed with OK; the save dialog prints the name it proposes; each
// file dialog is answered with the path the scenario gave (or cancelled).
class PrintingDialogs : public Dialogs {
  public:
    explicit PrintingDialogs(std::ostream& out) : out_(out) {}

    void showMessage(QWidget*, const QString& text, const QString&) override {
        printMessage(out_, gbkOf(text));
    }

    std::optional<QString> getFileName(QWidget*, FileDialogMode mode,
                                       const QString& proposedName) override {
        if (mode == FileDialogMode::kSave) {
            printProposedName(out_, gbkOf(proposedName));
        }
        return answer;
    }

    void fileUsed(const QString&) override {}

    std::optional<QString> answer;

  private:
    std::ostream& out_;
};

class WindowDriver : public ScenarioDriver {
  public:
    explicit WindowDriver(std::ostream& out)
        : application_(makeApplicationIfNone()),
          toolkitTexts_(prepareToolkit()),
          dialogs_(out),
          window_(std::make_unique<MainWindow>(files_, dialogs_)) {
        window_->show();
    }

    void pickClass(int item) override { pick(find<QComboBox>(kClassList), item); }

    void pickId(int item) override { pick(find<QComboBox>(kIdList), item); }

    void feed(int row, const std::string& text) override {
        replaceContent(find<QLineEdit>(countBoxName(row)), QString::fromStdString(text));
        click(find<QPushButton>(feedButtonName(row)));
    }

    void clickStore() override { click(find<QPushButton>(kStoreButton)); }

    void clickEvery() override { click(find<QCheckBox>(kStoreEveryTimeBox)); }

    void pickCell(int item) override { pick(find<QComboBox>(kCellList), item); }

    void clickUse() override { click(find<QPushButton>(kUseCellButton)); }

    void clickUndo() override { click(find<QPushButton>(kUndoButton)); }

    void chooseReset() override { choose(find<QAction>("resetAction")); }

    void chooseSave(const std::optional<std::string>& path) override {
        answerFileDialog(path);
        choose(find<QAction>("saveAction"));
    }

    void chooseOpen(const std::optional<std::string>& path) override {
        answerFileDialog(path);
        choose(find<QAction>("openAction"));
    }

    const Planner& planner() const override { return window_->planner(); }

    std::string pageText() override {
        return gbkLinesOf(find<QPlainTextEdit>(kRulesPage).toPlainText());
    }

  private:
    template <typename Control, typename Name>
    Control& find(const Name& name) const {
        return findControl<Control>(*window_, name);
    }

    void answerFileDialog(const std::optional<std::string>& path) {
        dialogs_.answer.reset();
        if (path.has_value()) {
            dialogs_.answer = QString::fromStdString(*path);
        }
    }

    std::unique_ptr<QApplication> application_;  // first made, last gone
    // Started as the program starts: the window's output must not depend on the system's locale.
    std::unique_ptr<QTranslator> toolkitTexts_;
    PrintingDialogs dialogs_;
    DiskFileAccess files_;
    std::unique_ptr<MainWindow> window_;
};

}  // namespace

std::unique_ptr<ScenarioDriver> makeWindowDriver(std::ostream& out) {
    return std::make_unique<WindowDriver>(out);
}

}  // namespace kelvane::scenario
