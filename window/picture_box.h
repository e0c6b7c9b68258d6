#pragma once

#include <QImage>
#include <QWidget>

class QPaintEvent;

namespace kelvane {

// A picture box: shows one picture, or nothing before the first is set.
class PictureBox : public QWidget {
  public:
    enum class Look {
        kFramedCentered,  // centred on black inside a one-pixel line border (the form picture)
        kFramedScaled,    // scaled to fill, on black inside a one-pixel line border (the PB icons)
        kPlainCentered,   // centred on the window's background, no border (the feeding table)
    };

    PictureBox(Look look, QWidget* parent);

    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Look look_;
    QImage picture_;
};

}  // namespace kelvane
