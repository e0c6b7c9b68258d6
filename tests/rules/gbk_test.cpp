/*
 * Tests the UTF-8 and GBK conversion pair: utf8ToGbk throws std::runtime_error on text GBK cannot
 * hold or on broken UTF-8, while gbkToUtf8 never throws and turns each bad byte into U+FFFD before
 * going on.
 */
#include "rules/gbk.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>

namespace kelvane {
namespace {

struct GbkCase {
    const char* name;
    const char* utf8;
    std::string gbk;
};

// The characters whose bytes the log, the PB slots and the message texts depend on.
const std::array<GbkCase, 14> kGbkCases{{
    {"full-width hyphen", "－", "\xA3\xAD"},
    {"circled one", "①", "\xA2\xD9"},
    {"circled two", "②", "\xA2\xDA"},
    {"circled three", "③", "\xA2\xDB"},
    {"circled four", "④", "\xA2\xDC"},
    {"circled five", "⑤", "\xA2\xDD"},
    {"circled six", "⑥", "\xA2\xDE"},
    {"circled seven", "⑦", "\xA2\xDF"},
    {"circled eight", "⑧", "\xA2\xE0"},
    {"greater or equal", "≥", "\xA1\xDD"},
    {"multiplication sign", "×", "\xA1\xC1"},
    {"ideographic space", "　", "\xA1\xA1"},
    {"ASCII stays as it is", "-> HUmar(VIRIDIA)\r\n", "-> HUmar(VIRIDIA)\r\n"},
    {"empty text", "", ""},
}};

// Each case is checked both ways, so its bytes must round-trip exactly; ASCII and empty text pass
// through unchanged.
TEST(Gbk, ConvertsKnownCharactersToTheirBytesAndBack) {
    for (const GbkCase& c : kGbkCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(utf8ToGbk(c.utf8), c.gbk);
        EXPECT_EQ(gbkToUtf8(c.gbk), c.utf8);
    }
}

TEST(Gbk, TextThatGbkCannotHoldIsAnError) {
    EXPECT_THROW(utf8ToGbk("\xF0\x9F\x98\x80"), std::runtime_error);  // an emoji
    EXPECT_THROW(utf8ToGbk("ab\xC3"), std::runtime_error);            // cut-short UTF-8
    EXPECT_THROW(utf8ToGbk("\xFF"), std::runtime_error);
}

// A bad byte costs only itself: a following "A" or valid pair still converts, and a lead byte with
// no trail at the end gives one replacement.
TEST(Gbk, InvalidGbkBytesBecomeReplacementCharacters) {
    const std::string replacement = "\xEF\xBF\xBD";
    EXPECT_EQ(gbkToUtf8("\xFF"), replacement);
    // The literal is split because "\xFFA" would read A as a third hex digit of one escape.
    EXPECT_EQ(gbkToUtf8("\xFF"
                        "A"),
              replacement + "A");
    EXPECT_EQ(gbkToUtf8("A\x81"), "A" + replacement);  // a lead byte cut off at the end
    EXPECT_EQ(gbkToUtf8("\xA3\xAD\xFF\xA3\xAD"), "－" + replacement + "－");
}

// 5000 repeats give 30000 GBK bytes, far longer than any other case, and must convert without
// being cut short.
TEST(Gbk, LongTextsConvertWhole) {
    std::string utf8;
    std::string expected;
    for (int k = 0; k < 5000; ++k) {
        utf8 += "海蛇－";
        expected += "\xBA\xA3\xC9\xDF\xA3\xAD";
    }
    EXPECT_EQ(utf8ToGbk(utf8), expected);
    EXPECT_EQ(gbkToUtf8(expected), utf8);
}

}  // namespace
}  // namespace kelvane
