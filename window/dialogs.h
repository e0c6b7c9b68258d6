#pragma once

#include <QString>
#include <memory>
#include <optional>

class QFileDialog;
class QMessageBox;
class QWidget;

namespace kelvane {

enum class FileDialogMode { kOpen, kSave };

// Every modal dialog of the window goes through here. The program installs QtDialogs; tests and the
// scenario runner install a fake that records the text and answers, so nothing ever blocks on a
// real dialog.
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
