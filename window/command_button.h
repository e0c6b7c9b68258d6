#pragma once

#include <QPushButton>
#include <QString>

class QKeyEvent;
class QWidget;

namespace kelvane {

// A button of the window (the feed buttons, 使用, 存仓, 撤消). With the focus on it, Return and
// Enter press it as Space does; a held key presses it once. It never becomes the window's default
// button, so it looks like any other and takes no Return pressed elsewhere.
class CommandButton final : public QPushButton {
  public:
    CommandButton(const QString& caption, QWidget* parent);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace kelvane
