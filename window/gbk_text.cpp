#include "window/gbk_text.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "rules/gbk.h"

namespace kelvane {
namespace {

bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
}

// gbkToUtf8 for a text of many lines. GBK keeps ASCII as it is, and a byte below 0x80 always ends
// a character (as itself or as a second byte), so after a line feed the decoder starts afresh: a
// line of ASCII is copied as it is, and the lines between go to the decoder together.
std::string gbkLinesToUtf8(std::string_view gbk) {
    std::string utf8;
    utf8.reserve(gbk.size() + gbk.size() / 2);
    std::size_t undecoded = 0;  // where the lines that still need the decoder start
    for (std::size_t lineStart = 0; lineStart < gbk.size();) {
        const std::size_t lineFeed = gbk.find('\n', lineStart);
        const std::size_t lineEnd = lineFeed == std::string_view::npos ? gbk.size() : lineFeed + 1;
        const std::string_view line = gbk.substr(lineStart, lineEnd - lineStart);
        if (isAscii(line)) {
            if (undecoded < lineStart) {
                utf8 += gbkToUtf8(gbk.substr(undecoded, lineStart - undecoded));
            }
            utf8.append(line);
            undecoded = lineEnd;
        }
        lineStart = lineEnd;
    }
    if (undecoded < gbk.size()) {
        utf8 += gbkToUtf8(gbk.substr(undecoded));
    }
    return utf8;
}

}  // namespace

QString fromGbk(std::string_view gbk) {
    const std::string utf8 = gbkToUtf8(gbk);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString fromGbkLines(std::string_view gbk) {
    std::string utf8 = gbkLinesToUtf8(gbk);
    // CR and LF are single bytes in UTF-8 that no other character contains: one pass turns a long
    // log (tens of megabytes) over in one go rather than moving it around once per line break.
    std::size_t kept = 0;
    for (std::size_t k = 0; k < utf8.size(); ++k) {
        if (utf8[k] != '\r') {
            utf8[kept++] = utf8[k];
            continue;
        }
        utf8[kept++] = '\n';
        if (k + 1 < utf8.size() && utf8[k + 1] == '\n') {
            ++k;
        }
    }
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(kept));
}

}  // namespace kelvane
