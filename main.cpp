#include <QApplication>
#include <QTranslator>

#include "files/qt_file_access.h"
#include "window/qt/dialogs.h"
#include "window/qt/fonts.h"
#include "window/qt/main_window.h"
#include "window/qt/toolkit_translations.h"

// Starts the planner: one window over one mag. The program ends with exit code 0 when the window
// is closed, by its menu or its frame; nothing is asked and nothing is saved.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Before any window exists: the toolkit takes a text when it creates the control showing it.
    QTranslator toolkitTexts;
    if (kelvane::loadToolkitTranslations(toolkitTexts)) {
        QApplication::installTranslator(&toolkitTexts);
    }
    kelvane::useChineseToolkitLocale();
    kelvane::installFontSubstitutions();
    kelvane::QtFileAccess files;
    kelvane::QtDialogs dialogs;
    kelvane::MainWindow window(files, dialogs);
    window.show();
    return app.exec();
}
