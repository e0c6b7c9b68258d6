// Open and Save through the planner against real paths of every kind in a temporary folder: what
// is not a regular file is refused with its reason, the plan stays, the node stays as it was, and
// nothing ever waits for another process.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <functional>
#include <ostream>
#include <string>
#include <thread>

#include "files/mag_file.h"
#include "files/qt_file_access.h"
#include "tests/files/mag_fixtures.h"
#include "tests/planner/planner_fakes.h"
#include "tests/support/record_compare.h"
#include "window/planner.h"

namespace kelvane {
namespace {

using testing_files::utf8;
using testing_planner::RecordingUi;

std::string contents(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        return "<unreadable>";
    }
    return file.readAll().toStdString();
}

bool put(const std::string& path, const std::string& bytes) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::WriteOnly) &&
           file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
               static_cast<qint64>(bytes.size());
}

// What a path is as a node of the file system, links not followed: its type, its device number
// and, for a link, where it points.
std::string nodeOf(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        return "nothing";
    }
    std::string node = std::to_string(info.st_mode & S_IFMT) + " " +
                       std::to_string(major(info.st_rdev)) + ":" +
                       std::to_string(minor(info.st_rdev));
    if (S_ISLNK(info.st_mode)) {
        std::string target(4096, '\0');
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        node += " -> " + target.substr(0, length < 0 ? 0 : static_cast<std::size_t>(length));
    }
    return node;
}

// Stands by while a test opens a pipe. Should the planner ever open the pipe for reading, the
// open would wait for a writer forever; this one then becomes that writer, so the test goes on
// and fails instead of hanging.
class PipeRescue {
  public:
    explicit PipeRescue(std::string path)
        : path_(std::move(path)), thread_([this] { standBy(); }) {}
    ~PipeRescue() {
        done_ = true;
        thread_.join();
    }
    PipeRescue(const PipeRescue&) = delete;
    PipeRescue& operator=(const PipeRescue&) = delete;

    // Whether a reader had the pipe open at some point.
    bool neededToWrite() const { return wrote_; }

  private:
    void standBy() {
        while (!done_) {
            // Without a reader at the other end this fails at once (ENXIO).
            const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                wrote_ = true;
                ::close(fd);  // the reader now sees the end of the file
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    std::string path_;
    std::atomic<bool> done_{false};
    std::atomic<bool> wrote_{false};
    std::thread thread_;
};

// One kind of path, made at path in folder; make returns false where this system cannot make it.
struct PathCase {
    const char* name;
    std::function<bool(const QDir& folder, const std::string& path)> make;
    const char* openReason;  // UTF-8; nullptr when the plan opens
    const char* saveReason;  // UTF-8; nullptr when the plan is saved
    bool isPipe = false;
};

void PrintTo(const PathCase& pathCase, std::ostream* out) {
    *out << pathCase.name;
}

std::string inFolder(const QDir& folder, const char* name) {
    return folder.filePath(name).toStdString();
}

const PathCase kPathCases[] = {
    {"Pipe", [](const QDir&, const std::string& path) { return ::mkfifo(path.c_str(), 0600) == 0; },
     "不是普通文件", "不是普通文件", true},
    // As /dev/stdin is when the input is a pipe.
    {"LinkToAPipe",
     [](const QDir& folder, const std::string& path) {
         return ::mkfifo(inFolder(folder, "pipe").c_str(), 0600) == 0 &&
                ::symlink("pipe", path.c_str()) == 0;
     },
     "不是普通文件", "不是普通文件", true},
    // The numbers of the null device; only the superuser may make it.
    {"CharacterDevice",
     [](const QDir&, const std::string& path) {
         return ::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
     },
     "不是普通文件", "不是普通文件"},
    {"Folder", [](const QDir& folder, const std::string&) { return folder.mkdir("plan.mag"); },
     "不是普通文件", "不是普通文件"},
    {"LinkInACircle",
     [](const QDir& folder, const std::string& path) {
         return ::symlink("other.mag", path.c_str()) == 0 &&
                ::symlink("plan.mag", inFolder(folder, "other.mag").c_str()) == 0;
     },
     "符号链接循环", "符号链接循环"},
    // Nothing to open yet; a save makes the file the link points to.
    {"DanglingLink",
     [](const QDir&, const std::string& path) {
         return ::symlink("nowhere.mag", path.c_str()) == 0;
     },
     "文件不存在", nullptr},
    {"LinkToAPlan",
     [](const QDir& folder, const std::string& path) {
         return put(inFolder(folder, "target.mag"), encodeMagFile(testing_files::specialMag())) &&
                ::symlink("target.mag", path.c_str()) == 0;
     },
     nullptr, nullptr},
};

class OpenSavePaths : public ::testing::TestWithParam<PathCase> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        planner_.onMainWindowCreated();
        planner_.onFeedClicked(1, "14");
        ui_.messages.clear();
    }

    QTemporaryDir dir_;
    RecordingUi ui_;
    QtFileAccess files_;
    Planner planner_{ui_, files_};
};

TEST_P(OpenSavePaths, OpenAndSaveTakeOnlyRegularFiles) {
    const PathCase& pathCase = GetParam();
    const QDir folder(dir_.path());
    const std::string path = inFolder(folder, "plan.mag");
    if (!pathCase.make(folder, path)) {
        GTEST_SKIP() << "this system cannot make a " << pathCase.name << " here";
    }
    const std::string nodeBefore = nodeOf(path);
    const MagRecord before = planner_.record();

    ui_.openAnswers.push_back(path);
    if (pathCase.isPipe) {
        const PipeRescue rescue(path);
        planner_.onOpenMenu();
        EXPECT_FALSE(rescue.neededToWrite()) << "Open waited on the pipe for a writer";
    } else {
        planner_.onOpenMenu();
    }
    if (pathCase.openReason != nullptr) {
        ASSERT_EQ(ui_.messages.size(), 1u);
        EXPECT_EQ(utf8(ui_.messages[0].text),
                  std::string("无法打开文件　　\r\n\r\n") + pathCase.openReason);
        EXPECT_RECORD_EQ(before, planner_.record());
    } else {
        EXPECT_TRUE(ui_.messages.empty());
        EXPECT_RECORD_EQ(testing_files::specialMag(), planner_.record());
    }

    // A different plan from whatever the path held, so that a save shows.
    planner_.onStoreClicked();
    const QStringList entriesBefore =
        folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    ui_.messages.clear();
    ui_.saveAnswers.push_back(path);
    planner_.onSaveMenu();
    if (pathCase.saveReason != nullptr) {
        ASSERT_EQ(ui_.messages.size(), 1u);
        EXPECT_EQ(utf8(ui_.messages[0].text),
                  std::string("方案未保存　　\r\n\r\n") + pathCase.saveReason);
        EXPECT_EQ(
            folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            entriesBefore);
    } else {
        EXPECT_TRUE(ui_.messages.empty());
        EXPECT_EQ(contents(path), encodeMagFile(planner_.record()));  // through the link
    }
    EXPECT_EQ(nodeOf(path), nodeBefore);
}

INSTANTIATE_TEST_SUITE_P(Kinds, OpenSavePaths, ::testing::ValuesIn(kPathCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A plan of exactly the largest size Open takes, fed once more, has grown past it: Save refuses it
// rather than write a file that would not open again, and the saved file stays as it was.
TEST(OpenSaveLimit, APlanGrownPastTheLimitIsNotSavedAndTheOldFileStays) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = dir.filePath("plan.mag").toStdString();
    MagRecord largest = startRecord();
    const std::size_t otherBytes = encodeMagFile(largest).size() - largest.feedLog.size();
    largest.feedLog.append(kMaxMagFileBytes - otherBytes - largest.feedLog.size(), 'x');
    const std::string old = encodeMagFile(largest);
    ASSERT_EQ(old.size(), kMaxMagFileBytes);
    ASSERT_TRUE(put(path, old));

    RecordingUi ui;
    QtFileAccess files;
    Planner planner{ui, files};
    planner.onMainWindowCreated();
    ui.openAnswers.push_back(path);
    planner.onOpenMenu();
    ASSERT_TRUE(ui.messages.empty());
    planner.onFeedClicked(1, "1");
    ui.saveAnswers.push_back(path);
    planner.onSaveMenu();

    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(utf8(ui.messages[0].text), "方案未保存　　\r\n\r\n文件过大");
    EXPECT_TRUE(contents(path) == old);  // not EXPECT_EQ: no 64 MiB diff on failure
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"plan.mag"});
}

}  // namespace
}  // namespace kelvane
