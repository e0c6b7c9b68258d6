/*
 * Tests how the feed log grows: each call appends a CRLF and a line of "=> ", the current form's
 * name, a space and the circled digit built from feedTableIndex, after the "-> HUmar(VIRIDIA)"
 * start line that a fresh startRecord already holds. The evolution loggers add the matching PB in
 * brackets, logLeftPb closes the last line with one, and a form or table off its range appends
 * nothing.
 */
#include "rules/form_log.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "tests/support/test_mags.h"

namespace kelvane {
namespace {

using test::gbk;

TEST(FormLogLines, AreBuiltFromTheCurrentFormAndTable) {
    MagRecord mag = startRecord();
    mag.formIndex = 37;
    mag.feedTableIndex = 6;
    appendFormLogLine(mag);
    EXPECT_EQ(mag.feedLog, "-> HUmar(VIRIDIA)\r\n=> DEVA \xA2\xDE");

    // The second call appends below the first line, so earlier lines are kept, never replaced.
    mag.formIndex = 56;
    mag.feedTableIndex = 8;
    appendFormLogLine(mag);
    EXPECT_EQ(mag.feedLog, gbk("-> HUmar(VIRIDIA)\r\n=> DEVA ⑥\r\n=> ANGEL'S WING ⑧"));
}

// The digit is built from the table number, not looked up: "①".."⑧" are A2 D9 .. A2 E0 in GBK.
TEST(FormLogLines, EveryTableGivesItsCircledDigit) {
    const std::array<const char*, 8> digits{"\xA2\xD9", "\xA2\xDA", "\xA2\xDB", "\xA2\xDC",
                                            "\xA2\xDD", "\xA2\xDE", "\xA2\xDF", "\xA2\xE0"};
    for (int table = 1; table <= 8; ++table) {
        SCOPED_TRACE(table);
        MagRecord mag = startRecord();
        mag.feedTableIndex = table;
        appendFormLogLine(mag);
        EXPECT_EQ(mag.feedLog, std::string("-> HUmar(VIRIDIA)\r\n=> Mag ") +
                                   digits[static_cast<std::size_t>(table - 1)]);
    }
}

// The level-10 line takes its bracketed PB from centerPb and the level-35 line from rightPb, each
// set just before its call.
TEST(FormLogLines, StageLinesCloseWithTheirPb) {
    MagRecord mag = startRecord();
    mag.formIndex = 2;
    mag.feedTableIndex = 2;
    mag.centerPb = gbk("海蛇");
    logLevel10Evolution(mag);
    mag.formIndex = 7;
    mag.feedTableIndex = 5;
    mag.rightPb = gbk("双子");
    logLevel35Evolution(mag);
    EXPECT_EQ(mag.feedLog, gbk("-> HUmar(VIRIDIA)\r\n=> Varuna ②(海蛇)\r\n=> Vayu ⑤(双子)"));
}

TEST(FormLogLines, AnIndexOffItsTableAppendsNothing) {
    struct Case {
        int form;
        int table;
    };
    // Form 0, -1 or 76 and table 0, 9 or INT32_MIN all leave the log at the start line, with both
    // PBs set, in all three loggers.
    for (const Case& c :
         {Case{0, 2}, Case{76, 2}, Case{-1, 2}, Case{2, 0}, Case{2, 9}, Case{2, INT32_MIN}}) {
        SCOPED_TRACE(testing::Message() << c.form << "/" << c.table);
        MagRecord mag = startRecord();
        mag.formIndex = c.form;
        mag.feedTableIndex = c.table;
        mag.centerPb = gbk("海蛇");
        mag.rightPb = gbk("角鹿");
        appendFormLogLine(mag);
        logLevel10Evolution(mag);
        logLevel35Evolution(mag);
        EXPECT_EQ(mag.feedLog, startLogLine());
    }
}

// The bracketed PB joins the last line directly with no CRLF; on a fresh record that is the start
// line.
TEST(FormLogLines, LeftPbClosesTheLastLine) {
    MagRecord mag = startRecord();
    mag.leftPb = gbk("双子");
    logLeftPb(mag);
    EXPECT_EQ(mag.feedLog, gbk("-> HUmar(VIRIDIA)(双子)"));
}

}  // namespace
}  // namespace kelvane
