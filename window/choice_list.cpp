#include "window/choice_list.h"

#include <QAbstractItemView>
#include <QProxyStyle>
#include <QRect>
#include <QStyle>
#include <QStyleOptionComplex>
#include <QWheelEvent>

namespace kelvane {
namespace {

// The application's style, except for two things:
// - a drop-down is a list below its box rather than a menu laid over it: a menu-like drop-down puts
//   the shown item over the box and grows to the height of the screen, whatever the list's limit of
//   visible items;
// - the shown item's text field spans the box from its frame to its arrow, as on the platform the
//   lists' widths were made for. The application's style starts it a few pixels further in, which
//   cuts the end off the longest mag-cell name, "MASTER SYSTEM 配件".
class ListBelowStyle final : public QProxyStyle {
  public:
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
        if (control != QStyle::CC_ComboBox || part != QStyle::SC_ComboBoxEditField) {
            return rect;
        }
        // Worked out left to right, then mirrored back for a right-to-left box.
        const QRect box = option->rect;
        const QRect arrow = visualRect(
            option->direction, box,
            QProxyStyle::subControlRect(control, option, QStyle::SC_ComboBoxArrow, widget));
        const int frame = pixelMetric(QStyle::PM_ComboBoxFrameWidth, option, widget);
        rect = visualRect(option->direction, box, rect);
        rect.setLeft(box.left() + frame);
        rect.setRight(arrow.left() - 1);
        return visualRect(option->direction, box, rect);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == QStyle::SH_ComboBox_Popup) {
            return 0;
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

}  // namespace

ChoiceList::ChoiceList(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    // A list takes the focus by a click or the Tab key, never by the wheel passing over it.
    setFocusPolicy(Qt::StrongFocus);
    setMaxVisibleItems(kMaxVisibleItems);
    // The style is the list's child, so it lives exactly as long as the list that uses it.
    auto* style = new ListBelowStyle;
    style->setParent(this);
    setStyle(style);
}

void ChoiceList::showPopup() {
    // A drop-down below its list is as wide as the list, which would cut the longer mag-cell names.
    QAbstractItemView& items = *view();
    const int scrollBar = items.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &items);
    items.setMinimumWidth(items.sizeHintForColumn(0) + scrollBar + 2 * items.frameWidth());
    QComboBox::showPopup();
}

void ChoiceList::wheelEvent(QWheelEvent* event) {
    if (!hasFocus()) {
        // Passed on to the panel behind the list, which scrolls nothing.
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

}  // namespace kelvane
