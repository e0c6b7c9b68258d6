#pragma once

#include <QRect>
#include <QString>
#include <QTabWidget>
#include <vector>

namespace kelvane {

class LowTabBar;

// The tab control of the log and rules panel. Each page holds one box at a rectangle given
// relative to the tab control itself, below its tab strip; the strip is kept low enough to end
// above the highest box, whatever height the style would give it. Only the box of the page in
// front is shown.
class TabControl : public QTabWidget {
  public:
    explicit TabControl(QWidget* parent);

    void addPageBox(QWidget* box, const QString& title, const QRect& rect);

  private:
    void showBoxOf(int page);

    LowTabBar* strip_;
    std::vector<QWidget*> boxes_;
};

}  // namespace kelvane
