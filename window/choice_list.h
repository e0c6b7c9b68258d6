#pragma once

#include <QComboBox>

class QWheelEvent;
class QWidget;

namespace kelvane {

// A drop-down list of fixed items (class, ID, mag cell). Only a deliberate act changes it: the
// wheel steps the selection only while the list has the keyboard focus, and the wheel never gives
// it the focus. Its drop-down opens below it, at least wide enough to show every item whole, and
// shows at most kMaxVisibleItems items at a time, with a scroll bar for the rest.
class ChoiceList : public QComboBox {
  public:
    static constexpr int kMaxVisibleItems = 15;

    explicit ChoiceList(QWidget* parent);

    void showPopup() override;

  protected:
    void wheelEvent(QWheelEvent* event) override;
};

}  // namespace kelvane
