#include "window/toolkit.h"

#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QTextCursor>
#include <algorithm>

namespace kelvane::toolkit {

void setTextColour(QLabel& label, bool red) {
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, red ? QColor(255, 0, 0) : QColor(0, 0, 0));
    label.setPalette(palette);
}

void setBarPosition(QProgressBar& bar, int position) {
    // QProgressBar repaints at once whenever its look changes, and that repaint paints every other
    // control changed so far: a count-100 feed click would paint the whole window 100 times.
    // With updates off the change only schedules a paint, like every other control's.
    bar.setUpdatesEnabled(false);
    // QProgressBar ignores a value outside its range; hold it at the nearer end instead.
    bar.setValue(std::clamp(position, bar.minimum(), bar.maximum()));
    bar.setUpdatesEnabled(true);
}

void caretToEnd(QPlainTextEdit& box) {
    box.moveCursor(QTextCursor::End);
    box.ensureCursorVisible();
}

bool selectByText(QComboBox& list, const QString& text) {
    const int index = list.findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) {
        return false;
    }
    const QSignalBlocker programChoice(list);
    list.setCurrentIndex(index);
    return true;
}

}  // namespace kelvane::toolkit
