#include "planner/undo_ring.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "rules/mag_record.h"
#include "tests/support/record_compare.h"

namespace kelvane {
namespace {

// The record a case works on changes as the planner's handlers change it: each push saves it, then
// the n-th change writes n into a number and as a new line of its log. So every snapshot differs
// from the record at the time of its restore, and its log must be cut back to exactly what it was.
void change(MagRecord& record, int n) {
    record.level = n;
    appendLogLine(record, std::to_string(n));
}

enum class Op { kPush, kRestore, kClear };

// `times` runs of one operation, then the ring's top and count. After restores, `restored` is the
// push that the last one gave back, or 0 when it was refused and left the record alone.
struct Step {
    Op op;
    int times;
    std::int32_t top;
    std::int32_t count;
    int restored = 0;
};

struct Case {
    const char* name;
    std::vector<Step> steps;
};

TEST(UndoRing, StepsThroughItsSlotsOneBasedAndWraps) {
    const Case cases[] = {
        {"nothing pushed: restore reads no slot", {{Op::kRestore, 1, 0, 0, 0}}},
        {"one push, one restore: the top wraps from 1 to the last slot",
         {{Op::kPush, 1, 1, 1}, {Op::kRestore, 1, 100, 0, 1}, {Op::kRestore, 1, 100, 0, 0}}},
        {"101 pushes: the newest overwrites slot 1, the oldest is lost",
         {{Op::kPush, 100, 100, 100},
          {Op::kPush, 1, 1, 100},
          {Op::kRestore, 1, 100, 99, 101},
          {Op::kRestore, 1, 99, 98, 100},
          {Op::kRestore, 98, 1, 0, 2},
          {Op::kRestore, 1, 1, 0, 0}}},
        {"a push after restores takes the slot the last restore read",
         {{Op::kPush, 3, 3, 3},
          {Op::kRestore, 2, 1, 1, 2},
          {Op::kPush, 1, 2, 2},
          {Op::kRestore, 1, 1, 1, 4},
          {Op::kRestore, 1, 100, 0, 1},
          {Op::kRestore, 1, 100, 0, 0}}},
        {"clear forgets the snapshots and starts again at slot 1",
         {{Op::kPush, 2, 2, 2},
          {Op::kClear, 1, 0, 0},
          {Op::kRestore, 1, 0, 0, 0},
          {Op::kPush, 1, 1, 1},
          {Op::kRestore, 1, 100, 0, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UndoRing ring;
        MagRecord record = startRecord();
        std::map<int, MagRecord> pushedRecords;
        int pushes = 0;
        for (const Step& step : c.steps) {
            MagRecord beforeRestore = record;
            bool restoredAny = false;
            for (int k = 0; k < step.times; ++k) {
                switch (step.op) {
                    case Op::kPush:
                        pushedRecords[++pushes] = record;
                        ring.push(record);
                        change(record, pushes);
                        break;
                    case Op::kRestore:
                        beforeRestore = record;
                        restoredAny = ring.restore(record);
                        break;
                    case Op::kClear:
                        // As Reset and Open do: the history goes, then the log is replaced.
                        ring.clear();
                        record = startRecord();
                        record.feedLog = "-> opened";
                        break;
                }
            }
            EXPECT_EQ(ring.top(), step.top);
            EXPECT_EQ(ring.count(), step.count);
            if (step.op == Op::kRestore) {
                EXPECT_EQ(restoredAny, step.restored != 0);
                EXPECT_RECORD_EQ(step.restored != 0 ? pushedRecords[step.restored] : beforeRestore,
                                 record);
            }
        }
    }
}

TEST(UndoRing, RefusesToRestoreALogThatWasReplacedWithoutClearing) {
    UndoRing ring;
    MagRecord record = startRecord();
    ring.push(record);
    change(record, 1);
    record.feedLog.assign(1, 'x');  // not = "x": GCC 12 at -O2 warns falsely (-Wrestrict)
    const MagRecord replaced = record;
    EXPECT_THROW(ring.restore(record), std::logic_error);
    EXPECT_RECORD_EQ(replaced, record);
    EXPECT_EQ(ring.top(), 1);
    EXPECT_EQ(ring.count(), 1);
}

}  // namespace
}  // namespace kelvane
