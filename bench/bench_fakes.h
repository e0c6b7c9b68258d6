#pragma once

#include <QString>
#include <optional>
#include <string>

#include "planner/display_model.h"
#include "planner/planner_ui.h"
#include "window/dialogs.h"

namespace kelvane::bench {

// A window that shows nothing: the display models are computed by the planner and dropped here, so
// a benchmark of the planner measures the planner alone. The file dialogs answer `path` (cancel
// while it is empty).
class DroppingUi : public PlannerUi {
  public:
    void applyDisplay(const DisplayModel&) override { ++refreshes; }
    void showMessage(const std::string&, const std::string&) override { ++messages; }
    void showChoices(int, int, bool) override {}
    void resetInputs() override {}
    std::optional<std::string> askSaveFileName(const std::string&) override { return answer(); }
    std::optional<std::string> askOpenFileName() override { return answer(); }
    void fileUsed(const std::string&) override {}

    std::string path;
    long long refreshes = 0;
    long long messages = 0;  // a benchmark that expects none checks this

  private:
    std::optional<std::string> answer() const {
        if (path.empty()) {
            return std::nullopt;
        }
        return path;
    }
};

// Dialogs that never block: message boxes are counted and closed at once; the open dialog answers
// `openPath` (cancel while it is empty) and the save dialog is cancelled.
class SilentDialogs : public Dialogs {
  public:
    void showMessage(QWidget*, const QString&, const QString&) override { ++messages; }
    std::optional<QString> getFileName(QWidget*, FileDialogMode mode, const QString&) override {
        if (mode != FileDialogMode::Open || openPath.isEmpty()) {
            return std::nullopt;
        }
        return openPath;
    }
    void fileUsed(const QString&) override {}

    QString openPath;
    long long messages = 0;
};

}  // namespace kelvane::bench
