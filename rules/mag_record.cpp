#include "rules/mag_record.h"

#include "rules/gbk.h"
#include "rules/lists.h"

namespace kelvane {

const std::string& startLogLine() {
    static const std::string line = utf8ToGbk("-> HUmar(VIRIDIA)");
    return line;
}

MagRecord startRecord() {
    MagRecord mag;
    mag.classIndex = 1;
    mag.idIndex = 1;
    mag.formIndex = 1;
    mag.feedTableIndex = 1;
    mag.isSpecial = false;
    mag.evolutionPhase = 0;
    mag.centerPb = emptyPbSlot();
    mag.rightPb = emptyPbSlot();
    mag.formPb = "";  // the empty text, not the empty slot: it only ever receives PB words
    mag.leftPb = emptyPbSlot();
    mag.synchro = 0;
    mag.iq = 0;
    mag.def = 5;
    mag.pow = 0;
    mag.dex = 0;
    mag.mind = 0;
    mag.defProgress = 0;
    mag.powProgress = 0;
    mag.dexProgress = 0;
    mag.mindProgress = 0;
    mag.level = 5;
    mag.feedLog = startLogLine();
    mag.timeUnits = 0;
    mag.mesetaSpent = 0;
    mag.lastFedItem = 0;
    mag.storeEveryTime = false;
    mag.storeSurcharge = 0;
    return mag;
}

void appendLogLine(MagRecord& mag, std::string_view gbkLine) {
    mag.feedLog.append("\r\n").append(gbkLine);
}

}  // namespace kelvane
