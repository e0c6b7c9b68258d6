#include "window/main_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPoint>
#include <QProgressBar>
#include <QPushButton>
#include <QUrl>
#include <QWidget>
#include <stdexcept>
#include <string>
#include <vector>

#include "planner/count_text.h"
#include "rules/lists.h"
#include "rules/mag_cells.h"
#include "window/choice_list.h"
#include "window/command_button.h"
#include "window/count_box.h"
#include "window/dialogs.h"
#include "window/display_applier.h"
#include "window/find_control.h"
#include "window/fonts.h"
#include "window/frame_placement.h"
#include "window/gbk_text.h"
#include "window/overstruck_label.h"
#include "window/picture_box.h"
#include "window/tab_control.h"
#include "window/toolkit.h"

namespace kelvane {
namespace {

// The user's guide, installed beside the program, and the link's caption.
const char* const kGuideName = "kelvane-mag-guide.html";
const char* const kGuideCaption = "使用说明";
const char* const kGuideNotOpened =
    "无法打开使用说明：没有找到可以打开网页的程序。\n请用浏览器打开这个文件：\n%1";

Qt::Alignment qtAlignment(Alignment alignment) {
    switch (alignment) {
        case Alignment::kCenter:
            return Qt::AlignHCenter | Qt::AlignVCenter;
        case Alignment::kRight:
            return Qt::AlignRight | Qt::AlignVCenter;
        case Alignment::kLeft:
            break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

void setTextColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget.palette();
    palette.setColor(role, colour);
    widget.setPalette(palette);
}

QLabel* createLabel(const ControlDesign& design, QWidget* container) {
    auto* label =
        needsOverstrike(design.font) ? new OverstruckLabel(container) : new QLabel(container);
    label->setTextFormat(Qt::PlainText);
    label->setText(design.text);
    label->setAlignment(qtAlignment(design.alignment));
    label->setWordWrap(false);
    setTextColour(*label, QPalette::WindowText, Qt::black);
    return label;
}

QPlainTextEdit* createPageBox(QWidget* container) {
    auto* box = new QPlainTextEdit(container);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    box->setPalette(palette);
    return box;
}

QLabel* createHyperlink(QWidget* container) {
    // The link opens the user's guide in the desktop's browser or viewer (MainWindow::openGuide).
    const QString guide = QDir(QCoreApplication::applicationDirPath())
                              .absoluteFilePath(QString::fromUtf8(kGuideName));
    const QString url = QUrl::fromLocalFile(guide).toString(QUrl::FullyEncoded);
    auto* link = new QLabel(container);
    link->setTextFormat(Qt::RichText);
    link->setText(QStringLiteral("<a href=\"%1\">%2</a>")
                      .arg(url.toHtmlEscaped(), QString::fromUtf8(kGuideCaption)));
    link->setOpenExternalLinks(false);
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    link->setFocusPolicy(Qt::NoFocus);
    link->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return link;
}

}  // namespace

template <typename Control>
Control& MainWindow::control(const QString& name) const {
    return findControl<Control>(*this, name);
}

MainWindow::MainWindow(FileAccess& files, Dialogs& dialogs)
    : QMainWindow(nullptr),
      dialogs_(dialogs),
      openLink_([](const QUrl& address) { return QDesktopServices::openUrl(address); }),
      planner_(*this, files) {
    // A fixed frame with a minimise button and no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    buildMenus();
    buildControls();
    fillLists();
    setFocusOrder();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    placeFrameAt(*this, QPoint(kWindowLeft, kWindowTop));

    applier_ = std::make_unique<DisplayApplier>(DisplayControls{
        .formName = &control<QLabel>(kFormName),
        .pbNames = {&control<QLabel>(kCenterPbLabel), &control<QLabel>(kRightPbLabel),
                    &control<QLabel>(kLeftPbLabel)},
        .pbIcons = {&control<PictureBox>(kCenterPbIcon), &control<PictureBox>(kRightPbIcon),
                    &control<PictureBox>(kLeftPbIcon)},
        .triggers = {&control<QLabel>(kPbFullActionLabel), &control<QLabel>(kBossActionLabel),
                     &control<QLabel>(kNearDeathActionLabel), &control<QLabel>(kDeathActionLabel),
                     &control<QLabel>(kActionRateLabel)},
        .level = &control<QLabel>(kLevelLabel),
        .synchro = &control<QLabel>(kSynchroLabel),
        .iq = &control<QLabel>(kIqLabel),
        .stats = {&control<QLabel>(kDefLabel), &control<QLabel>(kPowLabel),
                  &control<QLabel>(kDexLabel), &control<QLabel>(kMindLabel)},
        .progress = {&control<QLabel>(kDefProgressLabel), &control<QLabel>(kPowProgressLabel),
                     &control<QLabel>(kDexProgressLabel), &control<QLabel>(kMindProgressLabel)},
        .progressBars = {&control<QProgressBar>(kDefBar), &control<QProgressBar>(kPowBar),
                         &control<QProgressBar>(kDexBar), &control<QProgressBar>(kMindBar)},
        .formPicture = &control<PictureBox>(kFormPicture),
        .feedTablePicture = &control<PictureBox>(kFeedTablePicture),
        .storeButton = &control<QPushButton>(kStoreButton),
        .undoButton = &control<QPushButton>(kUndoButton),
        .undoCounter = &control<QLabel>(kUndoCounter),
        .logBox = &control<QPlainTextEdit>(kLogBox),
        .rulesPage = &control<QPlainTextEdit>(kRulesPage),
    });
    bindEvents();

    // The window and its controls exist: the creation handler sets the start state and runs the
    // first refresh before the user can act.
    planner_.onMainWindowCreated();
    setWindowTitle(fromGbk(planner_.windowTitle()));
}

MainWindow::~MainWindow() = default;

void MainWindow::buildMenus() {
    for (const MenuDesign& menuDesign : kelvane::menuDesign()) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(menuDesign.title));
        for (const MenuItemDesign& item : menuDesign.items) {
            if (item.command == MenuCommand::kNone) {
                menu->addSeparator();
                continue;
            }
            QAction* action = menu->addAction(QString::fromUtf8(item.text));
            action->setObjectName(QString::fromUtf8(item.name));
            const MenuCommand command = item.command;
            connect(action, &QAction::triggered, this,
                    [this, command] { runMenuCommand(command); });
        }
    }
}

void MainWindow::buildControls() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("clientArea"));
    client->setFixedSize(kClientWidth, kClientHeight);
    // The window opens with the focus on its background, not on the first list, so the wheel or a
    // key changes nothing before the user clicks a control or tabs to one; a click on the
    // background takes the focus back. The background is no stop of the Tab key.
    client->setFocusPolicy(Qt::ClickFocus);
    client->setFocus(Qt::OtherFocusReason);
    setCentralWidget(client);
    background_ = client;
    for (const ControlDesign& design : windowDesign()) {
        QWidget* container =
            design.container.isEmpty() ? client : &control<QWidget>(design.container);
        QWidget* widget = createControl(design, container);
        widget->setObjectName(design.name);
        widget->setFont(designFont(design.font));
        if (design.kind != ControlKind::kPageBox) {
            widget->setGeometry(design.rect);
        }
    }
}

QWidget* MainWindow::createControl(const ControlDesign& design, QWidget* container) {
    switch (design.kind) {
        case ControlKind::kGroupBox:
            return new QGroupBox(container);
        case ControlKind::kLabel:
            return createLabel(design, container);
        case ControlKind::kComboBox:
            return new ChoiceList(container);
        case ControlKind::kCountBox: {
            auto* box = new CountBox(container);
            box->setText(design.text);
            auto* spinner = new CountSpinner(*box, container);
            spinner->setObjectName(spinnerNameOf(design.name));
            spinner->setGeometry(design.rect.right() + 1, design.rect.top(), kSpinnerWidth,
                                 design.rect.height());
            return box;
        }
        case ControlKind::kButton:
            return new CommandButton(design.text, container);
        case ControlKind::kCheckBox:
            return new QCheckBox(design.text, container);
        case ControlKind::kFormPicture:
            return new PictureBox(PictureBox::Look::kFramedCentered, container);
        case ControlKind::kPbIcon:
            return new PictureBox(PictureBox::Look::kFramedScaled, container);
        case ControlKind::kTablePicture:
            return new PictureBox(PictureBox::Look::kPlainCentered, container);
        case ControlKind::kProgressBar: {
            auto* bar = new QProgressBar(container);
            bar->setRange(0, 100);
            bar->setValue(0);
            bar->setTextVisible(false);
            return bar;
        }
        case ControlKind::kTabControl:
            return new TabControl(container);
        case ControlKind::kPageBox: {
            auto& tabs = dynamic_cast<TabControl&>(*container);
            QPlainTextEdit* box = createPageBox(container);
            tabs.addPageBox(box, design.text, design.rect);
            return box;
        }
        case ControlKind::kHyperlink:
            return createHyperlink(container);
    }
    throw std::logic_error("unknown control kind");
}

void MainWindow::fillLists() {
    auto fill = [](QComboBox& list, auto&& texts) {
        for (const std::string& text : texts) {
            list.addItem(fromGbk(text));
        }
        list.setCurrentIndex(0);
    };
    fill(control<QComboBox>(kClassList), classNames());
    fill(control<QComboBox>(kIdList), idNames());
    QComboBox& cells = control<QComboBox>(kCellList);
    cells.addItem(fromGbk(magCellPrompt()));
    for (int cell = 1; cell <= kMagCellCount; ++cell) {
        cells.addItem(fromGbk(*magCellName(cell)));
    }
    cells.setCurrentIndex(0);
    QLabel& credit = control<QLabel>(kCreditLine);
    credit.setText(fromGbk(creditLine()));
}

void MainWindow::bindEvents() {
    // Only the user's actions run handlers, and only a real change of a list's selection is a
    // choice: re-choosing the item a list shows raises nothing. The program's own selections go
    // through toolkit::selectByText, which raises no event; `clicked` is raised by the user alone.
    connect(&control<QComboBox>(kClassList), &QComboBox::currentIndexChanged, this,
            [this](int selection) { planner_.onClassSelected(selection); });
    connect(&control<QComboBox>(kIdList), &QComboBox::currentIndexChanged, this,
            [this](int selection) { planner_.onIdSelected(selection); });
    connect(&control<QComboBox>(kCellList), &QComboBox::currentIndexChanged, this,
            [this](int selection) { planner_.onCellSelected(selection); });
    for (int item = 1; item <= kItemCount; ++item) {
        QLineEdit* box = &control<QLineEdit>(countBoxName(item));
        // The correction writes the box, which raises this event again; that nested run finds the
        // corrected content in range and writes nothing. A "1" stands in for a count not typed
        // yet: it is left selected, so that the next digit replaces it. A "100" is the top: the
        // caret stands after it, so that a further digit is refused (the box is full) instead of
        // replacing the top with a count of one digit.
        connect(box, &QLineEdit::textChanged, this, [box](const QString& content) {
            if (auto corrected = Planner::onCountChanged(content.toStdString())) {
                box->setText(QString::fromStdString(*corrected));
                if (*corrected == std::to_string(kMinCount)) {
                    box->selectAll();
                }
            }
        });
        connect(&control<QPushButton>(feedButtonName(item)), &QAbstractButton::clicked, this,
                [this, item, box] { planner_.onFeedClicked(item, box->text().toStdString()); });
    }
    connect(&control<QPushButton>(kUseCellButton), &QAbstractButton::clicked, this,
            [this] { planner_.useMagCell(); });
    connect(&control<QPushButton>(kStoreButton), &QAbstractButton::clicked, this,
            [this] { planner_.onStoreClicked(); });
    connect(&control<QPushButton>(kUndoButton), &QAbstractButton::clicked, this,
            [this] { planner_.onUndoClicked(); });
    connect(&control<QCheckBox>(kStoreEveryTimeBox), &QAbstractButton::clicked, this,
            [this](bool checked) { planner_.onStoreEveryTimeClicked(checked); });
    connect(&control<QLabel>(kHyperlink), &QLabel::linkActivated, this, &MainWindow::openGuide);
}

void MainWindow::setFocusOrder() {
    const std::vector<QString>& order = focusOrder();
    for (std::size_t k = 0; k + 1 < order.size(); ++k) {
        setTabOrder(&control<QWidget>(order[k]), &control<QWidget>(order[k + 1]));
    }
}

bool MainWindow::focusNextPrevChild(bool next) {
    // A control that loses the focus by greying out (the undo button after the last step, the
    // store button after a store) asks for the next one in the Tab order, which would put the
    // focus on a list that the wheel then changes. It goes back to the background instead, as
    // when the window opened; the Tab key, asked by an enabled control, moves along the order.
    QWidget* focused = focusWidget();
    if (focused != nullptr && !focused->isEnabled() && background_->isEnabled()) {
        background_->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return QMainWindow::focusNextPrevChild(next);
}

void MainWindow::runMenuCommand(MenuCommand command) {
    switch (command) {
        case MenuCommand::kReset:
            planner_.onResetMenu();
            break;
        case MenuCommand::kOpen:
            planner_.onOpenMenu();
            break;
        case MenuCommand::kSave:
            planner_.onSaveMenu();
            break;
        case MenuCommand::kClose:
            // Nothing is asked and nothing saved: closing the window ends the program.
            close();
            break;
        case MenuCommand::kAbout:
            planner_.onAboutMenu();
            break;
        case MenuCommand::kNone:
            break;
    }
}

void MainWindow::openGuide(const QString& address) {
    // Without a browser or a desktop that opens web pages (no xdg-open) nothing opens the guide;
    // the user is told where it is, in a text that can be selected and copied.
    const QUrl url(address);
    if (!openLink_(url)) {
        dialogs_.showMessage(
            this,
            QString::fromUtf8(kGuideNotOpened).arg(QDir::toNativeSeparators(url.toLocalFile())),
            QString());
    }
}

void MainWindow::applyDisplay(const DisplayModel& model) {
    applier_->apply(model);
}

void MainWindow::showMessage(const std::string& text, const std::string& title) {
    dialogs_.showMessage(this, fromGbk(text), fromGbk(title));
}

void MainWindow::showChoices(int classIndex, int idIndex, bool storeEveryTime) {
    // Each list shows the item that the record names, looked up by its text; a number off the list
    // leaves the list as it is.
    auto show = [](QComboBox& list, int index) {
        if (index >= 1 && index <= list.count()) {
            toolkit::selectByText(list, list.itemText(index - 1));
        }
    };
    show(control<QComboBox>(kClassList), classIndex);
    show(control<QComboBox>(kIdList), idIndex);
    control<QCheckBox>(kStoreEveryTimeBox).setChecked(storeEveryTime);  // raises no click event
}

void MainWindow::resetInputs() {
    for (int item = 1; item <= kItemCount; ++item) {
        control<QLineEdit>(countBoxName(item)).setText(fromGbk(kFirstCountText));
    }
    toolkit::selectByText(control<QComboBox>(kCellList), fromGbk(magCellPrompt()));
}

std::optional<std::string> MainWindow::askSaveFileName(const std::string& proposedName) {
    const auto chosen = dialogs_.getFileName(this, FileDialogMode::kSave, fromGbk(proposedName));
    if (!chosen) {
        return std::nullopt;
    }
    return chosen->toStdString();
}

std::optional<std::string> MainWindow::askOpenFileName() {
    const auto chosen = dialogs_.getFileName(this, FileDialogMode::kOpen, QString());
    if (!chosen) {
        return std::nullopt;
    }
    return chosen->toStdString();
}

void MainWindow::fileUsed(const std::string& path) {
    dialogs_.fileUsed(QString::fromStdString(path));
}

}  // namespace kelvane
