/*
 * Carries a DisplayModel onto the window's controls, writing only what differs from shown_, the
 * copy of the values last put on screen. The first apply writes every value, because no copy
 * exists yet. Later applies set again only the controls whose value changed. Pictures follow their
 * own rule keyed by picture number, and the log box is handed its content on every apply.
 */
#include "window/qt/display_applier.h"

#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QString>
#include <QWidget>
#include <cstddef>

#include "assets/pictures.h"
#include "window/qt/gbk_text.h"
#include "window/qt/picture_box.h"
#include "window/qt/toolkit.h"

namespace kelvane {
namespace {

// Writes a value through `write` when nothing was shown yet or it differs from what is shown.
template <typename T, typename Write>
void writeIfChanged(bool first, T& shown, const T& wanted, Write write) {
    // `first` forces the write even when a newly made shown value already equals the wanted one,
    // e.g. a level of 0 that was never put on screen.
    if (first || shown != wanted) {
        write(wanted);
        // Recorded only after writing, so `shown` always mirrors what the control holds.
        shown = wanted;
    }
}

// A picture number picks a picture; one that picks none (0 or out of range) leaves the box as it
// was, so `shown` keeps the number of the picture on screen.
void showPicture(PictureBox& box, int& shown, int wanted, QImage (*picture)(int)) {
    // A number of 0 keeps the box's last picture and its number in `shown`, so returning to that
    // picture later counts as no change.
    if (wanted == 0 || wanted == shown) {
        return;
    }
    const QImage image = picture(wanted);
    // An out-of-range number gives a null image; returning before `shown` is set means the same
    // number is tried again on the next apply.
    if (image.isNull()) {
        return;
    }
    toolkit::setPicture(box, image);
    shown = wanted;
}

}  // namespace

DisplayApplier::DisplayApplier(const DisplayControls& controls)
    : controls_(controls), logBox_(*controls.logBox) {}

void DisplayApplier::apply(const DisplayModel& model) {
    // shown_ stays empty until the first apply, so its emptiness marks the first call; emplace
    // then creates the values later calls compare against.
    const bool first = !shown_.has_value();
    if (first) {
        shown_.emplace();
    }
    ShownDisplay& shown = *shown_;
    const DisplayControls& c = controls_;
    // caption(label) makes a writer that turns GBK bytes into a QString for that label;
    // number(label) does the same for an integer.
    auto caption = [](QLabel* label) {
        return [label](const std::string& gbk) { toolkit::setCaption(*label, fromGbk(gbk)); };
    };
    auto number = [](QLabel* label) {
        return [label](std::int32_t value) { toolkit::setCaption(*label, QString::number(value)); };
    };

    // Colour and text are tracked separately, so a change of colour alone does not rewrite the
    // name.
    writeIfChanged(first, shown.formNameRed, model.formNameRed,
                   [&](bool red) { toolkit::setTextColour(*c.formName, red); });
    writeIfChanged(first, shown.formName, model.formName, caption(c.formName));
    writeIfChanged(first, shown.centerPb, model.centerPb, caption(c.centerPb));
    writeIfChanged(first, shown.rightPb, model.rightPb, caption(c.rightPb));
    writeIfChanged(first, shown.leftPb, model.leftPb, caption(c.leftPb));

    // Kept in the order of c.triggers and shown.triggers, so index k pairs a model field, its
    // control and its shown value.
    const std::array<const std::string*, 5> triggers{
        &model.triggers.pbFullAction, &model.triggers.bossAction, &model.triggers.nearDeathAction,
        &model.triggers.deathAction, &model.triggers.actionRate};
    for (std::size_t k = 0; k < triggers.size(); ++k) {
        writeIfChanged(first, shown.triggers[k], *triggers[k], caption(c.triggers[k]));
    }

    writeIfChanged(first, shown.level, model.level, number(c.level));
    writeIfChanged(first, shown.synchro, model.synchro, number(c.synchro));
    writeIfChanged(first, shown.iq, model.iq, number(c.iq));
    // Ordered def, pow, dex, mind, matching c.stats, c.bars and c.progress by index.
    const std::array<std::int32_t, 4> stats{model.def, model.pow, model.dex, model.mind};
    const std::array<std::int32_t, 4> progress{model.defProgress, model.powProgress,
                                               model.dexProgress, model.mindProgress};
    for (std::size_t k = 0; k < stats.size(); ++k) {
        writeIfChanged(first, shown.stats[k], stats[k], number(c.stats[k]));
    }
    for (std::size_t k = 0; k < progress.size(); ++k) {
        QProgressBar* bar = c.bars[k];
        QLabel* label = c.progress[k];
        // One shown number drives both the progress label and its bar, so the two always change
        // together.
        writeIfChanged(first, shown.progress[k], progress[k], [bar, label](std::int32_t value) {
            toolkit::setCaption(*label, QString::number(value));
            toolkit::setBarPosition(*bar, value);
        });
    }

    showPicture(*c.formPicture, shown.formPicture, model.formPicture, &formPicture);
    showPicture(*c.centerPbIcon, shown.centerPbIcon, model.centerPbIcon, &pbIcon);
    showPicture(*c.rightPbIcon, shown.rightPbIcon, model.rightPbIcon, &pbIcon);
    showPicture(*c.leftPbIcon, shown.leftPbIcon, model.leftPbIcon, &pbIcon);

    writeIfChanged(first, shown.storeEnabled, model.storeEnabled,
                   [&](bool enabled) { toolkit::setEnabled(*c.storeButton, enabled); });
    // No comparison here: the log, its summary and its epoch go to the log box on every apply.
    logBox_.show(model.feedLog, model.logSummary, model.logEpoch);
    writeIfChanged(first, shown.undoEnabled, model.undoEnabled,
                   [&](bool enabled) { toolkit::setEnabled(*c.undoButton, enabled); });
    writeIfChanged(first, shown.undoCounter, model.undoCounter, caption(c.undoCounter));
    showPicture(*c.feedTablePicture, shown.feedTablePicture, model.feedTablePicture,
                &feedTablePicture);
    // The rules page's content is replaced as a whole whenever its GBK text differs from the one
    // shown.
    writeIfChanged(first, shown.rulesPage, model.rulesPage, [&](const std::string& gbk) {
        toolkit::setContent(*c.rulesPage, fromGbkLines(gbk));
    });
}

}  // namespace kelvane
