/*
 * Applies the two storage actions to a record, switching store every time and a single store. Each
 * action appends its log line through lines().
 */
#include "rules/storage.h"

#include <string>

#include "rules/feeding.h"
#include "rules/gbk.h"
#include "rules/saturating.h"

namespace kelvane {
namespace {

struct StorageLines {
    std::string store;
    std::string storeEveryTimeOn;
    std::string storeEveryTimeOff;
};

// The lines are built once, on the first call, by converting the UTF-8 literals with utf8ToGbk.
// Every later call reuses them.
const StorageLines& lines() {
    static const StorageLines built{
        utf8ToGbk("-> 存仓"),
        utf8ToGbk("-> 每回存仓(On)"),
        utf8ToGbk("-> 每回存仓(Off)"),
    };
    return built;
}

}  // namespace

void setStoreEveryTime(MagRecord& mag, bool on) {
    mag.storeEveryTime = on;
    appendLogLine(mag, on ? lines().storeEveryTimeOn : lines().storeEveryTimeOff);
    mag.storeSurcharge = on ? kStoreEveryTimeSurcharge : 0;
}

void store(MagRecord& mag) {
    roundProgressDownToEven(mag);
    appendLogLine(mag, lines().store);
    mag.lastFedItem = 0;
    // The add saturates, so timeUnits stays at the int32 maximum instead of wrapping.
    mag.timeUnits = saturatingAdd(mag.timeUnits, kStoreTimeUnits);
}

}  // namespace kelvane
