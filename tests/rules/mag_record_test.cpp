/*
 * Tests the record's start state, the joining of log lines, the field table magFields against the
 * record's layout, brokenTie's checks of the level and surcharge ties, and the test comparison
 * recordDifferences. Both the layout test and the comparison test walk magFields with visitMember,
 * which hands each row's member pointer to a generic lambda. The first checks that the table
 * covers the record, and the second that the comparison tells each listed field apart.
 */
#include "rules/mag_record.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "rules/mag_record_fields.h"
#include "rules/record_ties.h"
#include "tests/support/record_compare.h"

namespace kelvane {
namespace {

const std::string kHyphen = "\xA3\xAD";  // "－", the empty PB slot

TEST(MagRecord, StartStateIsTheNewHumarMag) {
    MagRecord expected;
    expected.classIndex = 1;
    expected.idIndex = 1;
    expected.formIndex = 1;
    expected.feedTableIndex = 1;
    expected.centerPb = kHyphen;
    expected.rightPb = kHyphen;
    expected.formPb = "";  // empty, not the empty slot
    expected.leftPb = kHyphen;
    expected.def = 5;
    expected.level = 5;
    expected.feedLog = "-> HUmar(VIRIDIA)";
    EXPECT_RECORD_EQ(expected, startRecord());
    EXPECT_EQ(startLogLine(), "-> HUmar(VIRIDIA)");
}

TEST(MagRecord, LinesAreJoinedByOneCrLfAndNeverEndWithOne) {
    MagRecord mag = startRecord();
    // The first append joins onto the start line, not onto an empty log.
    appendLogLine(mag, "-> \xB4\xE6\xB2\xD6");  // "-> 存仓"
    EXPECT_EQ(mag.feedLog, "-> HUmar(VIRIDIA)\r\n-> \xB4\xE6\xB2\xD6");
    appendLogLine(mag, "-> RAmar(SKYLY)");
    EXPECT_EQ(mag.feedLog, "-> HUmar(VIRIDIA)\r\n-> \xB4\xE6\xB2\xD6\r\n-> RAmar(SKYLY)");
}

// The field table must list every member of the record once, in record order: each row's member
// starts right after the previous row's, with nothing between but padding, and the last one ends
// the record. A row left out, doubled or out of place breaks the chain.
TEST(MagRecordFields, ListEveryMemberOnceInRecordOrder) {
    const MagRecord mag;
    const auto* start = reinterpret_cast<const char*>(&mag);
    const auto alignedTo = [](std::size_t offset, std::size_t alignment) {
        // Rounds up to the next multiple: offset 5 with alignment 4 gives 8.
        return (offset + alignment - 1) / alignment * alignment;
    };
    std::size_t previousEnd = 0;
    std::set<std::string> names;
    for (const MagField& field : magFields()) {
        SCOPED_TRACE(field.name);
        EXPECT_TRUE(names.insert(field.name).second) << "named twice";
        visitMember(field, [&](auto member) {
            const auto& value = mag.*member;
            using Value = std::decay_t<decltype(value)>;
            const auto offset =
                static_cast<std::size_t>(reinterpret_cast<const char*>(&value) - start);
            // A row out of order would start before previousEnd, and a missing row would leave a
            // gap larger than padding, so either fails this check.
            EXPECT_EQ(offset, alignedTo(previousEnd, alignof(Value)));
            previousEnd = offset + sizeof(Value);
        });
    }
    // After the last member, only tail padding may remain before sizeof(MagRecord).
    EXPECT_EQ(alignedTo(previousEnd, alignof(MagRecord)), sizeof(MagRecord));
}

// The comparison names each of the 27 fields on its own: a record with one field changed differs
// in that field only.
TEST(RecordTies, TheLevelIsTheStatSumAndTheSurchargeFollowsStoreEveryTime) {
    struct Case {
        const char* name;
        void (*change)(MagRecord&);
        std::optional<RecordTie> broken;
        std::int64_t expected;
    };
    // These start from the start record (DEF 5, level 5). POW 3 without the level breaks the sum,
    // so the expected level is 8. storeEveryTime without a surcharge expects 2, and a surcharge of
    // 2 while it is off expects 0. With level 6 and surcharge 1, only the level is reported, with
    // 5 expected.
    const Case cases[] = {
        {"the start state", [](MagRecord&) {}, std::nullopt, 0},
        {"a stat raised with its level", [](MagRecord& m) { m.pow = 3, m.level = 8; }, std::nullopt,
         0},
        {"a stat raised without the level", [](MagRecord& m) { m.pow = 3; },
         RecordTie::kLevelIsTheStatSum, 8},
        {"store every time on with its surcharge",
         [](MagRecord& m) { m.storeEveryTime = true, m.storeSurcharge = 2; }, std::nullopt, 0},
        {"store every time on without the surcharge", [](MagRecord& m) { m.storeEveryTime = true; },
         RecordTie::kSurchargeFollowsStoreEveryTime, 2},
        {"a surcharge while store every time is off", [](MagRecord& m) { m.storeSurcharge = 2; },
         RecordTie::kSurchargeFollowsStoreEveryTime, 0},
        {"both broken: the level first", [](MagRecord& m) { m.level = 6, m.storeSurcharge = 1; },
         RecordTie::kLevelIsTheStatSum, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MagRecord mag = startRecord();
        c.change(mag);
        const std::optional<BrokenTie> broken = brokenTie(mag);
        ASSERT_EQ(broken.has_value(), c.broken.has_value());
        if (broken) {
            EXPECT_EQ(broken->tie, *c.broken);
            EXPECT_EQ(broken->expected, c.expected);
        }
    }
}

TEST(RecordCompare, NamesEachDifferingField) {
    const MagRecord base = startRecord();
    for (const MagField& field : magFields()) {
        SCOPED_TRACE(field.name);
        MagRecord changed = base;
        visitMember(field, [&](auto member) {
            auto& value = changed.*member;
            using Value = std::decay_t<decltype(value)>;
            // The change depends on the member's type, so every field gets a value that differs
            // from its start value.
            if constexpr (std::is_same_v<Value, std::string>) {
                value.push_back('x');
            } else if constexpr (std::is_same_v<Value, bool>) {
                value = !value;
            } else {
                ++value;
            }
        });
        const std::vector<std::string> differences = test::recordDifferences(base, changed);
        ASSERT_EQ(differences.size(), 1u);
        // rfind with position 0 matches only at the start of the string.
        EXPECT_EQ(differences[0].rfind(std::string(field.name) + ": expected ", 0), 0u)
            << differences[0];
        EXPECT_FALSE(test::recordsEqual(base, changed));
    }
    // A record must equal itself, so equality can't simply fail for every pair.
    EXPECT_TRUE(test::recordsEqual(base, base));
}

TEST(RecordCompare, ShowsTextsReadably) {
    MagRecord expected = startRecord();
    MagRecord actual = expected;
    appendLogLine(actual, "=> Varuna \xA2\xDA");
    const std::vector<std::string> differences = test::recordDifferences(expected, actual);
    ASSERT_EQ(differences.size(), 1u);
    // CR and LF appear escaped, the GBK text is shown as characters, and the unchanged start line
    // comes before them.
    EXPECT_EQ(
        differences[0],
        "feedLog: expected \"-> HUmar(VIRIDIA)\", got \"-> HUmar(VIRIDIA)\\r\\n=> Varuna ②\"");
}

}  // namespace
}  // namespace kelvane
