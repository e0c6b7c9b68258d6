#include "window/qt/toolkit.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QWidget>
#include <algorithm>

#include "window/qt/picture_box.h"

namespace kelvane::toolkit {

void setCaption(QLabel& label, const QString& caption) {
    label.setText(caption);
}

void setTextColour(QLabel& label, bool red) {
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, red ? QColor(255, 0, 0) : QColor(0, 0, 0));
    label.setPalette(palette);
}

void setPicture(PictureBox& box, const QImage& picture) {
    box.setPicture(picture);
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

void setEnabled(QWidget& control, bool enabled) {
    control.setEnabled(enabled);
}

QString content(const QLineEdit& box) {
    return box.text();
}

void setContent(QLineEdit& box, const QString& text) {
    box.setText(text);
}

void setContent(QPlainTextEdit& box, const QString& text) {
    box.setPlainText(text);
}

void caretToEnd(QPlainTextEdit& box) {
    box.moveCursor(QTextCursor::End);
    box.ensureCursorVisible();
}

void setChecked(QCheckBox& box, bool checked) {
    box.setChecked(checked);
}

QString itemText(const QComboBox& list, int index) {
    return list.itemText(index);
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
