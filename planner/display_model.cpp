#include "planner/display_model.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "planner/rules_page.h"
#include "planner/undo_ring.h"
#include "rules/form_catalogue.h"
#include "rules/gbk.h"
#include "rules/growth_table.h"
#include "rules/lists.h"

namespace kelvane {
namespace {

// The largest whole number not above a / b, for b > 0 (integer division truncates toward zero).
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

struct SummaryTexts {
    std::string rule;     // CR LF, 24 hyphens, CR LF
    std::string hours;    // " 小时 "
    std::string minutes;  // " 分 "
    std::string seconds;  // " 秒"
    std::string meseta;   // " 美塞塔"
};

const SummaryTexts& summaryTexts() {
    static const SummaryTexts texts{
        "\r\n------------------------\r\n",
        utf8ToGbk(" 小时 "),
        utf8ToGbk(" 分 "),
        utf8ToGbk(" 秒"),
        utf8ToGbk(" 美塞塔"),
    };
    return texts;
}

}  // namespace

TimeFigures timeFigures(std::int32_t timeUnits) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
    std::int64_t seconds = static_cast<std::int64_t>(timeUnits) * 70;
    seconds = seconds > kMax ? kMax : (seconds < kMin ? kMin : seconds);
    const std::int64_t minutes = floorDiv(seconds, 60);
    const std::int64_t hours = floorDiv(minutes, 60);
    TimeFigures figures;
    figures.totalSeconds = static_cast<std::int32_t>(seconds);
    figures.totalMinutes = static_cast<std::int32_t>(minutes);
    figures.totalHours = static_cast<std::int32_t>(hours);
    figures.minutesShown = static_cast<std::int32_t>(minutes - 60 * hours);
    figures.secondsShown = static_cast<std::int32_t>(seconds - 60 * minutes);
    return figures;
}

std::string logSummaryText(const TimeFigures& time, std::int32_t mesetaSpent) {
    const SummaryTexts& texts = summaryTexts();
    std::string summary = texts.rule;
    summary.append(std::to_string(time.totalHours)).append(texts.hours);
    summary.append(std::to_string(time.minutesShown)).append(texts.minutes);
    summary.append(std::to_string(time.secondsShown)).append(texts.seconds);
    summary.append("\r\n").append(std::to_string(mesetaSpent)).append(texts.meseta);
    return summary;
}

bool canUndo(std::int32_t editedSinceLoad, std::int32_t undoCount) {
    return editedSinceLoad != 0 && undoCount != 0;
}

DisplayModel computeDisplayModel(const MagRecord& mag, std::int32_t editedSinceLoad,
                                 std::int32_t undoCount, std::uint64_t logEpoch,
                                 const std::string& previousRulesPage) {
    DisplayModel model;

    // Only a damaged file could bring a form off the catalogue, and those are refused on Open; the
    // model still never looks one up: no name, no triggers, the picture kept.
    const FormEntry* form = findForm(mag.formIndex);
    model.formNameRed = mag.isSpecial;
    if (form != nullptr) {
        model.formName = form->name;
        model.triggers = cutTrigger(form->trigger);
        model.formPicture = mag.formIndex;
    }

    model.pbNames = {mag.centerPb, mag.rightPb, mag.leftPb};
    for (std::size_t slot = 0; slot < kPbSlotCount; ++slot) {
        model.pbIcons[slot] = pbIconNumber(model.pbNames[slot]);
    }

    model.level = mag.level;
    model.synchro = mag.synchro;
    model.iq = mag.iq;
    model.stats = {mag.def, mag.pow, mag.dex, mag.mind};
    model.progress = {mag.defProgress, mag.powProgress, mag.dexProgress, mag.mindProgress};

    if (mag.feedTableIndex >= 1 && mag.feedTableIndex <= kFeedTableCount) {
        model.feedTablePicture = mag.feedTableIndex;
    }

    model.storeEnabled = !(mag.lastFedItem == 0 || mag.storeEveryTime);
    model.undoEnabled = canUndo(editedSinceLoad, undoCount);
    model.undoCounter = std::to_string(undoCount) + "/" + std::to_string(UndoRing::kSlots);

    // A view of the log, never a copy: a count-100 click refreshes 100 times on a log that may
    // hold thousands of lines.
    model.feedLog = mag.feedLog;
    model.logSummary = logSummaryText(timeFigures(mag.timeUnits), mag.mesetaSpent);
    model.logEpoch = logEpoch;

    model.rulesPage = showEvolutionRules(mag, previousRulesPage);
    return model;
}

}  // namespace kelvane
