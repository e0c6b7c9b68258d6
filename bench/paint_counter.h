#pragma once

#include <QEvent>
#include <QObject>

namespace kelvane::bench {

// Counts the paint events of the widgets it watches (as their event filter), so a benchmark can
// tell that the painting it means to measure did happen.
class PaintCounter : public QObject {
  public:
    long long paints = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace kelvane::bench
