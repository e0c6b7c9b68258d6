#include "bench/plans.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "rules/lists.h"
#include "window/planner.h"

namespace kelvane::bench {
namespace {

// The feedings every plan starts with (item, count): a young mag that a click of 100 feeds through
// its first evolution.
struct Feeding {
    int item;
    std::string_view count;
};
constexpr Feeding kOpening[] = {{1, "3"}, {5, "2"}, {9, "1"}};

int lineBreaks(std::string_view text) {
    int breaks = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string_view::npos;
         at = text.find("\r\n", at + 2)) {
        ++breaks;
    }
    return breaks;
}

// Counts the lines of a log that only grows, reading only what was added since the last call.
class GrowingLineCount {
  public:
    explicit GrowingLineCount(const Planner& planner)
        : planner_(planner),
          lines_(logLineCount(planner.record().feedLog)),
          counted_(planner.record().feedLog.size()) {}

    int operator()() {
        const std::string_view log = planner_.record().feedLog;
        // Every line after the first starts with CR LF, so the new lines are the CR LFs added.
        lines_ += lineBreaks(log.substr(counted_));
        counted_ = log.size();
        return lines_;
    }

  private:
    const Planner& planner_;
    int lines_;
    std::size_t counted_;
};

}  // namespace

int logLineCount(std::string_view feedLog) {
    if (feedLog.empty()) {
        return 0;
    }
    return 1 + lineBreaks(feedLog);
}

void buildPlan(Planner& planner, int lines) {
    for (const Feeding& feeding : kOpening) {
        planner.onFeedClicked(feeding.item, feeding.count);
    }
    const int classSelection = planner.record().classIndex - 1;
    const int idSelection = planner.record().idIndex - 1;
    GrowingLineCount lineCount(planner);
    if (lineCount() > lines - 2) {
        throw std::logic_error("a plan needs room for its last two choices");
    }
    // Each choice writes exactly one line, so the log reaches its size exactly. The choices walk
    // through the lists the way a user trying classes and IDs would.
    for (int step = 0; lineCount() < lines - 2; ++step) {
        if (step % 2 == 0) {
            planner.onClassSelected((step / 2) % kClassCount);
        } else {
            planner.onIdSelected((step / 2) % kIdCount);
        }
    }
    planner.onClassSelected(classSelection);
    planner.onIdSelected(idSelection);
    if (lineCount() != lines) {
        throw std::logic_error("the plan has " + std::to_string(lineCount()) + " lines, not " +
                               std::to_string(lines));
    }
}

}  // namespace kelvane::bench
