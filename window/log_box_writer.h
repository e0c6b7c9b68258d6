#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class QPlainTextEdit;

namespace kelvane {

// Keeps the feeding-log box showing exactly the log followed by its summary, with the caret at the
// end, while rewriting only what changed: the box is cut at the start of a line at or before the
// first place where the new log may differ from what it shows, and refilled from there. Within one
// log epoch the log only grows at its end or is cut back to an earlier length of itself (undo), so
// what the box shows is right up to the shorter of the two lengths: a refresh after one feeding
// rewrites the lines it added and the summary, and an undo the lines it took away, however long
// the log and its lines are. A new epoch (Reset, Open) rewrites the box whole.
class LogBoxWriter {
  public:
    explicit LogBoxWriter(QPlainTextEdit& box);

    // feedLog and summary are GBK; summary follows the log directly (it starts with its own CR LF).
    void show(std::string_view feedLog, std::string_view summary, std::uint64_t epoch);

  private:
    // A place in the shown log right after an LF, where the box can be cut and refilled: an LF is
    // never part of a GBK double-byte character and always ends a block of the box.
    struct Cut {
        std::size_t lineEnd;  // where the line break before it starts (its CR, or the LF)
        std::size_t byteOffset;
        int block;  // number of the box's block that starts there
    };

    // Records the cuts of feedLog from `from`, where block number `block` goes on; gives the
    // number of the block of the log's last line.
    int recordCuts(std::string_view feedLog, std::size_t from, int block);

    QPlainTextEdit& box_;
    bool shownAny_ = false;
    std::uint64_t shownEpoch_ = 0;
    std::size_t shownLogLength_ = 0;
    std::string shownSummary_;
    int shownLastBlock_ = 0;    // the block of the shown log's last line
    int scrolledToCaret_ = -1;  // the scroll bar's value that the last move of the caret left
    std::vector<Cut> cuts_;
};

}  // namespace kelvane
