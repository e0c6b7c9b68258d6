#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kelvane::test {

// The lines of a text as the planner writes it, split at CR LF; a GBK text splits as it is, for
// no GBK character holds the byte of a CR or an LF.
inline std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find("\r\n", start);
        lines.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos) {
            return lines;
        }
        start = end + 2;
    }
}

}  // namespace kelvane::test
