/*
 * Tests the ".mag" encoder and decoder. They pin the exact byte layout of a start record and check
 * that thousands of sample records round-trip to equal fields and identical bytes. They check the
 * size limit at its exact edge, and check that every truncation and a table of damaged files are
 * refused with one particular reason, compared after converting it from GBK to UTF-8. Damaged
 * bytes are made in one of two ways: by changing a record before encoding, since the encoder
 * writes whatever it is given, or by overwriting four bytes of a valid encoding at a fixed offset.
 * Further tests cover checkMagRecord and the fuzzer's seed files, found through the
 * KELVANE_MAG_SEEDS environment variable.
 */
#include "files/mag_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "files/little_endian.h"
#include "rules/gbk.h"
#include "rules/mag_record_fields.h"
#include "tests/support/disk_files.h"
#include "tests/support/mag_fixtures.h"
#include "tests/support/record_compare.h"

namespace kelvane {
namespace {

using test::gbk;

// Gives exactly the four little-endian bytes of one value, for building expected layouts and for
// patching a valid file.
std::string int32Bytes(std::int32_t value) {
    std::string bytes;
    appendInt32Le(bytes, value);
    return bytes;
}

// Offsets of the values that lie before the first text and after the last one.
constexpr std::size_t kIsSpecialOffset = 4 * 4;
// The last two values of a file are storeEveryTime and then storeSurcharge, as the test reading
// the final eight bytes shows, so storeEveryTime starts eight bytes before the end.
constexpr std::size_t kStoreEveryTimeFromEnd = 2 * 4;

// The layout, byte for byte, of a new mag: it pins the order, the little-endian integers, the
// booleans and the texts with their end byte ("－" is A3 AD in GBK, formPb is empty).
TEST(MagFileFormat, StartStateHasTheExactLayout) {
    // Each PB slot is written as this text followed by its zero end byte.
    const std::string emptySlot = "\xA3\xAD";
    std::string expected;
    // The six values that come before the first text.
    for (std::int32_t value : {1, 1, 1, 1, 0, 0}) {
        expected += int32Bytes(value);
    }
    // Four texts in the order centerPb, rightPb, formPb, leftPb; the empty formPb is written as
    // nothing but its end byte.
    expected += emptySlot + '\0' + emptySlot + '\0' + std::string(1, '\0') + emptySlot + '\0';
    // The eleven values between the PB slots and the log.
    for (std::int32_t value : {0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 5}) {
        expected += int32Bytes(value);
    }
    expected += std::string("-> HUmar(VIRIDIA)") + '\0';
    // The five trailing values; the last two hold storeEveryTime and storeSurcharge.
    for (std::int32_t value : {0, 0, 0, 0, 0}) {
        expected += int32Bytes(value);
    }
    EXPECT_EQ(encodeMagFile(startRecord()), expected);
    // The first value, 1, must begin with its least significant byte.
    ASSERT_EQ(expected.substr(0, 4), std::string("\x01\x00\x00\x00", 4));
}

TEST(MagFileFormat, StoreEveryTimeIsWrittenAsOneAndItsSurchargeAsTwo) {
    const std::string bytes = encodeMagFile(test::storeEveryTimeMag());
    // The last eight bytes are the final two values, read as one pair.
    EXPECT_EQ(bytes.substr(bytes.size() - 8), int32Bytes(1) + int32Bytes(2));
}

class MagFileRoundTrip : public ::testing::TestWithParam<test::NamedRecord> {};

TEST_P(MagFileRoundTrip, GivesBackEveryFieldAndTheSameBytes) {
    const MagRecord& original = GetParam().record;
    // A sample that fails the record check would rightly be refused, so only a valid one makes a
    // failed round trip a decoder fault.
    ASSERT_EQ(checkMagRecord(original), std::nullopt);
    const std::string bytes = encodeMagFile(original);
    const DecodedMagFile decoded = decodeMagFile(bytes);
    ASSERT_TRUE(decoded.record.has_value()) << gbkToUtf8(decoded.reason);
    EXPECT_TRUE(decoded.reason.empty());
    EXPECT_RECORD_EQ(original, *decoded.record);
    // Encoding again must give the same bytes, so the decoder keeps nothing that the encoder would
    // write differently.
    EXPECT_EQ(encodeMagFile(*decoded.record), bytes);
}

// The sample names become test names, so gtest needs each one to be unique and made only of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Samples, MagFileRoundTrip, ::testing::ValuesIn(test::sampleRecords(5000)),
                         [](const auto& info) { return info.param.name; });

// formPb and the other three slots differ: formPb comes back as an empty text, while the others
// come back as the empty-slot text itself.
TEST(MagFileRoundTrip, EmptyFormPbComesBackEmptyAndEmptySlotsComeBackAsTheSlot) {
    const DecodedMagFile decoded = decodeMagFile(encodeMagFile(startRecord()));
    ASSERT_TRUE(decoded.record.has_value());
    EXPECT_EQ(decoded.record->formPb, "");
    EXPECT_EQ(gbkToUtf8(decoded.record->centerPb), "－");
    EXPECT_EQ(gbkToUtf8(decoded.record->rightPb), "－");
    EXPECT_EQ(gbkToUtf8(decoded.record->leftPb), "－");
}

// The test expects 4999 CR LF pairs in a log made by longLogMag(5000) and the exact log text back.
TEST(MagFileRoundTrip, LongLogKeepsEveryCrLf) {
    const MagRecord original = test::longLogMag(5000);
    const DecodedMagFile decoded = decodeMagFile(encodeMagFile(original));
    ASSERT_TRUE(decoded.record.has_value());
    std::size_t lineBreaks = 0;
    // Each search restarts two bytes on, past the pair just counted.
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
    // Everything in the file except the log. For the start record the encoding is 116 bytes, 17 of
    // them the log, so fixedBytes is 99.
    const std::size_t fixedBytes = encodeMagFile(mag).size() - mag.feedLog.size();
    // Grows the log to kMaxMagFileBytes - fixedBytes bytes, so the whole file is exactly the
    // limit.
    mag.feedLog.append(kMaxMagFileBytes - fixedBytes - mag.feedLog.size(), 'x');
    std::string bytes = encodeMagFile(mag);
    ASSERT_EQ(bytes.size(), kMaxMagFileBytes);
    EXPECT_TRUE(decodeMagFile(bytes).record.has_value());

    // One byte more than the limit, which must be refused as too large and not as damaged.
    mag.feedLog.push_back('x');
    bytes = encodeMagFile(mag);
    const DecodedMagFile decoded = decodeMagFile(bytes);
    EXPECT_FALSE(decoded.record.has_value());
    EXPECT_EQ(gbkToUtf8(decoded.reason), "文件过大");
}

// A buffer above the limit whose bytes form no file must give the same too-large reason, whatever
// its content.
TEST(MagFileLimits, A65MiBBufferIsRefusedAsTooLarge) {
    const std::string bytes(65u * 1024u * 1024u, '\x01');
    const DecodedMagFile decoded = decodeMagFile(bytes);
    EXPECT_FALSE(decoded.record.has_value());
    EXPECT_EQ(gbkToUtf8(decoded.reason), "文件过大");
}

// Each prefix from one byte up to one short of the whole is tried. The empty file has its own
// reason in the damage table. Every cut, whether inside a value or a text, must give the same
// cut-short reason.
TEST(MagFileDamage, EveryTruncationPointIsRefusedAsCutShort) {
    for (const auto& sample : test::sampleRecords(20)) {
        const std::string bytes = encodeMagFile(sample.record);
        for (std::size_t length = 1; length < bytes.size(); ++length) {
            const DecodedMagFile decoded = decodeMagFile(bytes.substr(0, length));
            ASSERT_FALSE(decoded.record.has_value()) << sample.name << " cut at " << length;
            ASSERT_EQ(gbkToUtf8(decoded.reason), "文件不完整")
                << sample.name << " cut at " << length;
        }
    }
}

// One damaged file: a valid file changed in one way, and the reason it must be refused with.
struct DamageCase {
    // Also the test name of the case, so it must follow gtest's naming rules.
    const char* name;
    // Called by the test itself to make the damaged bytes.
    std::function<std::string()> bytes;
    // Compared with the decoder's reason after its conversion from GBK.
    const char* reason;  // UTF-8
};

// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const DamageCase& damage, std::ostream* out) {
    *out << damage.name;
}

// Starts from specialMag, applies the change and encodes the result. The encoder does no checking,
// so a broken record reaches the decoder as written.
std::string encodedWith(const std::function<void(MagRecord&)>& change) {
    MagRecord mag = test::specialMag();
    change(mag);
    return encodeMagFile(mag);
}

// Overwrites the four bytes at offset with the value; the string is taken by copy, so the valid
// encoding passed in stays as it was.
std::string patched(std::string bytes, std::size_t offset, std::int32_t value) {
    bytes.replace(offset, 4, int32Bytes(value));
    return bytes;
}

// A record field set to an out-of-range value; the encoder writes whatever it is given.
DamageCase outOfRange(const char* name, std::int32_t MagRecord::*field, std::int32_t value,
                      const char* reason) {
    // The field pointer and the value are captured by copy, because the function runs long after
    // outOfRange has returned.
    return {name, [field, value] { return encodedWith([&](MagRecord& m) { m.*field = value; }); },
            reason};
}

std::vector<DamageCase> damageCases() {
    const std::string valid = encodeMagFile(test::specialMag());
    // The log's end byte sits just before the five trailing values, which take 20 bytes.
    const std::size_t logEnd = valid.size() - 5 * 4 - 1;  // the end byte of feedLog
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    // A byte about halfway back through the log from its end byte.
    const std::size_t logMiddle = logEnd - test::specialMag().feedLog.size() / 2;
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
        {"OneExtraByte", [=] { return valid + '\0'; }, "方案之后还有多余的数据"},
        {"AWholeExtraValue", [=] { return valid + int32Bytes(0); }, "方案之后还有多余的数据"},
        {"IsSpecial2", [=] { return patched(valid, kIsSpecialOffset, 2); },
         "特殊形态标记 2 不是 0 或 1"},
        {"IsSpecialMinus1", [=] { return patched(valid, kIsSpecialOffset, -1); },
         "特殊形态标记 -1 不是 0 或 1"},
        {"StoreEveryTime2",
         [=] { return patched(valid, valid.size() - kStoreEveryTimeFromEnd, 2); },
         "每回存仓 2 不是 0 或 1"},
        {"CenterPbAbc", [] { return encodedWith([](MagRecord& m) { m.centerPb = "abc"; }); },
         "中间PB不是PB名称或“－”"},
        {"RightPbEmptyText", [] { return encodedWith([](MagRecord& m) { m.rightPb = ""; }); },
         "右侧PB不是PB名称或“－”"},
        {"FormPbEmptySlot", [] { return encodedWith([](MagRecord& m) { m.formPb = gbk("－"); }); },
         "第四阶段PB不是PB名称"},
        {"LeftPbAbc", [] { return encodedWith([](MagRecord& m) { m.leftPb = "abc"; }); },
         "左侧PB不是PB名称或“－”"},
        {"LeftPbWordWithABlank",
         [] { return encodedWith([](MagRecord& m) { m.leftPb = gbk("神像 "); }); },
         "左侧PB不是PB名称或“－”"},
        outOfRange("ClassIndex0", &MagRecord::classIndex, 0, "职业编号 0 不在 1..12 之内"),
        outOfRange("ClassIndex13", &MagRecord::classIndex, 13, "职业编号 13 不在 1..12 之内"),
        outOfRange("IdIndex0", &MagRecord::idIndex, 0, "ID编号 0 不在 1..10 之内"),
        outOfRange("IdIndex11", &MagRecord::idIndex, 11, "ID编号 11 不在 1..10 之内"),
        outOfRange("FormIndex0", &MagRecord::formIndex, 0, "形态编号 0 不在 1..75 之内"),
        outOfRange("FormIndex76", &MagRecord::formIndex, 76, "形态编号 76 不在 1..75 之内"),
        outOfRange("FeedTableIndex0", &MagRecord::feedTableIndex, 0, "喂养表编号 0 不在 1..8 之内"),
        outOfRange("FeedTableIndex9", &MagRecord::feedTableIndex, 9, "喂养表编号 9 不在 1..8 之内"),
        outOfRange("EvolutionPhaseMinus1", &MagRecord::evolutionPhase, -1,
                   "进化阶段 -1 不在 0..3 之内"),
        outOfRange("EvolutionPhase4", &MagRecord::evolutionPhase, 4, "进化阶段 4 不在 0..3 之内"),
        outOfRange("LastFedItemMinus1", &MagRecord::lastFedItem, -1,
                   "最后喂养的道具编号 -1 不在 0..11 之内"),
        outOfRange("LastFedItem12", &MagRecord::lastFedItem, 12,
                   "最后喂养的道具编号 12 不在 0..11 之内"),
        outOfRange("Synchro121", &MagRecord::synchro, 121, "同步 121 不在 0..120 之内"),
        outOfRange("SynchroMinus1", &MagRecord::synchro, -1, "同步 -1 不在 0..120 之内"),
        outOfRange("Iq201", &MagRecord::iq, 201, "智商 201 不在 0..200 之内"),
        outOfRange("Def4", &MagRecord::def, 4, "DEF 4 不在 5..200 之内"),
        outOfRange("Pow201", &MagRecord::pow, 201, "POW 201 不在 0..200 之内"),
        outOfRange("DexMinus1", &MagRecord::dex, -1, "DEX -1 不在 0..200 之内"),
        outOfRange("MindIntMin", &MagRecord::mind, kMin, "MIND -2147483648 不在 0..200 之内"),
        outOfRange("DefProgress100", &MagRecord::defProgress, 100, "DEF进度 100 不在 0..99 之内"),
        outOfRange("MindProgressMinus1", &MagRecord::mindProgress, -1,
                   "MIND进度 -1 不在 0..99 之内"),
        outOfRange("Level201", &MagRecord::level, 201, "等级 201 不在 5..200 之内"),
        outOfRange("TimeUnitsMinus1", &MagRecord::timeUnits, -1, "喂养时间 -1 小于 0"),
        outOfRange("MesetaSpentIntMin", &MagRecord::mesetaSpent, kMin,
                   "花费的美塞塔 -2147483648 小于 0"),
        outOfRange("StoreSurcharge3", &MagRecord::storeSurcharge, 3,
                   "存仓附加时间 3 不在 0..2 之内"),
        {"LevelNotTheSumOfTheStats", [] { return encodedWith([](MagRecord& m) { m.level = 99; }); },
         "等级 99 不等于 DEF、POW、DEX、MIND 之和 100"},
        {"StatsRaisedWithoutTheLevel", [] { return encodedWith([](MagRecord& m) { ++m.pow; }); },
         "等级 100 不等于 DEF、POW、DEX、MIND 之和 101"},
        {"SurchargeWhileStoreEveryTimeIsOff",
         [] { return encodedWith([](MagRecord& m) { m.storeSurcharge = 2; }); },
         "每回存仓已关闭，存仓附加时间应为 0 而不是 2"},
        {"NoSurchargeWhileStoreEveryTimeIsOn",
         [] { return encodedWith([](MagRecord& m) { m.storeEveryTime = true; }); },
         "每回存仓已开启，存仓附加时间应为 2 而不是 0"},
        {"ASurchargeOfOne",
         [] {
             // Store-every-time is on with a surcharge of 1: a value inside its range, yet still
             // refused, because the on state accepts only 2.
             return encodedWith([](MagRecord& m) {
                 m.storeEveryTime = true;
                 m.storeSurcharge = 1;
             });
         },
         "每回存仓已开启，存仓附加时间应为 2 而不是 1"},
    };
}

// Runs one damaged file from the table per test.
class MagFileDamage : public ::testing::TestWithParam<DamageCase> {};

// Makes the bytes and requires both a refusal and that exact reason.
TEST_P(MagFileDamage, IsRefusedWithItsReason) {
    const DecodedMagFile decoded = decodeMagFile(GetParam().bytes());
    EXPECT_FALSE(decoded.record.has_value());
    EXPECT_EQ(gbkToUtf8(decoded.reason), GetParam().reason);
}

// The case names from the table become the test names.
INSTANTIATE_TEST_SUITE_P(Table, MagFileDamage, ::testing::ValuesIn(damageCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// A refusal names the field as the user knows it, never by the member that holds it.
TEST(MagFileDamage, EveryFieldIsNamedInWordsNeverByItsMember) {
    // A field's words must not be shared with any other field, so that a reason points to one
    // field alone.
    std::set<std::string> allWords;
    for (const MagField& field : magFields()) {
        SCOPED_TRACE(field.name);
        EXPECT_TRUE(allWords.insert(field.words).second) << "words shared with another field";
        MagRecord mag = test::specialMag();
        if (field.kind == FieldKind::kInteger) {
            // One below the field's minimum is out of range for every integer field.
            mag.*field.integer = field.min - 1;
        } else if (field.kind == FieldKind::kText && field.textRule != TextRule::kAny) {
            // "abc" is no PB name, so any text field with a rule other than kAny refuses it.
            mag.*field.text = "abc";
        } else {
            continue;  // the booleans have their rows above; a file's log holds any text it can
        }
        // Encodes the broken record and decodes it again, keeping only the reason.
        const std::string reason = gbkToUtf8(decodeMagFile(encodeMagFile(mag)).reason);
        // rfind from position 0 tests for a prefix: the reason must start with the field's words.
        EXPECT_EQ(reason.rfind(field.words, 0), 0u) << reason;
        // The member's name must never appear in what the user reads.
        EXPECT_EQ(reason.find(field.name), std::string::npos) << reason;
    }
}

// Where a zero byte is put into a text, the text ends there (or two texts become three) and the
// values after it are read from the wrong bytes: no field can be blamed for what is read there.
TEST(MagFileDamage, AZeroByteInsideATextNeverBlamesAField) {
    for (const auto& sample : test::sampleRecords(20)) {
        const MagRecord& mag = sample.record;
        const std::string bytes = encodeMagFile(mag);
        // Where each text starts: after the six values before the first text, then after each
        // text and its end byte, with the eleven values between the PB slots and the log.
        std::vector<std::pair<std::size_t, std::size_t>> texts;
        // The first text starts after the six leading values, 24 bytes in.
        std::size_t at = 6 * 4;
        for (const std::string* text : {&mag.centerPb, &mag.rightPb, &mag.formPb, &mag.leftPb}) {
            texts.emplace_back(at, text->size());
            // Each text is followed by its one end byte.
            at += text->size() + 1;
        }
        // The log starts after the eleven values that follow the last PB slot.
        texts.emplace_back(at + 11 * 4, mag.feedLog.size());
        for (const auto& [start, length] : texts) {
            for (std::size_t offset = start; offset < start + length; ++offset) {
                // Overwriting a byte keeps the file's length, while inserting one makes it a byte
                // longer; both must be refused.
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
                    const std::string reason = gbkToUtf8(decoded.reason);
                    // Once a text ends early, the bytes after it are read as the wrong fields, so
                    // only the two reasons that blame no field are allowed.
                    ASSERT_TRUE(reason == "文件已损坏" || reason == "方案之后还有多余的数据")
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
    // The length is given explicitly because a C string would end at the zero byte and add
    // nothing.
    mag.feedLog += std::string("\0x", 2);
    const auto reason = checkMagRecord(mag);
    ASSERT_TRUE(reason.has_value());
    EXPECT_EQ(gbkToUtf8(*reason), "喂养记录中有零字节");
}

TEST(MagRecordCheck, AValueInitialisedRecordIsRefused) {
    // Whatever a value-initialised record holds, it must not pass as one the planner may save.
    EXPECT_TRUE(checkMagRecord(MagRecord{}).has_value());
}

// The fuzzer's seed files are plain files made apart from this encoder; they must open as the
// records they stand for.
TEST(MagFileSeeds, TheFuzzerSeedsOpenAsTheirRecords) {
    // Null when the test is run outside ctest, which is what sets this variable.
    const char* folder = std::getenv("KELVANE_MAG_SEEDS");
    ASSERT_NE(folder, nullptr) << "run through ctest, which sets KELVANE_MAG_SEEDS";
    const struct {
        const char* file;
        MagRecord record;
    } seeds[] = {
        {"start.mag", test::startState()},
        {"level100_form.mag", test::specialMag()},
        {"store_every_time.mag", test::storeEveryTimeMag()},
    };
    // Each seed file must exist, decode with no refusal and equal the record made in code.
    for (const auto& seed : seeds) {
        const std::optional<std::string> bytes =
            test::contents(std::string(folder) + "/" + seed.file);
        ASSERT_TRUE(bytes.has_value()) << seed.file;
        const DecodedMagFile decoded = decodeMagFile(*bytes);
        ASSERT_TRUE(decoded.record.has_value()) << seed.file << ": " << gbkToUtf8(decoded.reason);
        // Compares all fields through recordsEqual; a failure names only the file.
        EXPECT_TRUE(test::recordsEqual(seed.record, *decoded.record)) << seed.file;
    }
}

}  // namespace
}  // namespace kelvane
