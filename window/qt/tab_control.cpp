#include "window/qt/tab_control.h"

#include <QTabBar>
#include <QWidget>
#include <cstddef>

namespace kelvane {

TabControl::TabControl(QWidget* parent) : QTabWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    tabBar()->setFocusPolicy(Qt::NoFocus);
    connect(this, &QTabWidget::currentChanged, this, &TabControl::showBoxOf);
}

void TabControl::addPageBox(QWidget* box, const QString& title, const QRect& rect) {
    // The page itself stays empty: the box is a child of the tab control so that its rectangle is
    // exactly the designed one.
    addTab(new QWidget(this), title);
    box->setParent(this);
    box->setGeometry(rect);
    box->raise();
    boxes_.push_back(box);
    showBoxOf(currentIndex());
}

void TabControl::showBoxOf(int page) {
    for (std::size_t k = 0; k < boxes_.size(); ++k) {
        boxes_[k]->setVisible(static_cast<int>(k) == page);
    }
}

}  // namespace kelvane
