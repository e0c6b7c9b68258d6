#include "window/qt_dialogs.h"

#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSizePolicy>
#include <QSpacerItem>
#include <QString>
#include <QStringList>
#include <memory>

#include "planner/planner.h"
#include "window/file_details.h"

namespace kelvane {
namespace {

// Room in a title bar beside its caption: a window manager draws up to four buttons there (the
// window's icon, minimise, maximise, close) and pads the caption on both sides.
constexpr int kTitleBarButtonRoom = 4 * 24 + 2 * 8;

// The window manager cuts a caption wider than the title bar leaves it ("Kel... Mag"). A message
// box sizes itself from its text and buttons whenever it is shown, ignoring a minimum width of its
// own, but it keeps to the minimum width of its layout: a row of that width is added to it.
void widenForCaption(QMessageBox& box, const QString& caption) {
    QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    titleFont.setBold(true);
    const int width = QFontMetrics(titleFont).horizontalAdvance(caption) + kTitleBarButtonRoom;
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr) {
        return;
    }
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace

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
    auto box = std::make_unique<QMessageBox>(QMessageBox::Information, caption, shown,
                                             QMessageBox::Ok, parent);
    // A text such as a file's path can be selected with the mouse and copied.
    box->setTextInteractionFlags(Qt::TextSelectableByMouse);
    widenForCaption(*box, caption);
    return box;
}

void QtDialogs::showMessage(QWidget* parent, const QString& text, const QString& title) {
    makeMessageBox(parent, text, title)->exec();
}

std::unique_ptr<QFileDialog> QtDialogs::makeFileDialog(QWidget* parent, FileDialogMode mode,
                                                       const QString& proposedName) const {
    auto dialog = std::make_unique<QFileDialog>(parent);
    dialog->setNameFilter(QStringLiteral("*.mag"));
    dialog->setDefaultSuffix(QStringLiteral("mag"));
    dialog->setDirectory(folder_);
    showDetailsInToolkitLocale(*dialog);
    if (mode == FileDialogMode::kSave) {
        // Replacing an existing file is confirmed by the user (the dialog's default).
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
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
    if (dialog->exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    const QStringList chosen = dialog->selectedFiles();
    if (chosen.isEmpty()) {
        return std::nullopt;
    }
    return chosen.front();
}

void QtDialogs::fileUsed(const QString& path) {
    folder_ = QFileInfo(path).absolutePath();
}

}  // namespace kelvane
