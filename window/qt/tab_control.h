#pragma once

#include <QRect>
#include <QString>
#include <QTabWidget>
#include <vector>

namespace kelvane {

// The tab control of the log and rules panel. Each page holds one box at a rectangle given
// relative to the tab control itself (below its tab strip), whatever height the style gives the
// strip; only the box of the page in front is shown.
class TabControl : public QTabWidget {
  public:
    explicit TabControl(QWidget* parent);

    void addPageBox(QWidget* box, const QString& title, const QRect& rect);

  private:
    void showBoxOf(int page);

    std::vector<QWidget*> boxes_;
};

}  // namespace kelvane
