/*
 * Makes the main window's controls show a DisplayModel. A copy of what the controls show is kept
 * in shown_, and each apply compares every field with it and writes only the ones that differ. The
 * first apply writes every field, whatever the copy holds. Text fields are decoded from GBK into
 * labels, numbers are written as decimal text, and picture numbers go through showPicture. The log
 * box is handed to its own writer on every call.
 */
#include "window/display_applier.h"

#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QString>
#include <QWidget>
#include <array>
#include <cstddef>
#include <string>

#include "assets/pictures.h"
#include "window/gbk_text.h"
#include "window/picture_box.h"
#include "window/toolkit.h"

namespace kelvane {
namespace {

// The trigger fields in the order of DisplayControls::triggers.
constexpr std::array<std::string TriggerFields::*, 5> kTriggerOrder{
    &TriggerFields::pbFullAction, &TriggerFields::bossAction, &TriggerFields::nearDeathAction,
    &TriggerFields::deathAction, &TriggerFields::actionRate};

// Writes a value through `write` when nothing was shown yet or it differs from what is shown.
template <typename T, typename Write>
void writeIfChanged(bool first, T& shown, const T& wanted, Write write) {
    // first forces a write even when the value equals the copy, since the copy starts from a
    // default model the controls may not show.
    if (first || shown != wanted) {
        write(wanted);
        shown = wanted;
    }
}

// A picture number picks a picture; one that picks none (0 or out of range) leaves the box as it
// was, so `shown` keeps the number of the picture on screen.
void showPicture(PictureBox& box, int& shown, int wanted, QImage (*picture)(int)) {
    // 0 picks no picture, and a number equal to the one on screen needs no reload.
    if (wanted == 0 || wanted == shown) {
        return;
    }
    const QImage image = picture(wanted);
    // A number without a picture leaves both the box and shown as they were: with 3 on screen, 99
    // keeps 3 shown, so a later 3 is not drawn again.
    if (image.isNull()) {
        return;
    }
    box.setPicture(image);
    shown = wanted;
}

}  // namespace

DisplayApplier::DisplayApplier(const DisplayControls& controls)
    : controls_(controls), logBox_(*controls.logBox) {}

void DisplayApplier::apply(const DisplayModel& model) {
    // Read before shownAny_ is set, so only the very first call writes every field.
    const bool first = !shownAny_;
    shownAny_ = true;
    DisplayModel& shown = shown_;
    const DisplayControls& c = controls_;
    auto caption = [](QLabel* label) {
        return [label](const std::string& gbk) { label->setText(fromGbk(gbk)); };
    };
    auto number = [](QLabel* label) {
        return [label](std::int32_t value) { label->setText(QString::number(value)); };
    };

    writeIfChanged(first, shown.formNameRed, model.formNameRed,
                   [&](bool red) { toolkit::setTextColour(*c.formName, red); });
    writeIfChanged(first, shown.formName, model.formName, caption(c.formName));
    for (std::size_t slot = 0; slot < kPbSlotCount; ++slot) {
        writeIfChanged(first, shown.pbNames[slot], model.pbNames[slot], caption(c.pbNames[slot]));
    }

    for (std::size_t k = 0; k < kTriggerOrder.size(); ++k) {
        const auto field = kTriggerOrder[k];
        // The pointer to member walks the fields in kTriggerOrder, so field k goes to the label at
        // index k of c.triggers.
        writeIfChanged(first, shown.triggers.*field, model.triggers.*field, caption(c.triggers[k]));
    }

    writeIfChanged(first, shown.level, model.level, number(c.level));
    writeIfChanged(first, shown.synchro, model.synchro, number(c.synchro));
    writeIfChanged(first, shown.iq, model.iq, number(c.iq));
    for (std::size_t stat = 0; stat < kStatCount; ++stat) {
        writeIfChanged(first, shown.stats[stat], model.stats[stat], number(c.stats[stat]));
        QProgressBar* bar = c.progressBars[stat];
        QLabel* label = c.progress[stat];
        // One write sets both the label and the bar, so the two always show the same value.
        writeIfChanged(first, shown.progress[stat], model.progress[stat],
                       [bar, label](std::int32_t value) {
                           label->setText(QString::number(value));
                           toolkit::setBarPosition(*bar, value);
                       });
    }

    // Pictures ignore first: on the first apply a number equal to shown_'s starting number is not
    // drawn.
    showPicture(*c.formPicture, shown.formPicture, model.formPicture, &formPicture);
    for (std::size_t slot = 0; slot < kPbSlotCount; ++slot) {
        showPicture(*c.pbIcons[slot], shown.pbIcons[slot], model.pbIcons[slot], &pbIcon);
    }

    writeIfChanged(first, shown.storeEnabled, model.storeEnabled,
                   [&](bool enabled) { c.storeButton->setEnabled(enabled); });
    // Called on each apply; the writer compares against its own account, so shown_'s log fields
    // stay as they were.
    logBox_.show(model.feedLog, model.logSummary, model.logEpoch);
    writeIfChanged(first, shown.undoEnabled, model.undoEnabled,
                   [&](bool enabled) { c.undoButton->setEnabled(enabled); });
    writeIfChanged(first, shown.undoCounter, model.undoCounter, caption(c.undoCounter));
    showPicture(*c.feedTablePicture, shown.feedTablePicture, model.feedTablePicture,
                &feedTablePicture);
    // The rules page is multi-line, so it is decoded line by line into the text box.
    writeIfChanged(first, shown.rulesPage, model.rulesPage,
                   [&](const std::string& gbk) { c.rulesPage->setPlainText(fromGbkLines(gbk)); });
}

}  // namespace kelvane
