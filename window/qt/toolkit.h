#pragma once

#include <QString>

class QCheckBox;
class QComboBox;
class QImage;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QWidget;

namespace kelvane {

class PictureBox;

// The operations that the handlers and the refresh perform on the window's controls. Only the
// user's actions raise selection and click events: the window binds its handlers to
// QComboBox::currentIndexChanged, raised only when the selection really changes and silenced while
// the program selects an item here, and to QAbstractButton::clicked, which none of these
// operations raise.
namespace toolkit {

void setCaption(QLabel& label, const QString& caption);
void setTextColour(QLabel& label, bool red);  // pure red or black
void setPicture(PictureBox& box, const QImage& picture);
void setBarPosition(QProgressBar& bar, int position);  // held within the bar's range
void setEnabled(QWidget& control, bool enabled);       // a disabled button runs no handler

QString content(const QLineEdit& box);
void setContent(QLineEdit& box, const QString& text);  // raises the box's change event
void setContent(QPlainTextEdit& box, const QString& text);
void caretToEnd(QPlainTextEdit& box);  // the end of the text in view

void setChecked(QCheckBox& box, bool checked);  // raises no click event

QString itemText(const QComboBox& list, int index);
// Selects the item with this text, raising no selection event; false (and nothing changes) when
// no item has it.
bool selectByText(QComboBox& list, const QString& text);

}  // namespace toolkit
}  // namespace kelvane
