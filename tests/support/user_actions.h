#pragma once

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QModelIndex>
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QSpontaneKeyEvent>
#include <QString>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>

namespace kelvane::test {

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

// Turns the mouse wheel over the middle of a control by this many notches (positive: down), as
// the windowing system delivers it: the toolkit then gives the focus to a control that takes it
// from the wheel, and passes the turn to the parent of one that ignores it.
inline void turnWheel(QWidget& control, int notches) {
    const QPointF middle = QRectF(control.rect()).center();
    QWheelEvent turn(middle, control.mapToGlobal(middle), QPoint(), QPoint(0, -120 * notches),
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // Delivered as the windowing system's own event: sendEvent() would mark it as the program's.
    QSpontaneKeyEvent::setSpontaneous(&turn);
    QApplication::instance()->notify(&control, &turn);
}

// Replaces the whole content of a count box in one change, as pasting over a selection does.
inline void replaceContent(QLineEdit& box, const QString& text) {
    box.setText(text);
}

// Chooses a menu item.
inline void choose(QAction& action) {
    action.trigger();
}

}  // namespace kelvane::test
