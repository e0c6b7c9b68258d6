#include "window/frame_placement.h"

#include <QEvent>
#include <QObject>
#include <QPoint>
#include <QWidget>
#include <QWindow>

namespace kelvane {
namespace {

// Watches the window until its native window is first exposed, then puts its frame at the point
// once and goes. Later moves are the user's.
class FramePlacement final : public QObject {
  public:
    FramePlacement(QWidget& window, const QPoint& topLeft)
        : QObject(&window), window_(window), topLeft_(topLeft) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // The native window exists once the widget is shown: its exposure is watched from then on.
        if (watched == &window_ && event->type() == QEvent::Show && handle_ == nullptr) {
            handle_ = window_.windowHandle();
            if (handle_ != nullptr) {
                handle_->installEventFilter(this);
            }
        } else if (watched == handle_ && event->type() == QEvent::Expose && handle_->isExposed()) {
            // A shown window is moved by its frame.
            if (window_.frameGeometry().topLeft() != topLeft_) {
                window_.move(topLeft_);
            }
            handle_->removeEventFilter(this);
            window_.removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

  private:
    QWidget& window_;
    const QPoint topLeft_;
    QWindow* handle_ = nullptr;
};

}  // namespace

void placeFrameAt(QWidget& window, const QPoint& topLeft) {
    window.move(topLeft);
    new FramePlacement(window, topLeft);
}

}  // namespace kelvane
