#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace kelvane {

// The one crossing between the core's GBK texts and Qt's strings.
QString fromGbk(std::string_view gbk);

// A multi-line GBK text as a text box holds it: CR LF, a lone CR and a lone LF each become one LF,
// the one line break of Qt's text documents.
QString fromGbkLines(std::string_view gbk);

}  // namespace kelvane
