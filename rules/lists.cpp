/*
 * Turns the built-in UTF-8 lists (classes, IDs, PB words and the item panel) into GBK texts and
 * hands them out by 1-based index or by lookup. Each accessor keeps its result in a function-local
 * static, so each list is converted once, on its first call. Later calls return a span or
 * reference to that same storage, which stays valid for the whole run. pbIconNumber, findFeedItem
 * and classIdLogLine check the index or compare the text against these converted lists, so every
 * comparison is made between GBK bytes.
 */
#include "rules/lists.h"

#include <array>
#include <cstddef>
#include <vector>

#include "rules/gbk.h"

namespace kelvane {
namespace {

// Row k-1 belongs to classIndex k: classIndex 1 is "HUmar", the class of the start record.
constexpr std::array<const char*, kClassCount> kClassRows{
    "HUmar",  "HUnewearl", "HUcast", "HUcaseal", "RAmar",  "RAmarl",
    "RAcast", "RAcaseal",  "FOmar",  "FOmarl",   "FOnewm", "FOnewearl",
};

constexpr std::array<const char*, kIdCount> kIdRows{
    "VIRIDIA", "GREENILL", "SKYLY", "BLUEFULL",   "PURPLENUM",
    "PINKAL",  "REDRIA",   "ORAN",  "YELLOWBOZE", "WHITILL",
};

// Word i of this list gets icon number i + 2 in pbIconNumber.
constexpr std::array<const char*, kPbWordCount> kPbWordRows{
    "海蛇", "海豚", "女神", "角鹿", "神像", "双子",
};

struct ItemRow {
    const char* name;
    const char* caption;
    int price;
};

// The item panel in panel order: name, label caption, price in meseta.
constexpr std::array<ItemRow, kItemCount> kItemRows{{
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

// Each row goes through utf8ToGbk, which throws for text that GBK cannot hold, so a bad row fails
// on the first call of its accessor.
template <std::size_t N>
std::vector<std::string> toGbk(const std::array<const char*, N>& rows) {
    std::vector<std::string> texts;
    texts.reserve(N);
    for (const char* row : rows) {
        texts.push_back(utf8ToGbk(row));
    }
    return texts;
}

// The name is converted once and used twice, as the name and inside the log text. For row 1 the
// log text becomes three spaces, "小HP回复液" and "×".
const std::vector<FeedItemInfo>& items() {
    static const std::vector<FeedItemInfo> built = [] {
        std::vector<FeedItemInfo> rows;
        rows.reserve(kItemRows.size());
        for (const ItemRow& row : kItemRows) {
            const std::string name = utf8ToGbk(row.name);
            // The log text never carries the caption's ideographic spaces.
            rows.push_back(FeedItemInfo{name, utf8ToGbk(row.caption), "   " + name + utf8ToGbk("×"),
                                        row.price});
        }
        return rows;
    }();
    return built;
}

}  // namespace

std::span<const std::string> classNames() {
    // The conversion runs on the first call, and the returned span views the static vector.
    static const std::vector<std::string> names = toGbk(kClassRows);
    return names;
}

std::span<const std::string> idNames() {
    static const std::vector<std::string> names = toGbk(kIdRows);
    return names;
}

const std::string& emptyPbSlot() {
    static const std::string slot = utf8ToGbk("－");
    return slot;
}

std::span<const std::string> pbWords() {
    static const std::vector<std::string> words = toGbk(kPbWordRows);
    return words;
}

// Both sides are GBK, so the caller must pass converted text. "－" gives 1, "海蛇" (index 0) gives 2,
// "双子" (index 5) gives 7, and any other text gives 0.
int pbIconNumber(const std::string& gbkText) {
    if (gbkText == emptyPbSlot()) {
        return 1;
    }
    const std::span<const std::string> words = pbWords();
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (gbkText == words[i]) {
            return static_cast<int>(i) + 2;
        }
    }
    return 0;
}

// Indexing is 1-based: item 1 reads element 0, while 0 and 12 give nullptr.
const FeedItemInfo* findFeedItem(int item) {
    if (item < 1 || item > kItemCount) {
        return nullptr;
    }
    return &items()[static_cast<std::size_t>(item - 1)];
}

// classIndex 1 and idIndex 1 give "-> HUmar(VIRIDIA)", the same text as startLogLine. A classIndex
// of 13 gives an empty text.
std::string classIdLogLine(int classIndex, int idIndex) {
    if (classIndex < 1 || classIndex > kClassCount || idIndex < 1 || idIndex > kIdCount) {
        return {};
    }
    return "-> " + classNames()[static_cast<std::size_t>(classIndex - 1)] + "(" +
           idNames()[static_cast<std::size_t>(idIndex - 1)] + ")";
}

}  // namespace kelvane
