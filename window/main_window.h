#pragma once

#include <QMainWindow>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "planner/planner.h"
#include "planner/planner_ui.h"
#include "window/window_design.h"

class QUrl;
class QWidget;

namespace kelvane {

class Dialogs;
class DisplayApplier;
class FileAccess;

// The planner's one window: the controls of the window design, each event turned into one call on
// the planner, and what the planner asks of its window carried out on the controls. No rule lives
// here. Creating the window runs the planner's creation handler; closing it ends the program.
class MainWindow final : public QMainWindow, public PlannerUi {
  public:
    MainWindow(FileAccess& files, Dialogs& dialogs);
    ~MainWindow() override;

    Planner& planner() { return planner_; }
    const Planner& planner() const { return planner_; }

    // Opens an address in the desktop's browser or viewer; false when nothing could open it.
    using LinkOpener = std::function<bool(const QUrl&)>;
    // The opener of the link to the user's guide: the desktop's own unless replaced (by tests).
    void setLinkOpener(LinkOpener opener) { openLink_ = std::move(opener); }

    // PlannerUi.
    void applyDisplay(const DisplayModel& model) override;
    void showMessage(const std::string& text, const std::string& title) override;
    void showChoices(int classIndex, int idIndex, bool storeEveryTime) override;
    void resetInputs() override;
    std::optional<std::string> askSaveFileName(const std::string& proposedName) override;
    std::optional<std::string> askOpenFileName() override;
    void fileUsed(const std::string& path) override;

  protected:
    bool focusNextPrevChild(bool next) override;

  private:
    void buildMenus();
    void buildControls();
    QWidget* createControl(const ControlDesign& design, QWidget* container);
    void fillLists();
    void bindEvents();
    void setFocusOrder();
    void runMenuCommand(MenuCommand command);
    void openGuide(const QString& address);

    // The control with this design name; every name asked for is in the design.
    template <typename Control>
    Control& control(const QString& name) const;
    template <typename Control>
    Control& control(const char* utf8Name) const {
        return control<Control>(QString::fromUtf8(utf8Name));
    }

    QWidget* background_ = nullptr;  // the client area, where the focus starts
    Dialogs& dialogs_;
    LinkOpener openLink_;
    std::unique_ptr<DisplayApplier> applier_;
    Planner planner_;
};

}  // namespace kelvane
