#pragma once

#include <string_view>

namespace kelvane {
class Planner;
}

namespace kelvane::bench {

// The plan sizes the benchmarks compare: the number of lines of the feeding log.
inline constexpr int kSmallPlan = 10;
inline constexpr int kMediumPlan = 1000;
inline constexpr int kLargePlan = 10000;

// The item the benchmarks feed (row 1, "小HP回复液") and the count of one click.
inline constexpr int kClickItem = 1;
inline constexpr std::string_view kClickCount = "100";

// Number of lines of a feeding log (lines are joined by CR LF).
int logLineCount(std::string_view feedLog);

// Plays a plan into a planner whose creation handler has just run: a few feedings, then class and
// ID choices until the log holds exactly `lines` lines (at least kSmallPlan), the
// last choices going back to the class and ID of the feedings. Plans of every size therefore end
// on the same mag, with the same undo count, and differ only in the length of their log (and of
// the logs in the undo history), which is what the benchmarks set side by side.
void buildPlan(Planner& planner, int lines);

}  // namespace kelvane::bench
