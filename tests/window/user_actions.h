#pragma once

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QModelIndex>
#include <QString>
#include <QTest>

namespace kelvane::testing_window {

// What a user does to the window, played through Qt's own input paths, so that exactly the events
// a real user raises reach the handlers.

// A left click in the middle of a button or check box; a disabled one ignores it.
inline void click(QAbstractButton& button) {
    QTest::mouseClick(&button, Qt::LeftButton);
}

// Opens the drop-down list, moves to the item and confirms it with Enter, as a user picks an item
// (also the item already shown).
inline void pick(QComboBox& list, int item) {
    list.showPopup();
    QAbstractItemView* view = list.view();
    view->setCurrentIndex(list.model()->index(item, list.modelColumn(), list.rootModelIndex()));
    QTest::keyClick(view, Qt::Key_Return);
}

// Replaces the whole content of a count box in one change, as pasting over a selection does.
inline void replaceContent(QLineEdit& box, const QString& text) {
    box.setText(text);
}

// Chooses a menu item.
inline void choose(QAction& action) {
    action.trigger();
}

}  // namespace kelvane::testing_window
