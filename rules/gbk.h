#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace kelvane {

// The core keeps every text as GBK bytes, exactly as the log, the trigger fields (cut by byte
// position) and the ".mag" files need them. Built-in texts are written in UTF-8 in the source and
// turned into GBK once, when the tables are built.

// Converts UTF-8 to GBK. Throws std::runtime_error for text that GBK cannot hold (a programming
// error in a built-in table, never user input).
std::string utf8ToGbk(std::string_view utf8);

// Converts GBK to UTF-8. Bytes that are not valid GBK become U+FFFD, so display never fails.
std::string gbkToUtf8(std::string_view gbk);

// The GBK form of one text column of a built-in table (UTF-8 in the source), element k for row k.
// Rule tables keep their texts next to their numbers and call this once, when first used.
template <typename Row, std::size_t N>
std::array<std::string, N> gbkColumn(const std::array<Row, N>& rows, const char* Row::*column) {
    std::array<std::string, N> texts;
    for (std::size_t k = 0; k < N; ++k) {
        texts[k] = utf8ToGbk(rows[k].*column);
    }
    return texts;
}

}  // namespace kelvane
