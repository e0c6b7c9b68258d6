#include "files/atomic_save.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <ostream>
#include <string>

namespace kelvane {
namespace {

std::string contents(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        return "<unreadable>";
    }
    return file.readAll().toStdString();
}

void put(const std::string& path, const std::string& bytes) {
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())),
              static_cast<qint64>(bytes.size()));
}

QStringList entriesOf(const QString& folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// What takes the target's place while the new plan is being synced.
struct Swap {
    const char* name;
    std::function<bool(const std::string& path)> make;
    mode_t kind;  // the file type left at the target's name
};

void PrintTo(const Swap& swap, std::ostream* out) {
    *out << swap.name;
}

const Swap kSwaps[] = {
    {"Pipe", [](const std::string& path) { return ::mkfifo(path.c_str(), 0600) == 0; }, S_IFIFO},
    {"Folder", [](const std::string& path) { return ::mkdir(path.c_str(), 0700) == 0; }, S_IFDIR},
    // The link stood for the target when the save began; now it would be replaced itself.
    {"LinkToAnotherFile",
     [](const std::string& path) { return ::symlink("other.mag", path.c_str()) == 0; }, S_IFLNK},
};

class LastCheck : public ::testing::TestWithParam<Swap> {};

// The target is looked at last once the new bytes are written and synced, and only the rename
// comes after: what took its place meanwhile stays, and the temporary file goes.
TEST_P(LastCheck, ComesAfterTheSyncAndBeforeTheRename) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string target = dir.filePath("plan.mag").toStdString();
    const std::string other = dir.filePath("other.mag").toStdString();
    put(target, "old plan");
    put(other, "another plan");
    const std::string plan(300000, 'p');

    bool checked = false;
    const auto failure = saveAtomically(target, plan, [&] {
        checked = true;
        const QStringList entries = entriesOf(dir.path());
        ASSERT_EQ(entries.size(), 3) << entries.join(' ').toStdString();
        EXPECT_EQ(contents(target), "old plan") << "renamed before the last check";
        for (const QString& entry : entries) {
            if (entry != "plan.mag" && entry != "other.mag") {
                EXPECT_TRUE(contents(dir.filePath(entry).toStdString()) == plan)
                    << "the new plan is not whole at the last check";
            }
        }
        ASSERT_EQ(::unlink(target.c_str()), 0);
        ASSERT_TRUE(GetParam().make(target));
    });

    ASSERT_TRUE(checked);
    EXPECT_EQ(failure, FileCause::kNotARegularFile);
    struct stat info {};
    ASSERT_EQ(::lstat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & S_IFMT, GetParam().kind);
    EXPECT_EQ(contents(other), "another plan");
    EXPECT_EQ(entriesOf(dir.path()), (QStringList{"other.mag", "plan.mag"}));
}

INSTANTIATE_TEST_SUITE_P(Swaps, LastCheck, ::testing::ValuesIn(kSwaps),
                         [](const auto& info) { return std::string(info.param.name); });

// A replaced plan keeps its permissions, as the user set them; a new one gets those of any new
// file.
TEST(AtomicSave, KeepsThePermissionsOfTheFileItReplaces) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string kept = dir.filePath("kept.mag").toStdString();
    put(kept, "old");
    ASSERT_EQ(::chmod(kept.c_str(), 0640), 0);
    ASSERT_EQ(saveAtomically(kept, "new"), std::nullopt);
    struct stat info {};
    ASSERT_EQ(::stat(kept.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(contents(kept), "new");

    const mode_t mask = ::umask(0);
    ::umask(mask);
    const std::string fresh = dir.filePath("new.mag").toStdString();
    ASSERT_EQ(saveAtomically(fresh, "new"), std::nullopt);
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
    put(plan, "old");
    ASSERT_EQ(::symlink("../plans/plan.mag", dir.filePath("links/second").toStdString().c_str()),
              0);
    ASSERT_EQ(::symlink("links/second", dir.filePath("first").toStdString().c_str()), 0);

    ASSERT_EQ(saveAtomically(dir.filePath("first").toStdString(), "new"), std::nullopt);

    EXPECT_EQ(contents(plan), "new");
    EXPECT_EQ(QFileInfo(dir.filePath("first")).symLinkTarget(), dir.filePath("links/second"));
    EXPECT_EQ(entriesOf(dir.filePath("plans")), QStringList{"plan.mag"});
    EXPECT_EQ(entriesOf(dir.filePath("links")), QStringList{"second"});
}

}  // namespace
}  // namespace kelvane
