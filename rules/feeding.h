#pragma once

#include <cstdint>
#include <functional>

#include "rules/mag_record.h"

namespace kelvane {

// One single feeding of item mag.lastFedItem from table mag.feedTableIndex: growth, the level cap,
// the clamps of synchro and IQ, and the even rounding of store every time. No evolution check.
// The planner always feeds an item 1..11 from a table 1..8 (Open refuses a file with another
// table); a number off the growth table, which only another caller can pass, changes nothing.
void feedOnce(MagRecord& mag);

// What a store does to progress, also after every feeding while store every time is on: DEF, POW,
// DEX and MIND progress, in this order, each become the largest even number not above them
// (35 -> 34, 99 -> 98, 40 stays).
void roundProgressDownToEven(MagRecord& mag);

// The opening of a feed request of count times item (1..11), before its feedings: item becomes the
// item fed last, the item line (its log text and the count) is appended, and the request costs
// count × the item's price in meseta and count × (1 + storeSurcharge) time units, all of it
// charged whatever the feedings then change. The totals saturate. An item off the panel changes
// nothing.
void chargeFeedRequest(MagRecord& mag, int item, std::int32_t count);

// A feed request: feeds mag.lastFedItem feedCount times. After every single feeding it runs the
// evolution check and then refreshDisplay, so a form reached on the way feeds the rest of the count
// from its own table and every intermediate state is shown. A count of 0 or below does nothing.
void applyFeedings(MagRecord& mag, std::int32_t feedCount,
                   const std::function<void()>& refreshDisplay);

}  // namespace kelvane
