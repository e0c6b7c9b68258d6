#include "window/undo_ring.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "rules/mag_record.h"
#include "tests/support/record_compare.h"

namespace kelvane {
namespace {

// The n-th record pushed in a case: the start record with n in a number and in the log, so a
// restored record tells which push it came from.
MagRecord pushed(int n) {
    MagRecord record = startRecord();
    record.level = n;
    record.feedLog += "\r\n" + std::to_string(n);
    return record;
}

enum class Op { Push, Restore, Clear };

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
        {"nothing pushed: restore reads no slot", {{Op::Restore, 1, 0, 0, 0}}},
        {"one push, one restore: the top wraps from 1 to the last slot",
         {{Op::Push, 1, 1, 1}, {Op::Restore, 1, 100, 0, 1}, {Op::Restore, 1, 100, 0, 0}}},
        {"101 pushes: the newest overwrites slot 1, the oldest is lost",
         {{Op::Push, 100, 100, 100},
          {Op::Push, 1, 1, 100},
          {Op::Restore, 1, 100, 99, 101},
          {Op::Restore, 1, 99, 98, 100},
          {Op::Restore, 98, 1, 0, 2},
          {Op::Restore, 1, 1, 0, 0}}},
        {"a push after restores takes the slot the last restore read",
         {{Op::Push, 3, 3, 3},
          {Op::Restore, 2, 1, 1, 2},
          {Op::Push, 1, 2, 2},
          {Op::Restore, 1, 1, 1, 4},
          {Op::Restore, 1, 100, 0, 1},
          {Op::Restore, 1, 100, 0, 0}}},
        {"clear forgets the snapshots and starts again at slot 1",
         {{Op::Push, 2, 2, 2},
          {Op::Clear, 1, 0, 0},
          {Op::Restore, 1, 0, 0, 0},
          {Op::Push, 1, 1, 1},
          {Op::Restore, 1, 100, 0, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UndoRing ring;
        int pushes = 0;
        for (const Step& step : c.steps) {
            MagRecord record = pushed(-1);
            bool restoredAny = false;
            for (int k = 0; k < step.times; ++k) {
                switch (step.op) {
                    case Op::Push:
                        ring.push(pushed(++pushes));
                        break;
                    case Op::Restore:
                        restoredAny = ring.restore(record);
                        break;
                    case Op::Clear:
                        ring.clear();
                        break;
                }
            }
            EXPECT_EQ(ring.top(), step.top);
            EXPECT_EQ(ring.count(), step.count);
            if (step.op == Op::Restore) {
                EXPECT_EQ(restoredAny, step.restored != 0);
                EXPECT_RECORD_EQ(pushed(step.restored != 0 ? step.restored : -1), record);
            }
        }
    }
}

}  // namespace
}  // namespace kelvane
