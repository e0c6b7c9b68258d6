#include "window/gbk_text.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <random>
#include <string>
#include <vector>

#include "rules/gbk.h"

namespace kelvane {
namespace {

struct LinesCase {
    const char* name;
    std::string gbk;
    const char* utf8;  // what the text box holds
};

TEST(GbkTextTest, FromGbkLinesMakesEveryKindOfLineBreakOneLineFeed) {
    const LinesCase cases[] = {
        {"empty", "", ""},
        {"no break", utf8ToGbk("-> HUmar(VIRIDIA)"), "-> HUmar(VIRIDIA)"},
        {"CR LF", utf8ToGbk("小HP\r\n=> Varuna ②"), "小HP\n=> Varuna ②"},
        {"lone CR and lone LF", "a\rb\nc", "a\nb\nc"},
        {"CR CR LF is two breaks", "a\r\r\nb", "a\n\nb"},
        {"LF CR is two breaks", "a\n\rb", "a\n\nb"},
        {"breaks at both ends", "\r\na\r", "\na\n"},
        {"a cut-short double-byte character before a break", "x\x81\r\ny", "x\xEF\xBF\xBD\ny"},
        {"a double-byte character at the very end", utf8ToGbk("时\r\n秒"), "时\n秒"},
    };
    for (const LinesCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fromGbkLines(c.gbk), QString::fromUtf8(c.utf8));
    }
}

// The plain way: the whole text through the decoder, then the breaks replaced.
QString decodedThenReplaced(const std::string& gbk) {
    QString text = QString::fromStdString(gbkToUtf8(gbk));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

TEST(GbkTextTest, FromGbkLinesDecodesAnyBytesAsTheWholeTextDecodedAtOnce) {
    // Pieces that stress where ASCII lines end and double-byte characters begin: valid characters,
    // lead bytes cut short or followed by a line break, bytes that are never valid, trail bytes
    // in the ASCII range.
    const std::vector<std::string> pieces{"\n",
                                          "\r",
                                          "\r\n",
                                          "A",
                                          "@",
                                          "~",
                                          "\x81",
                                          "\x80",
                                          "\xFF",
                                          "\xA1\x40",
                                          "\xD0\x41",
                                          utf8ToGbk("小"),
                                          utf8ToGbk("②"),
                                          utf8ToGbk("×"),
                                          "-> HUmar(VIRIDIA)"};
    std::mt19937 random(20240612);
    for (int round = 0; round < 2000; ++round) {
        std::string gbk;
        const int length = static_cast<int>(random() % 24);
        for (int k = 0; k < length; ++k) {
            gbk += pieces[random() % pieces.size()];
        }
        SCOPED_TRACE(QByteArray::fromStdString(gbk).toHex().toStdString());
        ASSERT_EQ(fromGbkLines(gbk), decodedThenReplaced(gbk));
    }
}

}  // namespace
}  // namespace kelvane
