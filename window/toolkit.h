#pragma once

#include <QString>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;

namespace kelvane {

// The operations on the window's controls that take more than the one Qt call they are named
// after. Only the user's actions raise selection and click events: the window binds its handlers
// to QComboBox::currentIndexChanged, raised only when the selection really changes and silenced
// while the program selects an item here, and to QAbstractButton::clicked, which no setter raises
// (QCheckBox::setChecked included).
namespace toolkit {

void setTextColour(QLabel& label, bool red);           // pure red or black
void setBarPosition(QProgressBar& bar, int position);  // held within the bar's range

void caretToEnd(QPlainTextEdit& box);  // the end of the text in view

// Selects the item with this text, raising no selection event; false (and nothing changes) when
// no item has it.
bool selectByText(QComboBox& list, const QString& text);

}  // namespace toolkit
}  // namespace kelvane
