#include "bench/plans.h"

#include <QTemporaryDir>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "files/disk_file_access.h"
#include "files/mag_file.h"
#include "planner/planner.h"
#include "rules/lists.h"
#include "tests/support/planner_fakes.h"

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

}  // namespace

int logLineCount(std::string_view feedLog) {
    if (feedLog.empty()) {
        return 0;
    }
    return 1 + lineBreaks(feedLog);
}

MagRecord planRecord(int lines) {
    test::ScreenlessUi ui;
    DiskFileAccess files;
    Planner planner(ui, files);
    planner.onMainWindowCreated();
    for (const Feeding& feeding : kOpening) {
        planner.onFeedClicked(feeding.item, feeding.count);
    }
    MagRecord mag = planner.record();
    int lineCount = logLineCount(mag.feedLog);
    if (lineCount > lines) {
        throw std::logic_error("a plan has at least " + std::to_string(lineCount) + " lines");
    }
    // Each choice writes exactly one line, the class and ID after it, so the log reaches its size
    // exactly. The choices walk through the lists the way a user trying classes and IDs would.
    for (int step = 0; lineCount < lines; ++step, ++lineCount) {
        if (step % 2 == 0) {
            mag.classIndex = (step / 2) % kClassCount + 1;
        } else {
            mag.idIndex = (step / 2) % kIdCount + 1;
        }
        appendLogLine(mag, classIdLogLine(mag.classIndex, mag.idIndex));
    }
    return mag;
}

MagRecord longLogRecord(int bytes, int lineLength) {
    MagRecord mag = startRecord();
    const auto size = static_cast<std::size_t>(bytes);
    const auto length = static_cast<std::size_t>(lineLength);
    mag.feedLog.assign(size, 'x');
    // Each break takes the place of two "x", and one "x" at least follows the last.
    for (std::size_t at = length; at + 2 < size; at += length + 2) {
        mag.feedLog[at] = '\r';
        mag.feedLog[at + 1] = '\n';
    }
    return mag;
}

void buildPlan(Planner& planner, int lines, const OpenAnswer& answerOpenWith) {
    const MagRecord start = startRecord();
    {
        QTemporaryDir folder;
        const std::string path = folder.filePath(QStringLiteral("plan.mag")).toStdString();
        DiskFileAccess files;
        if (!folder.isValid() ||
            files.writeAtomically(path, encodeMagFile(planRecord(lines - 2)), kMaxMagFileBytes)
                .has_value()) {
            throw std::runtime_error("cannot write the plan file");
        }
        answerOpenWith(path);
        planner.onOpenMenu();
    }
    // The feedings keep the class and ID of the start.
    planner.onClassSelected(start.classIndex - 1);
    planner.onIdSelected(start.idIndex - 1);
    if (logLineCount(planner.record().feedLog) != lines) {
        throw std::logic_error("the plan has " +
                               std::to_string(logLineCount(planner.record().feedLog)) +
                               " lines, not " + std::to_string(lines));
    }
}

}  // namespace kelvane::bench
