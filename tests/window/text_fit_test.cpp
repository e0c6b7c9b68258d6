// Every text the window shows fits its control whole, in the faces the design's fonts are drawn
// with and unstretched: the items of the three lists, the captions, every value a label shows and
// every line of the log box and of the rules page, for every class and ID raised to the level cap.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRawFont>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextLine>
#include <QTextOption>
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "planner/display_model.h"
#include "planner/planner.h"
#include "rules/lists.h"
#include "rules/mag_cells.h"
#include "tests/support/planner_fakes.h"
#include "tests/support/text_lines.h"
#include "tests/support/window_fixture.h"
#include "window/gbk_text.h"
#include "window/overstruck_label.h"
#include "window/window_design.h"

namespace kelvane {
namespace {

using test::splitLines;
using test::u;

constexpr std::int32_t kLevelCap = 200;

// The labels the display refresh writes, each with the field of the display model it shows.
struct TextLabel {
    const char* label;
    const std::string& (*field)(const DisplayModel&);
};
struct NumberLabel {
    const char* label;
    const std::int32_t& (*field)(const DisplayModel&);
};

const TextLabel kTextLabels[] = {
    {kFormName, [](const DisplayModel& m) -> const std::string& { return m.formName; }},
    {kCenterPbLabel,
     [](const DisplayModel& m) -> const std::string& { return m.pbNames[kCenterPb]; }},
    {kRightPbLabel,
     [](const DisplayModel& m) -> const std::string& { return m.pbNames[kRightPb]; }},
    {kLeftPbLabel, [](const DisplayModel& m) -> const std::string& { return m.pbNames[kLeftPb]; }},
    {kPbFullActionLabel,
     [](const DisplayModel& m) -> const std::string& { return m.triggers.pbFullAction; }},
    {kBossActionLabel,
     [](const DisplayModel& m) -> const std::string& { return m.triggers.bossAction; }},
    {kNearDeathActionLabel,
     [](const DisplayModel& m) -> const std::string& { return m.triggers.nearDeathAction; }},
    {kDeathActionLabel,
     [](const DisplayModel& m) -> const std::string& { return m.triggers.deathAction; }},
    {kActionRateLabel,
     [](const DisplayModel& m) -> const std::string& { return m.triggers.actionRate; }},
    {kUndoCounter, [](const DisplayModel& m) -> const std::string& { return m.undoCounter; }},
};
const NumberLabel kNumberLabels[] = {
    {kLevelLabel, [](const DisplayModel& m) -> const std::int32_t& { return m.level; }},
    {kSynchroLabel, [](const DisplayModel& m) -> const std::int32_t& { return m.synchro; }},
    {kIqLabel, [](const DisplayModel& m) -> const std::int32_t& { return m.iq; }},
    {kDefLabel, [](const DisplayModel& m) -> const std::int32_t& { return m.stats[kDef]; }},
    {kPowLabel, [](const DisplayModel& m) -> const std::int32_t& { return m.stats[kPow]; }},
    {kDexLabel, [](const DisplayModel& m) -> const std::int32_t& { return m.stats[kDex]; }},
    {kMindLabel, [](const DisplayModel& m) -> const std::int32_t& { return m.stats[kMind]; }},
    {kDefProgressLabel,
     [](const DisplayModel& m) -> const std::int32_t& { return m.progress[kDef]; }},
    {kPowProgressLabel,
     [](const DisplayModel& m) -> const std::int32_t& { return m.progress[kPow]; }},
    {kDexProgressLabel,
     [](const DisplayModel& m) -> const std::int32_t& { return m.progress[kDex]; }},
    {kMindProgressLabel,
     [](const DisplayModel& m) -> const std::int32_t& { return m.progress[kMind]; }},
};

// Every distinct text the planner gave its window to show, each kept once.
struct ShownTexts {
    std::set<std::string> logLines;   // the log box: the log and its summary
    std::set<std::string> pageLines;  // the rules page
    std::vector<std::set<std::string>> labelTexts{std::size(kTextLabels)};
    std::vector<std::set<std::int32_t>> labelNumbers{std::size(kNumberLabels)};
};

// A window that keeps what each refresh would show. The log only grows while a plan is fed, so its
// lines are taken once, from the last refresh of a plan.
class CollectingUi final : public test::ScreenlessUi {
  public:
    explicit CollectingUi(ShownTexts& shown) : shown_(shown) {}

    void applyDisplay(const DisplayModel& model) override {
        ScreenlessUi::applyDisplay(model);
        for (std::size_t k = 0; k < std::size(kTextLabels); ++k) {
            shown_.labelTexts[k].insert(kTextLabels[k].field(model));
        }
        for (std::size_t k = 0; k < std::size(kNumberLabels); ++k) {
            shown_.labelNumbers[k].insert(kNumberLabels[k].field(model));
        }
        if (model.rulesPage != lastPage_) {
            lastPage_ = model.rulesPage;
            for (std::string& line : splitLines(lastPage_)) {
                shown_.pageLines.insert(std::move(line));
            }
        }
    }

  private:
    ShownTexts& shown_;
    std::string lastPage_;
};

struct FeedClick {
    int item;
    const char* count;
};

// A feeding plan repeats its clicks until the mag reaches the level cap. Each leans on other stats,
// so that the plans between them pass through many of the forms of each evolution. Two plans try
// the mag cells too, before every fourth round of clicks from a level on, each mag from its own
// first cell, so that the cells' forms and the forms they lead on to appear as well.
struct FeedingPlan {
    const char* name;
    std::vector<FeedClick> clicks;
    std::int32_t cellsFromLevel = kLevelCap + 1;
};

const FeedingPlan kPlans[] = {
    {"POW first", {{3, "10"}, {11, "10"}}},
    {"MIND first", {{6, "10"}, {11, "10"}}},
    {"DEX first", {{8, "10"}, {7, "10"}, {11, "10"}}},
    {"evenly", {{9, "10"}, {10, "10"}, {1, "1"}, {11, "10"}}},
    {"cells from the start", {{4, "5"}, {11, "10"}, {2, "5"}}, 0},
    {"cells from level 50", {{5, "5"}, {11, "10"}, {8, "5"}}, 50},
};

// Raises a mag of this class and ID by the plan to the level cap, with a store, store every time
// switched on and off and a feeding at the cap on the way; returns the level reached.
std::int32_t raiseToCap(ShownTexts& shown, int classSelection, int idSelection,
                        const FeedingPlan& plan) {
    CollectingUi ui(shown);
    test::MemoryFiles files;
    Planner planner(ui, files);
    planner.onMainWindowCreated();
    planner.onClassSelected(classSelection);
    planner.onIdSelected(idSelection);
    planner.onStoreEveryTimeClicked(true);
    const int firstCell = 1 + (classSelection * kIdCount + idSelection) % kMagCellCount;
    for (int round = 0; round < 400 && planner.record().level < kLevelCap; ++round) {
        const bool triesCells = round % 4 == 0 && planner.record().level >= plan.cellsFromLevel;
        for (int k = 0; triesCells && k < kMagCellCount; ++k) {
            planner.onCellSelected(1 + (firstCell - 1 + k) % kMagCellCount);
            planner.useMagCell();
        }
        for (const FeedClick& click : plan.clicks) {
            planner.onFeedClicked(click.item, click.count);
        }
        if (round == 2) {
            planner.onStoreEveryTimeClicked(false);
        }
        if (round % 5 == 3 && planner.displayModel().storeEnabled) {
            planner.onStoreClicked();
        }
    }
    planner.onFeedClicked(11, "100");
    const DisplayModel last = planner.displayModel();
    for (std::string_view text : {last.feedLog, std::string_view(last.logSummary)}) {
        for (std::string& line : splitLines(text)) {
            shown.logLines.insert(std::move(line));
        }
    }
    return planner.record().level;
}

ShownTexts everythingShown() {
    ShownTexts shown;
    for (int classSelection = 0; classSelection < kClassCount; ++classSelection) {
        for (int idSelection = 0; idSelection < kIdCount; ++idSelection) {
            for (const FeedingPlan& plan : kPlans) {
                const std::int32_t level = raiseToCap(shown, classSelection, idSelection, plan);
                EXPECT_EQ(level, kLevelCap)
                    << "class " << classNames()[static_cast<std::size_t>(classSelection)] << ", ID "
                    << idNames()[static_cast<std::size_t>(idSelection)] << ", plan " << plan.name;
            }
        }
    }
    return shown;
}

// The width a page box lays its lines out in: its viewport less the document's margins.
qreal textWidth(const QPlainTextEdit& box) {
    return box.viewport()->width() - 2 * box.document()->documentMargin();
}

// The number of lines the box breaks a line of text into, laid out as the box lays it out.
int linesInBox(const QPlainTextEdit& box, const QString& text) {
    QTextLayout layout(text, box.document()->defaultFont());
    layout.setTextOption(box.document()->defaultTextOption());
    layout.beginLayout();
    int lines = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(textWidth(box));
        ++lines;
    }
    layout.endLayout();
    return lines;
}

bool unstretched(const QFont& font) {
    return font.stretch() == QFont::AnyStretch || font.stretch() == QFont::Unstretched;
}

// The characters of a text that the first face of the font lacks, which a fallback face of
// another measure would draw.
QString missingGlyphs(const QFont& font, const QString& text) {
    const QRawFont face = QRawFont::fromFont(font);
    QString missing;
    for (const QChar c : text) {
        if (!face.supportsCharacter(c)) {
            missing += c;
        }
    }
    return missing;
}

class TextFitTest : public test::WindowTest {
  protected:
    // The shown item drawn by the list's style as the list draws it, on an image wider than the
    // list, in the list's own rectangle or in one with room to spare: a text that the style cuts
    // or elides draws differently in the two.
    static constexpr int kRoomToSpare = 200;
    QImage drawnItem(const QComboBox& list, const QString& text, bool roomToSpare) {
        QStyleOptionComboBox option;
        option.initFrom(&list);
        option.editable = false;
        option.frame = true;
        option.currentText = text;
        option.rect = QRect(QPoint(0, 0), list.size() + QSize(roomToSpare ? kRoomToSpare : 0, 0));
        QImage image(list.size() + QSize(kRoomToSpare, 0), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setFont(list.font());
        list.style()->drawControl(QStyle::CE_ComboBoxLabel, &option, &painter, &list);
        painter.end();
        return image;
    }

    // Checks that every line is laid out on one line of the box, in the box's first face.
    void expectEachLineWhole(const char* boxName, const std::set<std::string>& lines) {
        const auto& box = find<QPlainTextEdit>(boxName);
        ASSERT_TRUE(unstretched(box.font()));
        ASSERT_GT(textWidth(box), 0);
        for (const std::string& gbk : lines) {
            const QString line = fromGbk(gbk);
            EXPECT_EQ(linesInBox(box, line), 1)
                << boxName << ": \"" << line.toStdString() << "\" takes "
                << QFontMetrics(box.font()).horizontalAdvance(line) << " of " << textWidth(box)
                << " px";
            EXPECT_EQ(missingGlyphs(box.font(), line), QString()) << line.toStdString();
        }
    }

    // Checks that a label shows its text whole, unstretched and in its own face.
    void expectLabelShowsWhole(const QLabel& label) {
        const QString name = label.objectName();
        EXPECT_TRUE(unstretched(label.font())) << name.toStdString();
        if (label.textFormat() == Qt::RichText) {
            EXPECT_LE(label.sizeHint().width(), label.contentsRect().width()) << name.toStdString();
            return;
        }
        // An overstruck text's ink reaches a pixel past its advance.
        const int overstrike = dynamic_cast<const OverstruckLabel*>(&label) != nullptr
                                   ? OverstruckLabel::kOverstrike
                                   : 0;
        const int needed = QFontMetrics(label.font()).horizontalAdvance(label.text()) + overstrike;
        EXPECT_LE(needed, label.contentsRect().width())
            << name.toStdString() << " \"" << label.text().toStdString() << "\"";
        EXPECT_EQ(missingGlyphs(label.font(), label.text()), QString())
            << name.toStdString() << " \"" << label.text().toStdString() << "\"";
    }

    void SetUp() override {
        // The page boxes lay out their text once shown, each on its page.
        window->show();
        auto& tabs = find<QTabWidget>(kLogAndRulesTabs);
        for (int page = tabs.count() - 1; page >= 0; --page) {
            tabs.setCurrentIndex(page);
        }
    }
};

TEST_F(TextFitTest, EveryItemOfTheListsShowsWholeInItsTextField) {
    for (const char* name : {kClassList, kIdList, kCellList}) {
        const auto& list = find<QComboBox>(name);
        EXPECT_TRUE(unstretched(list.font())) << name;
        for (int item = 0; item < list.count(); ++item) {
            const QString text = list.itemText(item);
            SCOPED_TRACE(std::string(name) + " \"" + text.toStdString() + "\"");
            EXPECT_TRUE(drawnItem(list, text, false) == drawnItem(list, text, true));
            EXPECT_EQ(missingGlyphs(list.font(), text), QString());
        }
    }
}

TEST_F(TextFitTest, EveryCaptionShowsWholeUnstretched) {
    for (const ControlDesign& design : windowDesign()) {
        SCOPED_TRACE(design.name.toStdString());
        QWidget& control = find<QWidget>(design.name);
        if (auto* label = qobject_cast<QLabel*>(&control)) {
            expectLabelShowsWhole(*label);
        } else if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
            EXPECT_TRUE(unstretched(button->font()));
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const QStyle::SubElement contents = qobject_cast<QCheckBox*>(button) != nullptr
                                                    ? QStyle::SE_CheckBoxContents
                                                    : QStyle::SE_PushButtonContents;
            EXPECT_LE(QFontMetrics(button->font()).horizontalAdvance(button->text()),
                      button->style()->subElementRect(contents, &option, button).width())
                << button->text().toStdString();
        }
    }
}

// Raising every class and ID by every plan is the slow part, so one test checks all it shows.
TEST_F(TextFitTest, EveryTextShownOnTheWayToTheLevelCapShowsWhole) {
    const ShownTexts shown = everythingShown();

    // Every line of the log box and of the rules page takes one line of its box.
    expectEachLineWhole(kLogBox, shown.logLines);
    expectEachLineWhole(kRulesPage, shown.pageLines);

    // Each label is written every distinct value it was given, through the window's own refresh.
    // The model is the test's own copy, written through the accessors that read it.
    std::size_t rounds = 0;
    for (const auto& texts : shown.labelTexts) {
        rounds = std::max(rounds, texts.size());
    }
    for (const auto& numbers : shown.labelNumbers) {
        rounds = std::max(rounds, numbers.size());
    }
    for (std::size_t round = 0; round < rounds; ++round) {
        DisplayModel model = window->planner().displayModel();
        for (std::size_t k = 0; k < std::size(kTextLabels); ++k) {
            const auto& texts = shown.labelTexts[k];
            const_cast<std::string&>(kTextLabels[k].field(model)) =
                *std::next(texts.begin(), round % texts.size());
        }
        for (std::size_t k = 0; k < std::size(kNumberLabels); ++k) {
            const auto& numbers = shown.labelNumbers[k];
            const_cast<std::int32_t&>(kNumberLabels[k].field(model)) =
                *std::next(numbers.begin(), round % numbers.size());
        }
        window->applyDisplay(model);
        for (const TextLabel& field : kTextLabels) {
            expectLabelShowsWhole(find<QLabel>(u(field.label)));
        }
        for (const NumberLabel& field : kNumberLabels) {
            expectLabelShowsWhole(find<QLabel>(u(field.label)));
        }
    }
}

}  // namespace
}  // namespace kelvane
