#include "window/command_button.h"

#include <QKeyEvent>

namespace kelvane {

CommandButton::CommandButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {
    setAutoDefault(false);
}

void CommandButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QPushButton::keyPressEvent(event);
        return;
    }
    // A disabled button never sees the key; click() would refuse it all the same.
    if (!event->isAutoRepeat()) {
        click();
    }
    event->accept();
}

}  // namespace kelvane
