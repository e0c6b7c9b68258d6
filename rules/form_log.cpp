#include "rules/form_log.h"

#include <string>

#include "rules/form_catalogue.h"
#include "rules/growth_table.h"

namespace kelvane {
namespace {

// "①".."⑧" as GBK bytes, built from the table number: they are consecutive, A2 D9 .. A2 E0.
// Empty outside 1..8.
std::string circledDigit(int feedTableIndex) {
    if (feedTableIndex < 1 || feedTableIndex > kFeedTableCount) {
        return {};
    }
    return {static_cast<char>(0xA2), static_cast<char>(0xD8 + feedTableIndex)};
}

// The form line, or false (and nothing appended) when the form or table has no entry.
bool appendFormLine(MagRecord& mag) {
    const FormEntry* form = findForm(mag.formIndex);
    const std::string digit = circledDigit(mag.feedTableIndex);
    if (form == nullptr || digit.empty()) {
        return false;
    }
    mag.feedLog.append("\r\n=> ").append(form->name).append(" ").append(digit);
    return true;
}

}  // namespace

void appendFormLogLine(MagRecord& mag) {
    appendFormLine(mag);
}

void logLevel10Evolution(MagRecord& mag) {
    if (appendFormLine(mag)) {
        mag.feedLog.append("(").append(mag.centerPb).append(")");
    }
}

void logLevel35Evolution(MagRecord& mag) {
    if (appendFormLine(mag)) {
        mag.feedLog.append("(").append(mag.rightPb).append(")");
    }
}

void logLeftPb(MagRecord& mag) {
    mag.feedLog.append("(").append(mag.leftPb).append(")");
}

}  // namespace kelvane
