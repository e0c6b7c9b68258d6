#include "rules/feeding.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>

#include "rules/evolution.h"
#include "rules/growth_table.h"
#include "rules/lists.h"
#include "rules/saturating.h"

namespace kelvane {
namespace {

constexpr std::int32_t kLevelCap = 200;
constexpr std::int32_t kSynchroMax = 120;
constexpr std::int32_t kIqMax = 200;

// Every record the planner holds keeps its stats within 0..200 and its progress within 0..99
// (Open refuses a file with other values), so these sums stay small. They are computed wide and
// saturate all the same: feedOnce is a library function, and no record that a caller builds may
// make it overflow (signed overflow is undefined behaviour).
std::int32_t levelOf(const MagRecord& mag) {
    std::int32_t level = saturatingAdd(mag.def, mag.pow);
    level = saturatingAdd(level, mag.dex);
    return saturatingAdd(level, mag.mind);
}

std::int32_t clampTo(std::int64_t value, std::int32_t high) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, 0, high));
}

void growStat(MagRecord& mag, std::int32_t& stat, std::int32_t& progress, int delta) {
    std::int64_t next = static_cast<std::int64_t>(progress) + delta;
    if (next > 99 && mag.level < kLevelCap) {
        stat = saturatingAdd(stat, 1);
        next -= 100;
    } else if (next < 0) {
        // A decrease that would take progress below 0 is dropped whole; no level is ever lost.
        next = progress;
    } else if (next > 99) {
        next = 99;
    }
    progress = static_cast<std::int32_t>(
        std::min<std::int64_t>(next, std::numeric_limits<std::int32_t>::max()));
    // Recomputed after each stat, so at level 199 only the first stat to pass 99 gains the level.
    mag.level = levelOf(mag);
}

}  // namespace

void feedOnce(MagRecord& mag) {
    const std::optional<GrowthDeltas> deltas = growthDeltas(mag.feedTableIndex, mag.lastFedItem);
    if (!deltas) {
        // No cell for this table and item. The planner never gets here (see feeding.h); for
        // another caller's number the feeding changes nothing rather than read off the table.
        return;
    }
    mag.level = levelOf(mag);
    growStat(mag, mag.def, mag.defProgress, deltas->def);
    growStat(mag, mag.pow, mag.powProgress, deltas->pow);
    growStat(mag, mag.dex, mag.dexProgress, deltas->dex);
    growStat(mag, mag.mind, mag.mindProgress, deltas->mind);
    mag.synchro = clampTo(static_cast<std::int64_t>(mag.synchro) + deltas->synchro, kSynchroMax);
    mag.iq = clampTo(static_cast<std::int64_t>(mag.iq) + deltas->iq, kIqMax);
    if (mag.storeEveryTime) {
        roundProgressDownToEven(mag);
    }
}

void roundProgressDownToEven(MagRecord& mag) {
    for (std::int32_t* progress :
         {&mag.defProgress, &mag.powProgress, &mag.dexProgress, &mag.mindProgress}) {
        *progress -= *progress & 1;  // also below 0: -3 gives -4
    }
}

void chargeFeedRequest(MagRecord& mag, int item, std::int32_t count) {
    const FeedItemInfo* info = findFeedItem(item);
    if (info == nullptr) {
        return;
    }
    mag.lastFedItem = item;
    appendLogLine(mag, info->logText + std::to_string(count));
    mag.mesetaSpent =
        saturatingAdd(mag.mesetaSpent, static_cast<std::int64_t>(count) * info->price);
    mag.timeUnits =
        saturatingAdd(mag.timeUnits, static_cast<std::int64_t>(count) *
                                         (1 + static_cast<std::int64_t>(mag.storeSurcharge)));
}

void applyFeedings(MagRecord& mag, std::int32_t feedCount,
                   const std::function<void()>& refreshDisplay) {
    const std::int32_t count = feedCount;  // read once for the whole request
    for (std::int32_t k = 0; k < count; ++k) {
        feedOnce(mag);
        checkEvolution(mag);
        if (refreshDisplay) {
            refreshDisplay();
        }
    }
}

}  // namespace kelvane
