#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace kelvane {

enum class FileDialogMode { kOpen, kSave };

// Every modal dialog of the window goes through here. The program installs QtDialogs
// (window/qt_dialogs.h); the tests and the benchmarks install RecordingDialogs
// (tests/support/recording_dialogs.h), and the scenario runner a fake that prints what it is shown,
// so that nothing ever blocks on a real dialog.
class Dialogs {
  public:
    virtual ~Dialogs() = default;

    // A message box with the information icon and an OK button; an empty title shows none. Its
    // text can be selected with the mouse and copied. Returns when the box is closed.
    virtual void showMessage(QWidget* parent, const QString& text, const QString& title) = 0;

    // The ".mag" file dialog. Save proposes proposedName; Open starts with an empty name. Returns
    // the chosen path, or nothing when the user cancels.
    virtual std::optional<QString> getFileName(QWidget* parent, FileDialogMode mode,
                                               const QString& proposedName) = 0;

    // The file at path was opened or saved: the next file dialog starts in its folder.
    virtual void fileUsed(const QString& path) = 0;
};

}  // namespace kelvane
