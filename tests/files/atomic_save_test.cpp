#include "files/atomic_save.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstddef>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/disk_files.h"
#include "tests/support/file_size_limit.h"

namespace kelvane {
namespace {

using test::contents;
using test::entriesOf;
using test::put;
using Names = std::vector<std::string>;

// No bound on the size in these tests.
constexpr std::size_t kAnySize = std::size_t{1} << 30;

// The two ways of keeping the new plan until it is whole: unnamed, and on file systems without
// unnamed files under a temporary name.
struct Way {
    const char* name;
    bool named;
};

const Way kWays[] = {{"Unnamed", false}, {"Named", true}};

void PrintTo(const Way& way, std::ostream* out) {
    *out << way.name;
}

// What takes the target's place while the new plan is being synced.
struct Swap {
    const char* name;
    std::function<bool(const std::string& path)> make;
    mode_t kind;  // the file type left at the target's name
};

const Swap kSwaps[] = {
    {"Pipe", [](const std::string& path) { return ::mkfifo(path.c_str(), 0600) == 0; }, S_IFIFO},
    {"Folder", [](const std::string& path) { return ::mkdir(path.c_str(), 0700) == 0; }, S_IFDIR},
    // The link stood for the target when the save began; now it would be replaced itself.
    {"LinkToAnotherFile",
     [](const std::string& path) { return ::symlink("other.mag", path.c_str()) == 0; }, S_IFLNK},
};

void PrintTo(const Swap& swap, std::ostream* out) {
    *out << swap.name;
}

class LastCheck : public ::testing::TestWithParam<std::tuple<Swap, Way>> {};

// The target is looked at last once the new bytes are written and synced, and only the rename
// comes after: what took its place meanwhile stays, and the new file goes. Until then the new plan
// has no name, or on the named way a temporary one.
TEST_P(LastCheck, ComesAfterTheSyncAndBeforeTheRename) {
    const auto& [swap, way] = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string folder = dir.path().toStdString() + "/";
    const std::string target = folder + "plan.mag";
    const std::string other = folder + "other.mag";
    ASSERT_TRUE(put(target, "old plan"));
    ASSERT_TRUE(put(other, "another plan"));
    const std::string plan(300000, 'p');

    bool checked = false;
    SaveTestHooks hooks;
    hooks.namedTemporaryFile = way.named;
    hooks.beforeLastCheck = [&, &swap = swap, &way = way] {
        checked = true;
        const Names entries = entriesOf(folder);
        ASSERT_EQ(entries.size(), way.named ? 3u : 2u) << ::testing::PrintToString(entries);
        EXPECT_EQ(contents(target), "old plan") << "renamed before the last check";
        for (const std::string& entry : entries) {
            if (entry != "plan.mag" && entry != "other.mag") {
                EXPECT_TRUE(contents(folder + entry) == plan)
                    << "the new plan is not whole at the last check";
            }
        }
        ASSERT_EQ(::unlink(target.c_str()), 0);
        ASSERT_TRUE(swap.make(target));
    };
    const auto failure = saveAtomically(target, plan, kAnySize, hooks);

    ASSERT_TRUE(checked);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->cause, FileCause::kNotARegularFile);
    EXPECT_EQ(failure->file, FileLeft::kNothingMade) << "the file there now is not the old one";
    struct stat info {};
    ASSERT_EQ(::lstat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & S_IFMT, swap.kind);
    EXPECT_EQ(contents(other), "another plan");
    EXPECT_EQ(entriesOf(folder), (Names{"other.mag", "plan.mag"}));
}

INSTANTIATE_TEST_SUITE_P(
    Swaps, LastCheck, ::testing::Combine(::testing::ValuesIn(kSwaps), ::testing::ValuesIn(kWays)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
    });

// A save while the process may not make files above 512 bytes: the write stops half-way.
std::optional<SaveFailure> saveWithSmallFileLimit(const std::string& path, const std::string& bytes,
                                                  const SaveTestHooks& hooks = {}) {
    return test::underFileSizeLimit(512,
                                    [&] { return saveAtomically(path, bytes, kAnySize, hooks); });
}

class FailedWrite : public ::testing::TestWithParam<Way> {};

// A write that fails half-way leaves the old file byte for byte, or no file where there was none,
// and nothing of the new one on either way.
TEST_P(FailedWrite, LeavesTheOldFileAndNothingElse) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string old = dir.filePath("old.mag").toStdString();
    ASSERT_TRUE(put(old, "old plan"));
    SaveTestHooks hooks;
    hooks.namedTemporaryFile = GetParam().named;
    const std::string plan(5000, 'p');

    auto failure = saveWithSmallFileLimit(old, plan, hooks);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->cause, FileCause::kCannotWrite);
    EXPECT_EQ(failure->file, FileLeft::kOldFileKept);
    EXPECT_EQ(contents(old), "old plan");

    failure = saveWithSmallFileLimit(dir.filePath("new.mag").toStdString(), plan, hooks);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->file, FileLeft::kNothingMade);
    EXPECT_EQ(entriesOf(dir.path().toStdString()), Names{"old.mag"});
}

INSTANTIATE_TEST_SUITE_P(Ways, FailedWrite, ::testing::ValuesIn(kWays),
                         [](const auto& info) { return std::string(info.param.name); });

// A file of two names is written into: a failure half-way says that the file may be damaged, one
// before the first byte that it is as it was.
TEST(InPlaceSave, SaysWhenTheFileMayBeDamaged) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string target = dir.filePath("plan.mag").toStdString();
    ASSERT_TRUE(put(target, "old plan"));
    ASSERT_EQ(::link(target.c_str(), dir.filePath("second.mag").toStdString().c_str()), 0);

    const auto failure = saveWithSmallFileLimit(target, std::string(5000, 'p'));
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->cause, FileCause::kCannotWrite);
    EXPECT_EQ(failure->file, FileLeft::kMayBeDamaged);
    EXPECT_EQ(entriesOf(dir.path().toStdString()), (Names{"plan.mag", "second.mag"}));

    // A plan shorter than what is there leaves nothing of the longer one behind it.
    ASSERT_EQ(saveAtomically(target, "new", kAnySize), std::nullopt);
    EXPECT_EQ(contents(dir.filePath("second.mag").toStdString()), "new");
}

// A longer plan written into a file of two names takes its room on the disk first: a disk too full
// for it refuses the save before the first byte of the old plan changes, not half-way.
TEST(InPlaceSave, AFullDiskRefusesItBeforeTheFirstByteChanges) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string folder = dir.path().toStdString() + "/";
    const std::string report = test::inChildProcess([&folder]() -> std::string {
        if (const std::string why = test::mountOwnDisk(folder, "size=64k,mode=0755");
            !why.empty()) {
            return "skip: " + why;
        }
        const std::string target = folder + "plan.mag";
        if (!put(target, "old plan") ||
            ::link(target.c_str(), (folder + "second.mag").c_str()) != 0 ||
            !test::fillUp(folder + "filler")) {
            return "skip: cannot make the files";
        }
        // More than the page that the old plan has already.
        const auto failure = saveAtomically(target, std::string(3 * 4096, 'p'), kAnySize);
        if (!failure.has_value()) {
            return "saved";
        }
        return std::string(failure->cause == FileCause::kDiskFull ? "disk full" : "other cause") +
               (failure->file == FileLeft::kOldFileKept ? ", old file kept" : ", file left else") +
               (contents(folder + "second.mag") == "old plan" ? ", reads the old plan"
                                                              : ", reads other bytes");
    });
    if (report.rfind("skip: ", 0) == 0) {
        GTEST_SKIP() << report;
    }
    EXPECT_EQ(report, "disk full, old file kept, reads the old plan");
}

// A replaced plan keeps its permissions, as the user set them; a new one gets those of any new
// file.
TEST(AtomicSave, KeepsThePermissionsOfTheFileItReplaces) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string kept = dir.filePath("kept.mag").toStdString();
    ASSERT_TRUE(put(kept, "old"));
    ASSERT_EQ(::chmod(kept.c_str(), 0640), 0);
    ASSERT_EQ(saveAtomically(kept, "new", kAnySize), std::nullopt);
    struct stat info {};
    ASSERT_EQ(::stat(kept.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(contents(kept), "new");

    const mode_t mask = ::umask(0);
    ::umask(mask);
    const std::string fresh = dir.filePath("new.mag").toStdString();
    ASSERT_EQ(saveAtomically(fresh, "new", kAnySize), std::nullopt);
    ASSERT_EQ(::stat(fresh.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0666u & ~mask);
}

// Links stand for the file at the end of their chain, a relative one counted from its own folder;
// that file is replaced, in its own folder, and the links stay links.
TEST(AtomicSave, ReplacesTheFileAtTheEndOfAChainOfLinks) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir folder(dir.path());
    ASSERT_TRUE(folder.mkpath("links") && folder.mkpath("plans"));
    const std::string plan = dir.filePath("plans/plan.mag").toStdString();
    ASSERT_TRUE(put(plan, "old"));
    ASSERT_EQ(::symlink("../plans/plan.mag", dir.filePath("links/second").toStdString().c_str()),
              0);
    ASSERT_EQ(::symlink("links/second", dir.filePath("first").toStdString().c_str()), 0);

    ASSERT_EQ(saveAtomically(dir.filePath("first").toStdString(), "new", kAnySize), std::nullopt);

    EXPECT_EQ(contents(plan), "new");
    EXPECT_EQ(QFileInfo(dir.filePath("first")).symLinkTarget(), dir.filePath("links/second"));
    EXPECT_EQ(entriesOf(dir.filePath("plans").toStdString()), Names{"plan.mag"});
    EXPECT_EQ(entriesOf(dir.filePath("links").toStdString()), Names{"second"});
}

}  // namespace
}  // namespace kelvane
