#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "rules/form_catalogue.h"
#include "rules/mag_record.h"

namespace kelvane {

// The PB slots in the order the refresh writes them.
enum PbSlot : std::size_t { kCenterPb, kRightPb, kLeftPb, kPbSlotCount };

// The four stats in record order.
enum Stat : std::size_t { kDef, kPow, kDex, kMind, kStatCount };

// Everything one display refresh writes, computed from the planner state by one pure function and
// then applied to the controls by the window. Texts are GBK. A picture number of 0 means "keep the
// picture shown before" (a PB text that matches no icon, a feeding table outside 1..8).
struct DisplayModel {
    std::string formName;      // 标签3 caption
    bool formNameRed = false;  // 标签3 text colour: red while the form is special

    std::array<std::string, kPbSlotCount> pbNames;  // 标签49, 标签48, 标签47: the texts as stored
    std::array<int, kPbSlotCount> pbIcons{};  // 图片框4, 图片框5, 图片框3: pbIcons 1..7

    TriggerFields triggers;  // 标签57, 标签56, 标签55, 标签54, 标签65

    std::int32_t level = 0;                        // 标签7
    std::int32_t synchro = 0;                      // 标签8
    std::int32_t iq = 0;                           // 标签9
    std::array<std::int32_t, kStatCount> stats{};  // 标签14 .. 标签17
    std::array<std::int32_t, kStatCount> progress{};  // 标签18 .. 标签21, and 进度条1 .. 进度条4

    int formPicture = 0;       // 图片框1, formPictures 1..75
    int feedTablePicture = 0;  // 图片框2, feedTablePictures 1..8

    bool storeEnabled = false;  // 按钮13
    bool undoEnabled = false;   // 按钮14
    std::string undoCounter;    // 标签34, "N/100"

    // 编辑框12 shows feedLog followed by logSummary (CR LF, 24 hyphens, CR LF, the time line, CR
    // LF, the meseta line). feedLog views the record's log and stays valid until the planner next
    // changes. Within one logEpoch the log only grows at its end or, by undo, is cut back to an
    // earlier length of itself, so what a view shows of it stays right up to the shorter of the two
    // lengths and only the rest needs writing. Reset and Open, which replace it, start a new epoch.
    std::string_view feedLog;
    std::string logSummary;
    std::uint64_t logEpoch = 0;

    std::string rulesPage;  // 编辑框13
};

// The time summary of a plan. timeUnits counts units of 70 seconds; the seconds are formed in 64
// bits and held at the ends of the 32-bit range, then split by floor division.
struct TimeFigures {
    std::int32_t totalSeconds = 0;
    std::int32_t totalMinutes = 0;
    std::int32_t totalHours = 0;
    std::int32_t minutesShown = 0;  // totalMinutes - 60 * totalHours
    std::int32_t secondsShown = 0;  // totalSeconds - 60 * totalMinutes
};
TimeFigures timeFigures(std::int32_t timeUnits);

// CR LF, 24 hyphens, CR LF, "H 小时 M 分 S 秒", CR LF, "N 美塞塔" (GBK): what the log box shows
// after the log.
std::string logSummaryText(const TimeFigures& time, std::int32_t mesetaSpent);

// Whether there is a step to undo: the plan was changed since it was started, reset or opened, and
// the history holds a snapshot. It enables the undo button, and the planner's undo keeps to it.
bool canUndo(std::int32_t editedSinceLoad, std::int32_t undoCount);

// The display model of a planner state: the record, the edited flag, the undo count, the log's
// epoch and the rules page shown before. Pure; feedLog views mag.feedLog.
DisplayModel computeDisplayModel(const MagRecord& mag, std::int32_t editedSinceLoad,
                                 std::int32_t undoCount, std::uint64_t logEpoch,
                                 const std::string& previousRulesPage);

}  // namespace kelvane
