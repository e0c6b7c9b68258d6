#pragma once

#include <span>
#include <string>

namespace kelvane {

inline constexpr int kClassCount = 12;
inline constexpr int kIdCount = 10;
inline constexpr int kItemCount = 11;
inline constexpr int kPbWordCount = 6;

// The class and ID lists, in list order (ASCII names, usable as GBK as they are).
std::span<const std::string> classNames();
std::span<const std::string> idNames();

// The empty PB slot "－" and the six PB words "海蛇", "海豚", "女神", "角鹿", "神像", "双子" (GBK).
const std::string& emptyPbSlot();
std::span<const std::string> pbWords();

// PB icon number: 1 for "－", 2..7 for the six words in order, 0 when the text is none of them.
inline constexpr int kPbIconCount = 1 + kPbWordCount;
int pbIconNumber(const std::string& gbkText);

// One row of the item panel. Texts are GBK.
struct FeedItemInfo {
    std::string name;     // "小HP回复液"
    std::string caption;  // label caption; "解　毒　剂" (U+3000 between) for 3-character names
    std::string logText;  // three spaces, the name and "×"
    int price;            // meseta per item
};

// Items 1..11 in panel order, or nullptr outside.
const FeedItemInfo* findFeedItem(int item);

// "-> " + class name + "(" + ID name + ")", or an empty text when either index is off its list.
std::string classIdLogLine(int classIndex, int idIndex);

}  // namespace kelvane
