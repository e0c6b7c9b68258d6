/*
 * Checks the record's two cross-field ties in a fixed order and returns the first one broken, with
 * the value the tied field should hold.
 */
#include "rules/record_ties.h"

#include "rules/storage.h"

namespace kelvane {

std::optional<BrokenTie> brokenTie(const MagRecord& mag) {
    // The sum is taken in 64 bits so that four large stats cannot overflow. For example, def 5
    // with pow, dex and mind at 0 requires level 5.
    const std::int64_t statSum = static_cast<std::int64_t>(mag.def) + mag.pow + mag.dex + mag.mind;
    if (mag.level != statSum) {
        return BrokenTie{RecordTie::kLevelIsTheStatSum, statSum};
    }
    const std::int32_t surcharge = mag.storeEveryTime ? kStoreEveryTimeSurcharge : 0;
    if (mag.storeSurcharge != surcharge) {
        return BrokenTie{RecordTie::kSurchargeFollowsStoreEveryTime, surcharge};
    }
    return std::nullopt;
}

}  // namespace kelvane
