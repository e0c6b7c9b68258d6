#include <QFileDialog>
#include <QMessageBox>
#include <QString>
#include <QStringList>

#include "window/qt/dialogs.h"

namespace kelvane {

void QtDialogs::showMessage(QWidget* parent, const QString& text, const QString& title) {
    // The planner's texts break lines with CR LF; the box shows plain LF breaks.
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(QMessageBox::Information, title, shown, QMessageBox::Ok, parent);
    box.exec();
}

std::optional<QString> QtDialogs::getFileName(QWidget* parent, FileDialogMode mode,
                                              const QString& proposedName) {
    const QString pattern = QStringLiteral("*.mag");
    QFileDialog dialog(parent);
    dialog.setNameFilter(pattern);
    dialog.setDefaultSuffix(QStringLiteral("mag"));
    if (mode == FileDialogMode::Save) {
        // Replacing an existing file is confirmed by the user (the dialog's default).
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.selectFile(proposedName);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty()) {
        return std::nullopt;
    }
    return chosen.front();
}

}  // namespace kelvane
