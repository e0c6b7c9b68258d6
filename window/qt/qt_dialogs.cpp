/*
 * Builds and runs the program's message boxes and .mag file dialogs. makeMessageBox and
 * makeFileDialog build the configured dialogs, and showMessage and getFileName run them modally.
 * folder_ starts at the user's home folder. After each accepted file dialog it moves to the folder
 * of the chosen file, so the next dialog of either mode opens there.
 */
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <memory>

#include "window/planner.h"
#include "window/qt/dialogs.h"

namespace kelvane {

QtDialogs::QtDialogs() : folder_(QDir::homePath()) {}

std::unique_ptr<QMessageBox> QtDialogs::makeMessageBox(QWidget* parent, const QString& text,
                                                       const QString& title) {
    // The planner's texts break lines with CR LF; the box shows plain LF breaks.
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Without a caption of its own the platform would show the executable's file name.
    const QString caption =
        title.isEmpty()
            ? QString::fromUtf8(kProgramName.data(), static_cast<qsizetype>(kProgramName.size()))
            : title;
    return std::make_unique<QMessageBox>(QMessageBox::Information, caption, shown, QMessageBox::Ok,
                                         parent);
}

void QtDialogs::showMessage(QWidget* parent, const QString& text, const QString& title) {
    // The returned unique_ptr deletes the box as soon as exec returns.
    makeMessageBox(parent, text, title)->exec();
}

std::unique_ptr<QFileDialog> QtDialogs::makeFileDialog(QWidget* parent, FileDialogMode mode,
                                                       const QString& proposedName) const {
    auto dialog = std::make_unique<QFileDialog>(parent);
    dialog->setNameFilter(QStringLiteral("*.mag"));
    dialog->setDefaultSuffix(QStringLiteral("mag"));
    dialog->setDirectory(folder_);
    if (mode == FileDialogMode::Save) {
        // Replacing an existing file is confirmed by the user (the dialog's default).
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
        // Proposes this name; with the default suffix, a name typed without an extension gets
        // ".mag" added.
        dialog->selectFile(proposedName);
    } else {
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        dialog->setFileMode(QFileDialog::ExistingFile);
    }
    return dialog;
}

std::optional<QString> QtDialogs::getFileName(QWidget* parent, FileDialogMode mode,
                                              const QString& proposedName) {
    const std::unique_ptr<QFileDialog> dialog = makeFileDialog(parent, mode, proposedName);
    // Cancelling or closing the dialog gives nullopt and leaves folder_ as it was.
    if (dialog->exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    const QStringList chosen = dialog->selectedFiles();
    if (chosen.isEmpty()) {
        return std::nullopt;
    }
    // Only the first selected path counts; both file modes set here let the user pick a single
    // file.
    folder_ = QFileInfo(chosen.front()).absolutePath();
    return chosen.front();
}

}  // namespace kelvane
