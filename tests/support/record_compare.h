#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "rules/gbk.h"
#include "rules/mag_record.h"
#include "rules/mag_record_fields.h"

namespace kelvane::test {

// Compares two mag records field by field and names every field that differs, so a failure says
// "iq: expected 39, got 42" instead of "records differ". Texts are shown as UTF-8 with CR and LF
// written out.
//
//   EXPECT_TRUE(recordsEqual(expected, actual));
//   EXPECT_RECORD_EQ(expected, actual);

// A GBK text made readable: UTF-8, with CR and LF shown as \r and \n, in quotes.
inline std::string showGbk(std::string_view gbk) {
    std::string shown = "\"";
    for (char c : gbkToUtf8(gbk)) {
        if (c == '\r') {
            shown += "\\r";
        } else if (c == '\n') {
            shown += "\\n";
        } else {
            shown += c;
        }
    }
    return shown + "\"";
}

// One line per differing field, "name: expected X, got Y", in record order.
inline std::vector<std::string> recordDifferences(const MagRecord& expected,
                                                  const MagRecord& actual) {
    std::vector<std::string> differences;
    for (const MagField& field : magFields()) {
        visitMember(field, [&](auto member) {
            const auto& want = expected.*member;
            const auto& got = actual.*member;
            if (want == got) {
                return;
            }
            std::ostringstream line;
            line << field.name << ": expected ";
            if constexpr (std::is_same_v<std::decay_t<decltype(want)>, std::string>) {
                line << showGbk(want) << ", got " << showGbk(got);
            } else {
                line << want << ", got " << got;
            }
            differences.push_back(line.str());
        });
    }
    return differences;
}

inline ::testing::AssertionResult recordsEqual(const MagRecord& expected, const MagRecord& actual) {
    const std::vector<std::string> differences = recordDifferences(expected, actual);
    if (differences.empty()) {
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    failure << "records differ in " << differences.size() << " field(s):";
    for (const std::string& line : differences) {
        failure << "\n  " << line;
    }
    return failure;
}

}  // namespace kelvane::test

#define EXPECT_RECORD_EQ(expected, actual) \
    EXPECT_TRUE(::kelvane::test::recordsEqual((expected), (actual)))
#define ASSERT_RECORD_EQ(expected, actual) \
    ASSERT_TRUE(::kelvane::test::recordsEqual((expected), (actual)))
