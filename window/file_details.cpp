#include "window/file_details.h"

#include <QDate>
#include <QDateTime>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QModelIndex>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTime>
#include <QTreeView>
#include <QVariant>
#include <QWidget>
#include <QtGlobal>
#include <algorithm>
#include <initializer_list>
#include <utility>

namespace kelvane {
namespace {

// The columns of the file model: name, size, type, date modified.
constexpr int kSizeColumn = 1;
constexpr int kDateColumn = 3;

// Passes the file model through, writing its sizes and dates in the default locale as the model
// writes them in the system's: the same units, precision and short date format.
class LocaleDetails final : public QIdentityProxyModel {
  public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (files == nullptr || role != Qt::DisplayRole ||
            (index.column() != kSizeColumn && index.column() != kDateColumn)) {
            return QIdentityProxyModel::data(index, role);
        }
        const QModelIndex source = mapToSource(index);
        if (index.column() == kSizeColumn) {
            // A folder has no size of its own.
            return files->isDir(source) ? QString() : sizeText(files->size(source));
        }
        return dateText(files->lastModified(source));
    }

    static QString sizeText(qint64 bytes) { return QLocale().formattedDataSize(bytes); }
    static QString dateText(const QDateTime& time) {
        return QLocale().toString(time, QLocale::ShortFormat);
    }
};

// The width of a cell of the view that shows this text, as the view's items measure it.
int cellWidth(const QTreeView& view, const QString& text) {
    QStyleOptionViewItem option;
    option.initFrom(&view);
    option.font = view.font();
    option.fontMetrics = QFontMetrics(option.font);
    option.features = QStyleOptionViewItem::HasDisplay;
    option.text = text;
    return view.style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), &view).width();
}

// The widest cell a column shows for any of these values.
template <typename Value, typename Format>
int widestCell(const QTreeView& view, std::initializer_list<Value> values, Format format) {
    int widest = 0;
    for (const Value& value : values) {
        widest = std::max(widest, cellWidth(view, format(value)));
    }
    return widest;
}

// Widens the dialog, as it is shown, to show every column of its detail view beside a vertical
// scroll bar, so that the dates are not cut at its edge.
class WideEnoughForColumns final : public QObject {
  public:
    explicit WideEnoughForColumns(QTreeView& view) : QObject(&view), view_(view) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched == view_.window()) {
            const int scrollBar =
                view_.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &view_);
            const int needed = view_.header()->length() + scrollBar + 2 * view_.frameWidth();
            QWidget& dialog = *view_.window();
            if (needed > view_.width()) {
                dialog.resize(dialog.width() + needed - view_.width(), dialog.height());
            }
        }
        return false;
    }

  private:
    QTreeView& view_;
};

}  // namespace

void showDetailsInToolkitLocale(QFileDialog& dialog) {
    dialog.setProxyModel(new LocaleDetails(&dialog));
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (view == nullptr) {
        return;  // a dialog of the platform's own
    }
    const qint64 kib = 1024;
    const int sizeWidth = widestCell(*view, {qint64(1023), 1000 * kib - 1, 1000 * kib * kib - 1},
                                     &LocaleDetails::sizeText);
    // Two-digit days and months, an afternoon hour: the longest of the short format.
    const int dateWidth = widestCell(*view, {QDateTime(QDate(2088, 12, 28), QTime(23, 58))},
                                     &LocaleDetails::dateText);
    QHeaderView& header = *view->header();
    for (const auto& [column, width] :
         {std::pair{kSizeColumn, sizeWidth}, std::pair{kDateColumn, dateWidth}}) {
        // Only wider: a column the user widened stays as wide.
        header.resizeSection(column, std::max(width, header.sectionSize(column)));
    }
    view->window()->installEventFilter(new WideEnoughForColumns(*view));
}

}  // namespace kelvane
