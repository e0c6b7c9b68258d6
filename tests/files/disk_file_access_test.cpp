#include "files/disk_file_access.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "files/mag_file.h"
#include "rules/gbk.h"
#include "tests/support/disk_files.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/mag_fixtures.h"
#include "tests/support/record_compare.h"

namespace kelvane {
namespace {

using test::contents;
using test::put;
using Names = std::vector<std::string>;

class DiskFileAccessTest : public ::testing::Test {
  protected:
    std::string path(const char* name) const { return dir_.filePath(name).toStdString(); }

    // What the folder holds, hidden files too: a leftover temporary file would show here.
    Names entries() const { return test::entriesOf(dir_.path().toStdString()); }

    QTemporaryDir dir_;
    DiskFileAccess files_;
};

TEST_F(DiskFileAccessTest, ASavedPlanReadsBackAndOpensAsTheSameRecord) {
    ASSERT_TRUE(dir_.isValid());
    const MagRecord original = test::specialMag();
    const std::string target = path("DEVA_Lv100.mag");
    ASSERT_EQ(files_.writeAtomically(target, encodeMagFile(original), kMaxMagFileBytes),
              std::nullopt);

    const auto read = files_.readWhole(target, kMaxMagFileBytes);
    ASSERT_TRUE(read.bytes.has_value()) << gbkToUtf8(read.reason);
    const DecodedMagFile decoded = decodeMagFile(*read.bytes);
    ASSERT_TRUE(decoded.record.has_value()) << gbkToUtf8(decoded.reason);
    EXPECT_RECORD_EQ(original, *decoded.record);
    EXPECT_EQ(entries(), Names{"DEVA_Lv100.mag"});
}

// The proposed name is the form name, which may hold a blank; the user may type Chinese.
TEST_F(DiskFileAccessTest, PathsAreUtf8AndMayHoldBlanksAndChinese) {
    const std::string target = path("OPA OPA_Lv120 计划.mag");
    ASSERT_EQ(files_.writeAtomically(target, "abc", 100), std::nullopt);
    EXPECT_EQ(entries(), Names{"OPA OPA_Lv120 计划.mag"});
    const auto read = files_.readWhole(target, 100);
    ASSERT_TRUE(read.bytes.has_value());
    EXPECT_EQ(*read.bytes, "abc");
}

TEST_F(DiskFileAccessTest, AGoodWriteReplacesTheOldFileWhole) {
    const std::string target = path("plan.mag");
    ASSERT_TRUE(put(target, std::string(5000, 'o')));
    ASSERT_EQ(files_.writeAtomically(target, "new", 100), std::nullopt);
    EXPECT_EQ(contents(target), "new");
    EXPECT_EQ(entries(), Names{"plan.mag"});
}

TEST_F(DiskFileAccessTest, SavingIntoAFolderThatDoesNotExistCreatesNothing) {
    const auto failure = files_.writeAtomically(path("missing/deeper/plan.mag"), "bytes", 100);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(gbkToUtf8(failure->reason), "文件夹不存在");
    EXPECT_EQ(failure->file, FileLeft::kNothingMade);
    EXPECT_TRUE(entries().empty());
}

TEST_F(DiskFileAccessTest, SavingOverAFolderFailsAndLeavesIt) {
    ASSERT_TRUE(QDir(dir_.path()).mkdir("plan.mag"));
    const auto failure = files_.writeAtomically(path("plan.mag"), "bytes", 100);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(gbkToUtf8(failure->reason), "不是普通文件");
    EXPECT_EQ(failure->file, FileLeft::kNothingMade) << "a folder is no file to keep";
    EXPECT_EQ(entries(), Names{"plan.mag"});
    EXPECT_TRUE(QDir(dir_.filePath("plan.mag")).exists());
}

// A write that fails half-way (here the process may not make files above 512 bytes, a limit that
// holds for the superuser too) leaves the old file byte for byte and no temporary file behind,
// for a small plan and a large one alike. A disk that fills up does the same
// (open_save_paths_test) and says so in its own words.
TEST_F(DiskFileAccessTest, AWriteThatFailsHalfWayLeavesTheOldFileAsItWas) {
    const std::string target = path("plan.mag");
    const std::string old = encodeMagFile(test::storeEveryTimeMag());
    ASSERT_TRUE(put(target, old));
    const std::string payloads[] = {
        encodeMagFile(test::longLogMag(60)),
        encodeMagFile(test::longLogMag(5000)),
    };
    for (const std::string& payload : payloads) {
        const auto failure = test::underFileSizeLimit(
            512, [&] { return files_.writeAtomically(target, payload, kMaxMagFileBytes); });

        ASSERT_TRUE(failure.has_value()) << payload.size() << " bytes";
        EXPECT_EQ(gbkToUtf8(failure->reason), "无法写入文件");
        EXPECT_EQ(failure->file, FileLeft::kOldFileKept);
        EXPECT_EQ(contents(target), old) << payload.size() << " bytes";
        EXPECT_EQ(entries(), Names{"plan.mag"}) << payload.size() << " bytes";
    }
}

TEST_F(DiskFileAccessTest, ReadTakesAFileOfExactlyTheLimitAndRefusesOneByteMore) {
    const std::string target = path("plan.mag");
    ASSERT_TRUE(put(target, std::string(100, 'x')));
    EXPECT_TRUE(files_.readWhole(target, 100).bytes.has_value());
    const auto read = files_.readWhole(target, 99);
    EXPECT_FALSE(read.bytes.has_value());
    EXPECT_EQ(gbkToUtf8(read.reason), "文件超过 99 字节的上限");
}

// Whatever is written reads back under the same bound: one byte more is refused before anything
// is written, and the old file stays byte for byte.
TEST_F(DiskFileAccessTest, WriteTakesBytesOfExactlyTheLimitAndRefusesOneByteMore) {
    const std::string target = path("plan.mag");
    const std::string old = encodeMagFile(test::specialMag());
    ASSERT_TRUE(put(target, old));
    const auto failure = files_.writeAtomically(target, std::string(101, 'x'), 100);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(gbkToUtf8(failure->reason), "方案超过 100 字节的上限");
    EXPECT_EQ(failure->file, FileLeft::kOldFileKept);
    EXPECT_EQ(contents(target), old);
    EXPECT_EQ(entries(), Names{"plan.mag"});

    ASSERT_EQ(files_.writeAtomically(target, std::string(100, 'x'), 100), std::nullopt);
    EXPECT_EQ(contents(target), std::string(100, 'x'));
}

TEST_F(DiskFileAccessTest, A65MiBFileIsRefusedAsTooLarge) {
    const std::string target = path("huge.mag");
    {
        QFile file(QString::fromStdString(target));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(65 * 1024 * 1024));  // sparse: no 65 MiB written
    }
    const auto read = files_.readWhole(target, kMaxMagFileBytes);
    EXPECT_FALSE(read.bytes.has_value());
    EXPECT_EQ(gbkToUtf8(read.reason), "文件超过 64 MiB 的上限");
}

TEST_F(DiskFileAccessTest, AnEmptyFileReadsAsNoBytes) {
    const std::string target = path("empty.mag");
    ASSERT_TRUE(put(target, ""));
    const auto read = files_.readWhole(target, kMaxMagFileBytes);
    ASSERT_TRUE(read.bytes.has_value());
    EXPECT_TRUE(read.bytes->empty());
}

TEST_F(DiskFileAccessTest, MissingFilesAndFoldersAreNotRead) {
    auto read = files_.readWhole(path("nothing.mag"), kMaxMagFileBytes);
    EXPECT_FALSE(read.bytes.has_value());
    EXPECT_EQ(gbkToUtf8(read.reason), "文件不存在");

    ASSERT_TRUE(QDir(dir_.path()).mkdir("folder.mag"));
    read = files_.readWhole(path("folder.mag"), kMaxMagFileBytes);
    EXPECT_FALSE(read.bytes.has_value());
    EXPECT_EQ(gbkToUtf8(read.reason), "不是普通文件");

    // A folder of the path that is a file, or that is missing: said so, not taken for a missing
    // file.
    ASSERT_TRUE(put(path("plain"), "x"));
    read = files_.readWhole(path("plain/plan.mag"), kMaxMagFileBytes);
    EXPECT_FALSE(read.bytes.has_value());
    EXPECT_EQ(gbkToUtf8(read.reason), "路径中有一部分不是文件夹");
    read = files_.readWhole(path("missing/plan.mag"), kMaxMagFileBytes);
    EXPECT_FALSE(read.bytes.has_value());
    EXPECT_EQ(gbkToUtf8(read.reason), "文件夹不存在");
}

}  // namespace
}  // namespace kelvane
