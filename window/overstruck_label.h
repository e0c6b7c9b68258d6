#pragma once

#include <QLabel>

class QPaintEvent;
class QWidget;

namespace kelvane {

// A label of plain text drawn twice, the second time one pixel to the right: every stroke is a
// pixel wider and every advance stays as its font measures it. It makes a bold face whose strokes
// are barely heavier than its regular face's read as bold (see needsOverstrike). The text's ink
// is one pixel wider than its advance.
class OverstruckLabel : public QLabel {
  public:
    static constexpr int kOverstrike = 1;  // pixels

    explicit OverstruckLabel(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace kelvane
