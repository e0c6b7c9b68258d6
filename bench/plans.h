#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "rules/mag_record.h"

namespace kelvane {
class Planner;
}

namespace kelvane::bench {

// The plan sizes the benchmarks compare: the number of lines of the feeding log.
inline constexpr int kSmallPlan = 10;
inline constexpr int kMediumPlan = 1000;
inline constexpr int kLargePlan = 10000;
inline constexpr int kVeryLargePlan = 100000;
inline constexpr int kHugePlan = 1000000;

// The item the benchmarks feed (row 1, "小HP回复液") and the count of one click.
inline constexpr int kClickItem = 1;
inline constexpr std::string_view kClickCount = "100";

// Number of lines of a feeding log (lines are joined by CR LF).
int logLineCount(std::string_view feedLog);

// A record whose log holds exactly `lines` lines: a young mag fed a few times on a planner, then
// the lines of class and ID choices of a user trying the lists, written straight into the log (a
// million clicks would take minutes). `lines` is at least the few lines of the feedings.
MagRecord planRecord(int lines);

// The size of the log that the long-line benchmark opens, and the line length of the same bytes in
// short lines that it is set beside.
inline constexpr int kLongLogBytes = 1024 * 1024;
inline constexpr int kShortLineLength = 30;

// The start state with a log of exactly `bytes` bytes of "x" in lines of `lineLength` characters
// joined by CR LF; a line length of `bytes` or more gives one line without a break.
MagRecord longLogRecord(int bytes, int lineLength);

// Makes the next open dialog of the planner's window answer `path`.
using OpenAnswer = std::function<void(const std::string& path)>;

// Brings a planner whose creation handler has just run to a plan of exactly `lines` lines (at
// least kSmallPlan): Open of the ".mag" file of planRecord(lines - 2), written to a temporary
// folder, then two choices that go back to the class and ID of the feedings. Plans of every size
// therefore end on the same mag with the same two undo steps, and differ only in the length of
// their log, which is what the benchmarks set side by side.
void buildPlan(Planner& planner, int lines, const OpenAnswer& answerOpenWith);

}  // namespace kelvane::bench
