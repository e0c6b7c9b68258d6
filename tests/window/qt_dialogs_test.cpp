// The real message box and file dialog, shown offscreen and answered as a user would.
#include "window/qt_dialogs.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>
#include <memory>
#include <optional>

#include "tests/support/qt_text.h"
#include "window/toolkit_translations.h"

namespace kelvane {
namespace {

using test::u;

// Each test gets a fresh QtDialogs, while the configuration folder is shared by the whole suite.
// openFolder and saveFolder each make a new dialog of one mode only to read the folder it starts
// in, so the tests can see where the next real dialog would open.
class QtDialogsTest : public ::testing::Test {
  protected:
    using enum FileDialogMode;

    // A file dialog keeps its own settings in the user's configuration folder when it closes;
    // the tests give it a folder of their own.
    static void SetUpTestSuite() {
        // The variable is set before any dialog of the suite is made, so every setting a dialog
        // saves lands in this temporary folder. The folder is removed when TearDownTestSuite
        // deletes it.
        configuration_ = new QTemporaryDir;
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configuration_->path()));
    }
    static void TearDownTestSuite() {
        delete configuration_;
        configuration_ = nullptr;
    }

    // The canonical path resolves symbolic links, so it compares equal to the canonical paths the
    // tests take of the home and temporary folders.
    static QString folderOf(const QFileDialog& dialog) {
        return dialog.directory().canonicalPath();
    }
    QString openFolder() const { return folderOf(*dialogs.makeFileDialog(nullptr, kOpen, {})); }
    QString saveFolder() const { return folderOf(*dialogs.makeFileDialog(nullptr, kSave, {})); }

    static QTemporaryDir* configuration_;

    QtDialogs dialogs;
};

QTemporaryDir* QtDialogsTest::configuration_ = nullptr;

// The user of the file dialog about to open: picks `path` and confirms, or cancels.
void answerNextFileDialog(const std::optional<QString>& path) {
    // With a zero delay the answer runs from the event loop, which first turns inside the modal
    // dialog that getFileName opens. So this must be called just before the getFileName it
    // answers, and it answers only that one dialog.
    QTimer::singleShot(0, [path] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        if (path.has_value()) {
            dialog->selectFile(*path);
            static_cast<QDialog*>(dialog)->accept();  // as the dialog's own button does
        } else {
            dialog->reject();
        }
    });
}

// Case one: an empty title is captioned with the program's name. Case two: a title of its own is
// kept. In both cases each CR LF pair in the text becomes a bare line feed, and the two full-width
// spaces before it stay.
TEST_F(QtDialogsTest, MessageBoxWithoutATitleIsCaptionedWithTheProgramsName) {
    const struct {
        const char* title;
        const char* caption;
    } cases[] = {{"", "Kelvane Mag"}, {"关于", "关于"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        const auto box =
            QtDialogs::makeMessageBox(nullptr, u("无法使用　　\r\n\r\n条件"), u(c.title));
        EXPECT_EQ(box->windowTitle(), u(c.caption));
        EXPECT_EQ(box->text(), u("无法使用　　\n\n条件"));
        EXPECT_EQ(box->icon(), QMessageBox::Information);
        EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
        EXPECT_TRUE(box->textInteractionFlags().testFlag(Qt::TextSelectableByMouse))
            << "a path in the text can be copied";
    }
}

TEST_F(QtDialogsTest, MessageBoxLeavesItsCaptionRoomInTheTitleBar) {
    // Room for the window manager's buttons beside the caption: four of them at least.
    constexpr int kButtonsRoom = 4 * 20;
    QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    for (const char* title : {"", "关于", "Kelvane Mag Ver 4.6 - a rather long caption"}) {
        SCOPED_TRACE(title);
        const auto box = QtDialogs::makeMessageBox(nullptr, u("无法使用"), u(title));
        // The box is shown so that it lays itself out and takes its final width. It is hidden
        // again before the next case.
        box->show();
        EXPECT_GE(box->width(), metrics.horizontalAdvance(box->windowTitle()) + kButtonsRoom);
        EXPECT_LE(box->width(), metrics.horizontalAdvance(box->windowTitle()) + 4 * kButtonsRoom)
            << "and no wider than it needs";
        box->hide();
    }
}

TEST_F(QtDialogsTest, ToolkitTextsAreChineseOnceTheTranslationsAreLoaded) {
    QTranslator translations;  // leaves the application when the test ends
    ASSERT_TRUE(loadToolkitTranslations(translations)) << "qt6-translations-l10n is installed";
    QApplication::installTranslator(&translations);

    // A null title gets the same caption path as an empty one. Only the Ok button's text is under
    // test here.
    const auto box = QtDialogs::makeMessageBox(nullptr, u("x"), QString());
    EXPECT_EQ(box->button(QMessageBox::Ok)->text(), u("确定"));

    const auto save = dialogs.makeFileDialog(nullptr, kSave, u("Mag_Lv5"));
    EXPECT_EQ(save->windowTitle(), u("另存为"));
    const auto* buttons = save->findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), u("取消"));
    // The dialog is the toolkit's own widget dialog, as the button box found above shows, so its
    // folder label can be found by its object name.
    EXPECT_EQ(save->findChild<QLabel*>(u("lookInLabel"))->text(), u("查找范围："));
    EXPECT_EQ(dialogs.makeFileDialog(nullptr, kOpen, {})->windowTitle(), u("打开"));

    QLineEdit edit;
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    ASSERT_FALSE(menu->actions().isEmpty());
    // The translated text is followed by the action's shortcut, so only the start of it is
    // compared.
    EXPECT_TRUE(menu->actions().front()->text().startsWith(u("撤消(&U)")))  // then its shortcut
        << menu->actions().front()->text().toStdString();
}

// The folder of the last file opened or saved, not of the last one chosen: a save refused in a
// read-only folder leaves the dialogs where they were.
TEST_F(QtDialogsTest, FileDialogsOpenInTheFolderOfTheLastFileUsed) {
    // Before fileUsed is first called, both modes start in the home folder.
    const QString home = QDir::home().canonicalPath();
    EXPECT_EQ(openFolder(), home) << "before any file was chosen";
    EXPECT_EQ(saveFolder(), home);

    QTemporaryDir first;
    QTemporaryDir second;
    const QString firstFolder = QDir(first.path()).canonicalPath();
    const QString secondFolder = QDir(second.path()).canonicalPath();

    // getFileName only returns the chosen path. The dialogs move only when fileUsed reports that a
    // file was really used.
    answerNextFileDialog(firstFolder + u("/plan.mag"));
    EXPECT_EQ(dialogs.getFileName(nullptr, kSave, u("Mag_Lv5")), firstFolder + u("/plan.mag"));
    EXPECT_EQ(saveFolder(), home) << "chosen, but not saved yet";
    dialogs.fileUsed(firstFolder + u("/plan.mag"));
    EXPECT_EQ(openFolder(), firstFolder);
    EXPECT_EQ(saveFolder(), firstFolder);
    // Moving the folder does not replace the name proposed for a save, here a new plan's name.
    const auto nextSave = dialogs.makeFileDialog(nullptr, kSave, u("Varuna_Lv10"));
    EXPECT_EQ(nextSave->findChild<QLineEdit*>(u("fileNameEdit"))->text(), u("Varuna_Lv10"))
        << "the proposed name stays the plan's";

    // A cancelled open dialog returns nullopt and leaves the last folder untouched.
    answerNextFileDialog(std::nullopt);
    EXPECT_EQ(dialogs.getFileName(nullptr, kOpen, {}), std::nullopt);
    EXPECT_EQ(saveFolder(), firstFolder) << "a cancelled dialog chose nothing";

    // A real file is written so that the open dialog has an existing file to accept.
    QFile existing(secondFolder + u("/other.mag"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    answerNextFileDialog(existing.fileName());
    EXPECT_EQ(dialogs.getFileName(nullptr, kOpen, {}), existing.fileName());
    // Open and save share one last folder, so a file opened here moves both modes.
    dialogs.fileUsed(existing.fileName());
    EXPECT_EQ(saveFolder(), secondFolder) << "opening a file moves the save dialog too";
}

}  // namespace
}  // namespace kelvane

namespace kelvane {
namespace {

TEST_F(QtDialogsTest, FileDialogShowsEveryDetailInChineseAndWhole) {
    // The toolkit's texts and locale, as the program has them.
    QTranslator translations;  // leaves the application when the test ends
    ASSERT_TRUE(loadToolkitTranslations(translations));
    QApplication::installTranslator(&translations);
    // The default locale is kept before useChineseToolkitLocale changes it, and it is set back at
    // the end of the test.
    const QLocale systemLocale;
    useChineseToolkitLocale();
    const struct {
        const char* name;
        QByteArray content;
        const char* size;
    } files[] = {
        {"small.mag", QByteArray(179, '\x01'), "179 字节"},
        {"large.mag", QByteArray(80000, '\x01'), "78.13 KiB"},
        {"notes.mag", QByteArray("plain text\n"), "11 字节"},  // text, yet a plan by its name
    };
    QTemporaryDir folder;
    for (const auto& f : files) {
        // Each QFile closes when its loop pass ends, so its content is on disk before the dialog
        // reads the sizes.
        QFile file(folder.filePath(u(f.name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(f.content);
    }
    // The folder makes a fourth row, next to the three files.
    ASSERT_TRUE(QDir(folder.path()).mkdir(u("plans")));

    const auto dialog = dialogs.makeFileDialog(nullptr, kOpen, {});
    dialog->setDirectory(folder.path());
    dialog->setViewMode(QFileDialog::Detail);
    dialog->show();
    auto* view = dialog->findChild<QTreeView*>(u("treeView"));
    ASSERT_NE(view, nullptr);
    const QAbstractItemModel& model = *view->model();
    // The model fills its rows from the file system after the dialog is shown. So the test waits
    // until all four rows are present, for qWaitFor's default five seconds at most.
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.rowCount(view->rootIndex()) == 4; }));
    QTest::qWait(50);  // the rows' details arrive after the rows

    const QString headers[] = {u("名称"), u("大小"), u("类型"), u("修改日期")};
    for (int column = 0; column < 4; ++column) {
        EXPECT_EQ(model.headerData(column, Qt::Horizontal).toString(), headers[column]);
    }
    const QHeaderView& header = *view->header();
    QStringList names;
    for (int row = 0; row < model.rowCount(view->rootIndex()); ++row) {
        const QString name = model.index(row, 0, view->rootIndex()).data().toString();
        names.push_back(name);
        SCOPED_TRACE(name.toStdString());
        const QString size = model.index(row, 1, view->rootIndex()).data().toString();
        const QString type = model.index(row, 2, view->rootIndex()).data().toString();
        const QString date = model.index(row, 3, view->rootIndex()).data().toString();
        const QDateTime modified = QFileInfo(folder.filePath(name)).lastModified();
        const QLocale chinese(QLocale::Chinese, QLocale::China);
        // The date is expected in the short format of the Chinese locale, not in the system locale
        // kept above.
        EXPECT_EQ(date.toStdString(),
                  chinese.toString(modified, QLocale::ShortFormat).toStdString());
        for (const auto& f : files) {
            if (name == u(f.name)) {
                EXPECT_EQ(size.toStdString(), f.size);
                // The type follows the .mag extension alone, so notes.mag is named a plan despite
                // its plain-text content.
                EXPECT_EQ(type.toStdString(), "Kelvane Mag 方案");
            }
        }
        if (name == u("plans")) {
            EXPECT_EQ(size, QString()) << "a folder has no size";
            EXPECT_EQ(type.toStdString(), "文件夹");
        }
    }
    // The names are sorted first, so the check does not depend on the order the view shows them
    // in.
    names.sort();
    EXPECT_EQ(names.join(u' ').toStdString(), "large.mag notes.mag plans small.mag");
    for (int column : {1, 2, 3}) {
        SCOPED_TRACE(column);
        // Each detail column must be at least as wide as its widest content asks. The header's
        // whole length must also fit inside the viewport.
        EXPECT_GE(header.sectionSize(column),
                  static_cast<const QAbstractItemView*>(view)->sizeHintForColumn(column))
            << "every size, type and date is shown whole";
    }
    EXPECT_LE(header.length(), view->viewport()->width()) << "no column is cut at the edge";
    dialog->hide();
    QLocale::setDefault(systemLocale);
}

}  // namespace
}  // namespace kelvane
