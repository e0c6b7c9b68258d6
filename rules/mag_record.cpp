/*
 * Gives the start state of the mag record and its first log line, and appends lines to the log.
 * The start line is converted to GBK once and reused.
 */
#include "rules/mag_record.h"

#include "rules/gbk.h"
#include "rules/lists.h"

namespace kelvane {

const std::string& startLogLine() {
    static const std::string line = utf8ToGbk("-> HUmar(VIRIDIA)");
    return line;
}

MagRecord startRecord() {
    MagRecord mag;  // every other field starts at zero, formPb as the empty text
    mag.classIndex = 1;
    mag.idIndex = 1;
    mag.formIndex = 1;
    mag.feedTableIndex = 1;
    mag.centerPb = emptyPbSlot();
    mag.rightPb = emptyPbSlot();
    mag.leftPb = emptyPbSlot();
    mag.def = 5;
    mag.level = 5;
    mag.feedLog = startLogLine();
    return mag;
}

// Putting CR LF before the line keeps the log from ending with one, as long as the log already
// holds its start line.
void appendLogLine(MagRecord& mag, std::string_view gbkLine) {
    mag.feedLog.append("\r\n").append(gbkLine);
}

}  // namespace kelvane
