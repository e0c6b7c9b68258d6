#include "rules/lists.h"

#include <gtest/gtest.h>

#include <array>
#include <iterator>
#include <set>
#include <string>

#include "rules/mag_record.h"
#include "tests/support/test_mags.h"

namespace kelvane {
namespace {

using test::gbk;

// The class list read through the class pairs of the level-100 special forms, which name every
// class once; the groups of four are hunters, rangers and forces.
TEST(Lists, ClassesByTheirPairsAndGroups) {
    struct Pair {
        int first;
        const char* firstName;
        int second;
        const char* secondName;
    };
    const std::array<Pair, 6> pairs{{
        {1, "HUmar", 3, "HUcast"},
        {2, "HUnewearl", 4, "HUcaseal"},
        {5, "RAmar", 7, "RAcast"},
        {6, "RAmarl", 8, "RAcaseal"},
        {9, "FOmar", 11, "FOnewm"},
        {10, "FOmarl", 12, "FOnewearl"},
    }};
    ASSERT_EQ(classNames().size(), 12u);
    for (const Pair& pair : pairs) {
        EXPECT_EQ(classNames()[static_cast<std::size_t>(pair.first - 1)], pair.firstName);
        EXPECT_EQ(classNames()[static_cast<std::size_t>(pair.second - 1)], pair.secondName);
    }
    const std::array<const char*, 3> groupPrefix{"HU", "RA", "FO"};
    for (std::size_t k = 0; k < classNames().size(); ++k) {
        EXPECT_TRUE(classNames()[k].starts_with(groupPrefix[k / 4])) << classNames()[k];
    }
}

// The IDs as the rules group them: by parity (stage 4, mag cells) and by remainder mod 3 (the
// level-100 special forms).
TEST(Lists, IdsFallIntoTheirParityAndRemainderGroups) {
    ASSERT_EQ(idNames().size(), 10u);
    EXPECT_EQ(idNames()[0], "VIRIDIA");
    EXPECT_EQ(idNames()[1], "GREENILL");
    EXPECT_EQ(idNames()[2], "SKYLY");
    EXPECT_EQ(idNames()[8], "YELLOWBOZE");
    EXPECT_EQ(idNames()[9], "WHITILL");
    const std::set<std::string> odd{"VIRIDIA", "SKYLY", "PURPLENUM", "REDRIA", "YELLOWBOZE"};
    const std::array<std::set<std::string>, 3> byRemainder{{
        {"SKYLY", "PINKAL", "YELLOWBOZE"},
        {"VIRIDIA", "BLUEFULL", "REDRIA", "WHITILL"},
        {"GREENILL", "PURPLENUM", "ORAN"},
    }};
    std::set<std::string> seen;
    for (int id = 1; id <= kIdCount; ++id) {
        const std::string& name = idNames()[static_cast<std::size_t>(id - 1)];
        SCOPED_TRACE(name);
        EXPECT_EQ(odd.contains(name), id % 2 == 1);
        EXPECT_TRUE(byRemainder[static_cast<std::size_t>(id % 3)].contains(name));
        EXPECT_TRUE(seen.insert(name).second);
    }
}

TEST(Lists, PbWordsAndTheirIconNumbers) {
    const std::array<const char*, kPbWordCount> words{"海蛇", "海豚", "女神",
                                                      "角鹿", "神像", "双子"};
    EXPECT_EQ(emptyPbSlot(), "\xA3\xAD");
    EXPECT_EQ(pbIconNumber(emptyPbSlot()), 1);
    ASSERT_EQ(pbWords().size(), words.size());
    for (std::size_t k = 0; k < words.size(); ++k) {
        SCOPED_TRACE(words[k]);
        EXPECT_EQ(pbWords()[k], gbk(words[k]));
        EXPECT_EQ(pbIconNumber(gbk(words[k])), static_cast<int>(k) + 2);
    }
    // formPb's empty start text is no slot and no word.
    EXPECT_EQ(pbIconNumber(""), 0);
    EXPECT_EQ(pbIconNumber("-"), 0);
    EXPECT_EQ(pbIconNumber(gbk("海蛇") + " "), 0);
}

// Each row of the item panel: the name, the caption (items 7..11 with an ideographic space between
// their three characters), the log text (three spaces, the name and "×") and the price.
TEST(Lists, ItemPanelRows) {
    struct Row {
        int item;
        const char* name;
        const char* caption;
        const char* logText;
        int price;
    };
    const Row rows[] = {
        {1, "小HP回复液", "小HP回复液", "   小HP回复液×", 100},
        {2, "中HP回复液", "中HP回复液", "   中HP回复液×", 300},
        {3, "大HP回复液", "大HP回复液", "   大HP回复液×", 2000},
        {4, "小TP回复液", "小TP回复液", "   小TP回复液×", 100},
        {5, "中TP回复液", "中TP回复液", "   中TP回复液×", 500},
        {6, "大TP回复液", "大TP回复液", "   大TP回复液×", 3600},
        {7, "解毒剂", "解　毒　剂", "   解毒剂×", 60},
        {8, "解痉剂", "解　痉　剂", "   解痉剂×", 60},
        {9, "魂之粉", "魂　之　粉", "   魂之粉×", 300},
        {10, "月之粉", "月　之　粉", "   月之粉×", 500},
        {11, "星之粉", "星　之　粉", "   星之粉×", 5000},
    };
    static_assert(std::size(rows) == kItemCount);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const FeedItemInfo* info = findFeedItem(row.item);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->name, gbk(row.name));
        EXPECT_EQ(info->caption, gbk(row.caption));
        EXPECT_EQ(info->logText, gbk(row.logText));
        EXPECT_EQ(info->price, row.price);
    }
    // The spaces are the ideographic space of GBK (A1 A1), not two ASCII blanks.
    EXPECT_EQ(findFeedItem(7)->caption, "\xBD\xE2\xA1\xA1\xB6\xBE\xA1\xA1\xBC\xC1");  // 解　毒　剂
    EXPECT_EQ(findFeedItem(0), nullptr);
    EXPECT_EQ(findFeedItem(12), nullptr);
    EXPECT_EQ(findFeedItem(-1), nullptr);
}

TEST(Lists, ClassIdLogLine) {
    EXPECT_EQ(classIdLogLine(1, 1), startLogLine());
    EXPECT_EQ(classIdLogLine(12, 10), "-> FOnewearl(WHITILL)");
    EXPECT_EQ(classIdLogLine(6, 3), "-> RAmarl(SKYLY)");
    EXPECT_EQ(classIdLogLine(0, 1), "");
    EXPECT_EQ(classIdLogLine(13, 1), "");
    EXPECT_EQ(classIdLogLine(1, 0), "");
    EXPECT_EQ(classIdLogLine(1, 11), "");
}

}  // namespace
}  // namespace kelvane
