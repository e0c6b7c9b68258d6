#pragma once

#include <QLineEdit>
#include <QWidget>

class QEvent;
class QKeyEvent;
class QResizeEvent;
class QToolButton;
class QWheelEvent;

namespace kelvane {

// A count box of the item panel: a single-line box of at most 3 characters, right-aligned, into
// which only an integer can be typed. A program may still set any content; the row's change
// handler corrects it. While it has the focus, Up and Down and the wheel step its number as its
// spinner's arrows do; the wheel over a box without the focus is passed on and changes nothing.
class CountBox : public QLineEdit {
  public:
    static constexpr int kMaxLength = 3;
    explicit CountBox(QWidget* parent);

    // Steps the box's number within the count range and writes it back as the box's content, so
    // the box's change handler sees it like any other change.
    void stepBy(int steps);

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    void fitTextArea();

    int wheelTurn_ = 0;  // what a smooth wheel turned short of a whole notch
};

// The up-down spinner beside a count box: its arrows step the box's number.
class CountSpinner : public QWidget {
  public:
    CountSpinner(CountBox& box, QWidget* parent);

    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    QToolButton* up_;
    QToolButton* down_;
};

}  // namespace kelvane
