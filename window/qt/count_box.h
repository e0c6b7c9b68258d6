#pragma once

#include <QLineEdit>
#include <QWidget>

class QEvent;
class QResizeEvent;
class QToolButton;

namespace kelvane {

// A count box of the item panel: a single-line box of at most 3 characters, right-aligned, into
// which only an integer can be typed. A program may still set any content; the row's change
// handler corrects it.
class CountBox : public QLineEdit {
  public:
    static constexpr int kMaxLength = 3;
    explicit CountBox(QWidget* parent);

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void fitTextArea();
};

// The up-down spinner beside a count box: steps the box's number within the count range and writes
// it back as the box's content, so the box's change handler sees it like any other change.
class CountSpinner : public QWidget {
  public:
    CountSpinner(QLineEdit& box, QWidget* parent);

    void stepBy(int steps);
    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    QLineEdit& box_;
    QToolButton* up_;
    QToolButton* down_;
};

}  // namespace kelvane
