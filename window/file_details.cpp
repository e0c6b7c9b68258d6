#include "window/file_details.h"

#include <QDate>
#include <QDateTime>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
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

#include "planner/planner.h"

namespace kelvane {
namespace {

// The columns of the file model: name, size, type, date modified.
constexpr int kSizeColumn = 1;
constexpr int kTypeColumn = 2;
constexpr int kDateColumn = 3;

const char* const kSizeHeader = "大小";

// The types the file model writes in English whatever the language, for what has no type of its
// own (a folder, a drive, a link that leads nowhere): the toolkit's Chinese catalogue lacks them.
// A file's type is the description of its MIME type, in the toolkit's language already.
struct TypeWord {
    const char* english;
    const char* chinese;
};
const TypeWord kTypeWords[] = {
    {"Folder", "文件夹"}, {"Drive", "驱动器"}, {"Shortcut", "快捷方式"},
    {"File", "文件"},     {"Unknown", "未知"},
};

// The type of the program's own ".mag" files, which no MIME type describes.
QString planType() {
    return QString::fromUtf8(kProgramName.data(), static_cast<qsizetype>(kProgramName.size())) +
           QString::fromUtf8(" 方案");
}

bool isPlan(const QFileInfo& file) {
    return file.isFile() && file.suffix().compare(QStringLiteral("mag"), Qt::CaseInsensitive) == 0;
}

// Passes the file model through, writing its sizes and dates in the default locale as the model
// writes them in the system's (the same units, precision and short date format), and its types
// and headers in Chinese.
class LocaleDetails final : public QIdentityProxyModel {
  public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (files == nullptr || role != Qt::DisplayRole) {
            return QIdentityProxyModel::data(index, role);
        }
        const QModelIndex source = mapToSource(index);
        switch (index.column()) {
            case kSizeColumn:
                // A folder has no size of its own.
                return files->isDir(source) ? QString() : sizeText(files->size(source));
            case kTypeColumn:
                return isPlan(files->fileInfo(source)) ? planType() : typeText(files->type(source));
            case kDateColumn:
                return dateText(files->lastModified(source));
            default:
                return QIdentityProxyModel::data(index, role);
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section == kSizeColumn) {
            return QString::fromUtf8(kSizeHeader);
        }
        return QIdentityProxyModel::headerData(section, orientation, role);
    }

    static QString sizeText(qint64 bytes) { return QLocale().formattedDataSize(bytes); }
    static QString dateText(const QDateTime& time) {
        return QLocale().toString(time, QLocale::ShortFormat);
    }
    static QString typeText(const QString& modelType) {
        for (const TypeWord& word : kTypeWords) {
            if (modelType == QLatin1String(word.english)) {
                return QString::fromUtf8(word.chinese);
            }
        }
        return modelType;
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
    // The dialog lists only plans and folders, and the words for what has no type of its own.
    int typeWidth = cellWidth(*view, planType());
    for (const TypeWord& word : kTypeWords) {
        typeWidth = std::max(typeWidth, cellWidth(*view, QString::fromUtf8(word.chinese)));
    }
    QHeaderView& header = *view->header();
    for (const auto& [column, width] :
         {std::pair{kSizeColumn, sizeWidth}, std::pair{kTypeColumn, typeWidth},
          std::pair{kDateColumn, dateWidth}}) {
        // Only wider: a column the user widened stays as wide.
        header.resizeSection(column, std::max(width, header.sectionSize(column)));
    }
    view->window()->installEventFilter(new WideEnoughForColumns(*view));
}

}  // namespace kelvane
