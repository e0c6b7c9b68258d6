#include "files/mag_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "files/little_endian.h"
#include "tests/files/mag_fixtures.h"
#include "tests/support/record_compare.h"

namespace kelvane {
namespace {

using testing_files::gbk;
using testing_files::utf8;

std::string int32Bytes(std::int32_t value) {
    std::string bytes;
    appendInt32Le(bytes, value);
    return bytes;
}

// Offsets of the values that lie before the first text and after the last one.
constexpr std::size_t kIsSpecialOffset = 4 * 4;
constexpr std::size_t kStoreEveryTimeFromEnd = 2 * 4;

// The layout, byte for byte, of a new mag: it pins the order, the little-endian integers, the
// booleans and the texts with their end byte ("－" is A3 AD in GBK, formPb is empty).
TEST(MagFileFormat, StartStateHasTheExactLayout) {
    const std::string emptySlot = "\xA3\xAD";
    std::string expected;
    for (std::int32_t value : {1, 1, 1, 1, 0, 0}) {
        expected += int32Bytes(value);
    }
    expected += emptySlot + '\0' + emptySlot + '\0' + std::string(1, '\0') + emptySlot + '\0';
    for (std::int32_t value : {0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 5}) {
        expected += int32Bytes(value);
    }
    expected += std::string("-> HUmar(VIRIDIA)") + '\0';
    for (std::int32_t value : {0, 0, 0, 0, 0}) {
        expected += int32Bytes(value);
    }
    EXPECT_EQ(encodeMagFile(startRecord()), expected);
    ASSERT_EQ(expected.substr(0, 4), std::string("\x01\x00\x00\x00", 4));
}

TEST(MagFileFormat, StoreEveryTimeIsWrittenAsOneAndItsSurchargeAsTwo) {
    const std::string bytes = encodeMagFile(testing_files::storeEveryTimeMag());
    EXPECT_EQ(bytes.substr(bytes.size() - 8), int32Bytes(1) + int32Bytes(2));
}

class MagFileRoundTrip : public ::testing::TestWithParam<testing_files::NamedRecord> {};

TEST_P(MagFileRoundTrip, GivesBackEveryFieldAndTheSameBytes) {
    const MagRecord& original = GetParam().record;
    ASSERT_EQ(checkMagRecord(original), std::nullopt);
    const std::string bytes = encodeMagFile(original);
    const DecodedMagFile decoded = decodeMagFile(bytes);
    ASSERT_TRUE(decoded.record.has_value()) << utf8(decoded.reason);
    EXPECT_TRUE(decoded.reason.empty());
    EXPECT_RECORD_EQ(original, *decoded.record);
    EXPECT_EQ(encodeMagFile(*decoded.record), bytes);
}

INSTANTIATE_TEST_SUITE_P(Samples, MagFileRoundTrip,
                         ::testing::ValuesIn(testing_files::sampleRecords(5000)),
                         [](const auto& info) { return info.param.name; });

TEST(MagFileRoundTrip, EmptyFormPbComesBackEmptyAndEmptySlotsComeBackAsTheSlot) {
    const DecodedMagFile decoded = decodeMagFile(encodeMagFile(startRecord()));
    ASSERT_TRUE(decoded.record.has_value());
    EXPECT_EQ(decoded.record->formPb, "");
    EXPECT_EQ(utf8(decoded.record->centerPb), "－");
    EXPECT_EQ(utf8(decoded.record->rightPb), "－");
    EXPECT_EQ(utf8(decoded.record->leftPb), "－");
}

TEST(MagFileRoundTrip, LongLogKeepsEveryCrLf) {
    const MagRecord original = testing_files::longLogMag(5000);
    const DecodedMagFile decoded = decodeMagFile(encodeMagFile(original));
    ASSERT_TRUE(decoded.record.has_value());
    std::size_t lineBreaks = 0;
    for (std::size_t at = decoded.record->feedLog.find("\r\n"); at != std::string::npos;
         at = decoded.record->feedLog.find("\r\n", at + 2)) {
        ++lineBreaks;
    }
    EXPECT_EQ(lineBreaks, 4999u);
    EXPECT_EQ(decoded.record->feedLog, original.feedLog);
}

// A file whose size is exactly the limit opens; one more byte of log and it is refused.
TEST(MagFileLimits, AFileOfExactlyTheLimitOpensAndOneByteMoreDoesNot) {
    MagRecord mag = startRecord();
    const std::size_t fixedBytes = encodeMagFile(mag).size() - mag.feedLog.size();
    mag.feedLog.append(kMaxMagFileBytes - fixedBytes - mag.feedLog.size(), 'x');
    std::string bytes = encodeMagFile(mag);
    ASSERT_EQ(bytes.size(), kMaxMagFileBytes);
    EXPECT_TRUE(decodeMagFile(bytes).record.has_value());

    mag.feedLog.push_back('x');
    bytes = encodeMagFile(mag);
    const DecodedMagFile decoded = decodeMagFile(bytes);
    EXPECT_FALSE(decoded.record.has_value());
    EXPECT_EQ(utf8(decoded.reason), "文件过大");
}

TEST(MagFileLimits, A65MiBBufferIsRefusedAsTooLarge) {
    const std::string bytes(65u * 1024u * 1024u, '\x01');
    const DecodedMagFile decoded = decodeMagFile(bytes);
    EXPECT_FALSE(decoded.record.has_value());
    EXPECT_EQ(utf8(decoded.reason), "文件过大");
}

TEST(MagFileDamage, EveryTruncationPointIsRefusedAsCutShort) {
    for (const auto& sample : testing_files::sampleRecords(20)) {
        const std::string bytes = encodeMagFile(sample.record);
        for (std::size_t length = 1; length < bytes.size(); ++length) {
            const DecodedMagFile decoded = decodeMagFile(bytes.substr(0, length));
            ASSERT_FALSE(decoded.record.has_value()) << sample.name << " cut at " << length;
            ASSERT_EQ(utf8(decoded.reason), "文件不完整") << sample.name << " cut at " << length;
        }
    }
}

// One damaged file: a valid file changed in one way, and the reason it must be refused with.
struct DamageCase {
    const char* name;
    std::function<std::string()> bytes;
    const char* reason;  // UTF-8
};

void PrintTo(const DamageCase& damage, std::ostream* out) {
    *out << damage.name;
}

std::string encodedWith(const std::function<void(MagRecord&)>& change) {
    MagRecord mag = testing_files::specialMag();
    change(mag);
    return encodeMagFile(mag);
}

std::string patched(std::string bytes, std::size_t offset, std::int32_t value) {
    bytes.replace(offset, 4, int32Bytes(value));
    return bytes;
}

// A record field set to an out-of-range value; the encoder writes whatever it is given.
DamageCase outOfRange(const char* name, std::int32_t MagRecord::*field, std::int32_t value,
                      const char* reason) {
    return {name, [field, value] { return encodedWith([&](MagRecord& m) { m.*field = value; }); },
            reason};
}

std::vector<DamageCase> damageCases() {
    const std::string valid = encodeMagFile(testing_files::specialMag());
    const std::size_t logEnd = valid.size() - 5 * 4 - 1;  // the end byte of feedLog
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    const std::size_t logMiddle = logEnd - testing_files::specialMag().feedLog.size() / 2;
    return {
        {"Empty", [] { return std::string(); }, "文件为空"},
        // The log ends at the stray byte and its rest is read as the values after it.
        {"ZeroByteInsideTheLog", [=] { return std::string(valid).replace(logMiddle, 1, 1, '\0'); },
         "文件已损坏"},
        {"TextFile", [] { return gbk("-> HUmar(VIRIDIA)\r\n   小HP回复液×14\r\n"); },
         "不是方案文件"},
        {"LogWithoutItsEndByte", [=] { return std::string(valid).erase(logEnd, 1); }, "文件不完整"},
        {"LastTextRunsToTheEnd", [=] { return valid.substr(0, logEnd) + std::string(20, 'x'); },
         "文件不完整"},
        {"OneExtraByte", [=] { return valid + '\0'; }, "文件过长"},
        {"AWholeExtraValue", [=] { return valid + int32Bytes(0); }, "文件过长"},
        {"IsSpecial2", [=] { return patched(valid, kIsSpecialOffset, 2); },
         "数值超出范围: isSpecial"},
        {"IsSpecialMinus1", [=] { return patched(valid, kIsSpecialOffset, -1); },
         "数值超出范围: isSpecial"},
        {"StoreEveryTime2",
         [=] { return patched(valid, valid.size() - kStoreEveryTimeFromEnd, 2); },
         "数值超出范围: storeEveryTime"},
        {"CenterPbAbc", [] { return encodedWith([](MagRecord& m) { m.centerPb = "abc"; }); },
         "文本无效: centerPb"},
        {"RightPbEmptyText", [] { return encodedWith([](MagRecord& m) { m.rightPb = ""; }); },
         "文本无效: rightPb"},
        {"FormPbEmptySlot", [] { return encodedWith([](MagRecord& m) { m.formPb = gbk("－"); }); },
         "文本无效: formPb"},
        {"LeftPbAbc", [] { return encodedWith([](MagRecord& m) { m.leftPb = "abc"; }); },
         "文本无效: leftPb"},
        {"LeftPbWordWithABlank",
         [] { return encodedWith([](MagRecord& m) { m.leftPb = gbk("神像 "); }); },
         "文本无效: leftPb"},
        outOfRange("ClassIndex0", &MagRecord::classIndex, 0, "数值超出范围: classIndex"),
        outOfRange("ClassIndex13", &MagRecord::classIndex, 13, "数值超出范围: classIndex"),
        outOfRange("IdIndex0", &MagRecord::idIndex, 0, "数值超出范围: idIndex"),
        outOfRange("IdIndex11", &MagRecord::idIndex, 11, "数值超出范围: idIndex"),
        outOfRange("FormIndex0", &MagRecord::formIndex, 0, "数值超出范围: formIndex"),
        outOfRange("FormIndex76", &MagRecord::formIndex, 76, "数值超出范围: formIndex"),
        outOfRange("FeedTableIndex0", &MagRecord::feedTableIndex, 0,
                   "数值超出范围: feedTableIndex"),
        outOfRange("FeedTableIndex9", &MagRecord::feedTableIndex, 9,
                   "数值超出范围: feedTableIndex"),
        outOfRange("EvolutionPhaseMinus1", &MagRecord::evolutionPhase, -1,
                   "数值超出范围: evolutionPhase"),
        outOfRange("EvolutionPhase4", &MagRecord::evolutionPhase, 4,
                   "数值超出范围: evolutionPhase"),
        outOfRange("LastFedItemMinus1", &MagRecord::lastFedItem, -1, "数值超出范围: lastFedItem"),
        outOfRange("LastFedItem12", &MagRecord::lastFedItem, 12, "数值超出范围: lastFedItem"),
        outOfRange("Synchro121", &MagRecord::synchro, 121, "数值超出范围: synchro"),
        outOfRange("SynchroMinus1", &MagRecord::synchro, -1, "数值超出范围: synchro"),
        outOfRange("Iq201", &MagRecord::iq, 201, "数值超出范围: iq"),
        outOfRange("Def4", &MagRecord::def, 4, "数值超出范围: def"),
        outOfRange("Pow201", &MagRecord::pow, 201, "数值超出范围: pow"),
        outOfRange("DexMinus1", &MagRecord::dex, -1, "数值超出范围: dex"),
        outOfRange("MindIntMin", &MagRecord::mind, kMin, "数值超出范围: mind"),
        outOfRange("DefProgress100", &MagRecord::defProgress, 100, "数值超出范围: defProgress"),
        outOfRange("MindProgressMinus1", &MagRecord::mindProgress, -1,
                   "数值超出范围: mindProgress"),
        outOfRange("Level201", &MagRecord::level, 201, "数值超出范围: level"),
        outOfRange("TimeUnitsMinus1", &MagRecord::timeUnits, -1, "数值超出范围: timeUnits"),
        outOfRange("MesetaSpentIntMin", &MagRecord::mesetaSpent, kMin, "数值超出范围: mesetaSpent"),
        outOfRange("StoreSurcharge3", &MagRecord::storeSurcharge, 3,
                   "数值超出范围: storeSurcharge"),
        {"LevelNotTheSumOfTheStats", [] { return encodedWith([](MagRecord& m) { m.level = 99; }); },
         "数值不一致: level"},
        {"StatsRaisedWithoutTheLevel", [] { return encodedWith([](MagRecord& m) { ++m.pow; }); },
         "数值不一致: level"},
        {"SurchargeWhileStoreEveryTimeIsOff",
         [] { return encodedWith([](MagRecord& m) { m.storeSurcharge = 2; }); },
         "数值不一致: storeSurcharge"},
        {"NoSurchargeWhileStoreEveryTimeIsOn",
         [] { return encodedWith([](MagRecord& m) { m.storeEveryTime = true; }); },
         "数值不一致: storeSurcharge"},
        {"ASurchargeOfOne",
         [] {
             return encodedWith([](MagRecord& m) {
                 m.storeEveryTime = true;
                 m.storeSurcharge = 1;
             });
         },
         "数值不一致: storeSurcharge"},
    };
}

class MagFileDamage : public ::testing::TestWithParam<DamageCase> {};

TEST_P(MagFileDamage, IsRefusedWithItsReason) {
    const DecodedMagFile decoded = decodeMagFile(GetParam().bytes());
    EXPECT_FALSE(decoded.record.has_value());
    EXPECT_EQ(utf8(decoded.reason), GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(Table, MagFileDamage, ::testing::ValuesIn(damageCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Where a zero byte is put into a text, the text ends there (or two texts become three) and the
// values after it are read from the wrong bytes: no field can be blamed for what is read there.
TEST(MagFileDamage, AZeroByteInsideATextNeverBlamesAField) {
    for (const auto& sample : testing_files::sampleRecords(20)) {
        const MagRecord& mag = sample.record;
        const std::string bytes = encodeMagFile(mag);
        // Where each text starts: after the six values before the first text, then after each
        // text and its end byte, with the eleven values between the PB slots and the log.
        std::vector<std::pair<std::size_t, std::size_t>> texts;
        std::size_t at = 6 * 4;
        for (const std::string* text : {&mag.centerPb, &mag.rightPb, &mag.formPb, &mag.leftPb}) {
            texts.emplace_back(at, text->size());
            at += text->size() + 1;
        }
        texts.emplace_back(at + 11 * 4, mag.feedLog.size());
        for (const auto& [start, length] : texts) {
            for (std::size_t offset = start; offset < start + length; ++offset) {
                for (const bool insert : {false, true}) {
                    std::string damaged = bytes;
                    if (insert) {
                        damaged.insert(offset, 1, '\0');
                    } else {
                        damaged[offset] = '\0';
                    }
                    const DecodedMagFile decoded = decodeMagFile(damaged);
                    const std::string where =
                        sample.name + (insert ? " inserted at " : " at ") + std::to_string(offset);
                    ASSERT_FALSE(decoded.record.has_value()) << where;
                    const std::string reason = utf8(decoded.reason);
                    ASSERT_TRUE(reason == "文件已损坏" || reason == "文件过长")
                        << where << ": " << reason;
                }
            }
        }
    }
}

// The encoder has no way to write a zero byte inside a text, so a record holding one is not one
// the planner may save.
TEST(MagRecordCheck, ATextWithAZeroByteIsNotARecordToSave) {
    MagRecord mag = startRecord();
    mag.feedLog += std::string("\0x", 2);
    const auto reason = checkMagRecord(mag);
    ASSERT_TRUE(reason.has_value());
    EXPECT_EQ(utf8(*reason), "文本无效: feedLog");
}

TEST(MagRecordCheck, AValueInitialisedRecordIsRefused) {
    EXPECT_TRUE(checkMagRecord(MagRecord{}).has_value());
}

// The fuzzer's seed files are plain files made apart from this encoder; they must open as the
// records they stand for.
TEST(MagFileSeeds, TheFuzzerSeedsOpenAsTheirRecords) {
    const char* folder = std::getenv("KELVANE_MAG_SEEDS");
    ASSERT_NE(folder, nullptr) << "run through ctest, which sets KELVANE_MAG_SEEDS";
    const struct {
        const char* file;
        MagRecord record;
    } seeds[] = {
        {"start.mag", testing_files::startState()},
        {"level100_form.mag", testing_files::specialMag()},
        {"store_every_time.mag", testing_files::storeEveryTimeMag()},
    };
    for (const auto& seed : seeds) {
        std::ifstream in(std::string(folder) + "/" + seed.file, std::ios::binary);
        ASSERT_TRUE(in) << seed.file;
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        const DecodedMagFile decoded = decodeMagFile(bytes);
        ASSERT_TRUE(decoded.record.has_value()) << seed.file << ": " << utf8(decoded.reason);
        EXPECT_TRUE(test::recordsEqual(seed.record, *decoded.record)) << seed.file;
    }
}

}  // namespace
}  // namespace kelvane
