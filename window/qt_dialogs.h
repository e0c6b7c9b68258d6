#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "window/dialogs.h"

class QFileDialog;
class QMessageBox;
class QWidget;

namespace kelvane {

// The real dialogs: QMessageBox and QFileDialog (filter "*.mag", default suffix "mag"; Save asks
// before replacing a file, Open accepts only a file that exists). Both file dialogs open in the
// folder of the last file opened or saved during this run (a file chosen but refused moves
// neither), and in the user's home folder before any; nothing of it is kept after the program
// ends.
class QtDialogs final : public Dialogs {
  public:
    QtDialogs();

    void showMessage(QWidget* parent, const QString& text, const QString& title) override;
    std::optional<QString> getFileName(QWidget* parent, FileDialogMode mode,
                                       const QString& proposedName) override;
    void fileUsed(const QString& path) override;

    // The dialogs as they are shown. A message box without a title of its own is captioned with
    // the program's name.
    static std::unique_ptr<QMessageBox> makeMessageBox(QWidget* parent, const QString& text,
                                                       const QString& title);
    std::unique_ptr<QFileDialog> makeFileDialog(QWidget* parent, FileDialogMode mode,
                                                const QString& proposedName) const;

  private:
    QString folder_;  // where the next file dialog opens
};

}  // namespace kelvane
