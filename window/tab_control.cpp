#include "window/tab_control.h"

#include <QSize>
#include <QStyle>
#include <QTabBar>
#include <QWidget>
#include <algorithm>
#include <cstddef>

namespace kelvane {
namespace {

// Room left between the tab strip and the boxes below it, for the frame of the pages.
constexpr int kGapAboveBoxes = 4;

}  // namespace

// A tab strip whose tabs are no higher than a limit; the style's own height stays when it is
// lower.
class LowTabBar final : public QTabBar {
  public:
    explicit LowTabBar(QWidget* parent) : QTabBar(parent) {}

    void limitTabHeight(int height) {
        maximumTabHeight_ = std::min(maximumTabHeight_, height);
        updateGeometry();
    }

  protected:
    QSize tabSizeHint(int index) const override {
        QSize size = QTabBar::tabSizeHint(index);
        size.setHeight(std::min(size.height(), maximumTabHeight_));
        return size;
    }

  private:
    int maximumTabHeight_ = QWIDGETSIZE_MAX;
};

TabControl::TabControl(QWidget* parent) : QTabWidget(parent), strip_(new LowTabBar(this)) {
    setTabBar(strip_);
    setFocusPolicy(Qt::NoFocus);
    strip_->setFocusPolicy(Qt::NoFocus);
    connect(this, &QTabWidget::currentChanged, this, &TabControl::showBoxOf);
}

void TabControl::addPageBox(QWidget* box, const QString& title, const QRect& rect) {
    // The strip ends above the box; the pages' frame overlaps the strip's lower edge by the
    // style's overlap.
    const int overlap = style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, this);
    strip_->limitTabHeight(rect.top() - kGapAboveBoxes + overlap);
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
