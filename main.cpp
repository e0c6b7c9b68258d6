#include <QApplication>
#include <QTranslator>
#include <memory>

#include "files/disk_file_access.h"
#include "window/application_start.h"
#include "window/main_window.h"
#include "window/program_start.h"
#include "window/qt_dialogs.h"

// Starts the planner: one window over one mag. The program ends with exit code 0 when the window
// is closed, by its menu or its frame; nothing is asked and nothing is saved. Without a display to
// open the window on, it says so and ends with exit code 1.
int main(int argc, char** argv) {
    const std::unique_ptr<QApplication> app = kelvane::startApplication(argc, argv);
    const std::unique_ptr<QTranslator> toolkitTexts = kelvane::prepareToolkit();
    kelvane::DiskFileAccess files;
    kelvane::QtDialogs dialogs;
    kelvane::MainWindow window(files, dialogs);
    window.show();
    return app->exec();
}
