#include "rules/lists.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "rules/mag_record.h"
#include "tests/support/test_mags.h"

namespace kelvane {
namespace {

using test::gbk;

TEST(Lists, ClassAndIdListsInListOrder) {
    const std::array<std::string, kClassCount> classes{"HUmar", "HUnewearl", "HUcast", "HUcaseal",
                                                       "RAmar", "RAmarl",    "RAcast", "RAcaseal",
                                                       "FOmar", "FOmarl",    "FOnewm", "FOnewearl"};
    const std::array<std::string, kIdCount> ids{"VIRIDIA",    "GREENILL", "SKYLY",  "BLUEFULL",
                                                "PURPLENUM",  "PINKAL",   "REDRIA", "ORAN",
                                                "YELLOWBOZE", "WHITILL"};
    ASSERT_EQ(classNames().size(), classes.size());
    ASSERT_EQ(idNames().size(), ids.size());
    for (std::size_t k = 0; k < classes.size(); ++k) {
        EXPECT_EQ(classNames()[k], classes[k]);
    }
    for (std::size_t k = 0; k < ids.size(); ++k) {
        EXPECT_EQ(idNames()[k], ids[k]);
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

TEST(Lists, ItemPanelRows) {
    struct Row {
        const char* name;
        const char* caption;
        int price;
    };
    const std::array<Row, kItemCount> rows{{
        {"小HP回复液", "小HP回复液", 100},
        {"中HP回复液", "中HP回复液", 300},
        {"大HP回复液", "大HP回复液", 2000},
        {"小TP回复液", "小TP回复液", 100},
        {"中TP回复液", "中TP回复液", 500},
        {"大TP回复液", "大TP回复液", 3600},
        {"解毒剂", "解　毒　剂", 60},
        {"解痉剂", "解　痉　剂", 60},
        {"魂之粉", "魂　之　粉", 300},
        {"月之粉", "月　之　粉", 500},
        {"星之粉", "星　之　粉", 5000},
    }};
    for (int item = 1; item <= kItemCount; ++item) {
        const Row& row = rows[static_cast<std::size_t>(item - 1)];
        SCOPED_TRACE(row.name);
        const FeedItemInfo* info = findFeedItem(item);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->name, gbk(row.name));
        EXPECT_EQ(info->caption, gbk(row.caption));
        EXPECT_EQ(info->logText, "   " + gbk(row.name) + "\xA1\xC1");
        EXPECT_EQ(info->logText.size(), item <= 6 ? 15u : 11u);
        EXPECT_EQ(info->price, row.price);
    }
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
