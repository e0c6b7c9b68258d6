// Open and Save through the planner against real paths of every kind in a temporary folder: what
// is not a regular file is refused with its reason, the plan stays, the node stays as it was, and
// nothing ever waits for another process.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <thread>

#include "files/mag_file.h"
#include "files/qt_file_access.h"
#include "planner/planner.h"
#include "rules/gbk.h"
#include "tests/support/child_process.h"
#include "tests/support/mag_fixtures.h"
#include "tests/support/planner_fakes.h"
#include "tests/support/record_compare.h"

namespace kelvane {
namespace {

using test::actAsOrdinaryUser;
using test::actAsSuperuserAgain;
using test::inChildProcess;
using test::mountOwnDisk;
using test::RecordingUi;
using test::remountReadOnly;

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
         return put(inFolder(folder, "target.mag"), encodeMagFile(test::specialMag())) &&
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
        EXPECT_EQ(gbkToUtf8(ui_.messages[0].text), std::string("无法打开文件　　\r\n\r\n") +
                                                       pathCase.openReason +
                                                       "\r\n当前方案没有改变。");
        EXPECT_RECORD_EQ(before, planner_.record());
    } else {
        EXPECT_TRUE(ui_.messages.empty());
        EXPECT_RECORD_EQ(test::specialMag(), planner_.record());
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
        EXPECT_EQ(
            gbkToUtf8(ui_.messages[0].text),
            std::string("方案未保存　　\r\n\r\n") + pathCase.saveReason + "\r\n当前方案没有改变。");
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

// ---------------------------------------------------------------------------------------------
// The causes a refusal names, and names that are not valid UTF-8. Each case runs in a child
// process, which may act as an ordinary user (permissions bind it, unlike the superuser) or have
// a small disk of its own to fill up or make read-only. Names are the system's bytes throughout:
// QFile would take them through QString and lose what the cases are about.

enum class Sandbox { kNone, kOrdinaryUser, kOwnDisk };

struct CauseCase {
    const char* name;
    Sandbox sandbox;
    const char* diskOptions;  // the tmpfs options of a disk of its own
    // Makes the files in folder (ends in '/'); the plan that Open should read is planBytes().
    std::function<bool(const std::string& folder)> make;
    // The path the file dialog gives.
    std::function<std::string(const std::string& folder)> chosen;
    const char* openReason;  // UTF-8; nullptr when the plan opens
    const char* saveReason;  // UTF-8; nullptr when the plan is saved
    const char* savedAs;     // the entry the save writes, in the system's bytes
};

void PrintTo(const CauseCase& causeCase, std::ostream* out) {
    *out << causeCase.name;
}

const std::string& planBytes() {
    static const std::string bytes = encodeMagFile(test::specialMag());
    return bytes;
}

// Another plan, in the files that Open must not take.
const std::string& otherPlanBytes() {
    static const std::string bytes = encodeMagFile(test::storeEveryTimeMag());
    return bytes;
}

bool putBytes(const std::string& path, const std::string& bytes, mode_t mode = 0644) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) {
        return false;
    }
    const bool written =
        ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    return ::close(fd) == 0 && written && ::chmod(path.c_str(), mode) == 0;
}

// The path to name in folder as the file dialog gives it: the toolkit shows bytes that are not
// valid UTF-8 as U+FFFD (and its own listing of a folder leaves such names out altogether, so the
// dialog of the desktop is where they come from).
std::string shownPath(const std::string& folder, const std::string& name) {
    return QFile::decodeName(QByteArray::fromStdString(folder + name)).toStdString();
}

// A name of exactly so many bytes.
std::string nameOfBytes(std::size_t bytes) {
    return std::string(bytes - 4, 'n') + ".mag";
}

// Fills the disk with one file until no byte fits.
bool fillUp(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    const std::string block(4096, 'f');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    const bool full = errno == ENOSPC;
    return ::close(fd) == 0 && full;
}

// Makes empty files until no inode is left.
bool useUpInodes(const std::string& folder) {
    for (int k = 0; k < 10000; ++k) {
        const int fd = ::open((folder + "empty" + std::to_string(k)).c_str(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) {
            return errno == ENOSPC;
        }
        ::close(fd);
    }
    return false;
}

bool makePlan(const std::string& path) {
    return putBytes(path, planBytes());
}

const std::string kLongest = nameOfBytes(255);
const std::string kLongestBut6 = nameOfBytes(249);
const std::string kTooLong = nameOfBytes(256);

const CauseCase kCauseCases[] = {
    // The dialog shows a\xFF.mag as a\uFFFD.mag.
    {"NameNotUtf8", Sandbox::kNone, nullptr,
     [](const std::string& folder) { return makePlan(folder + "a\xFF.mag"); },
     [](const std::string& folder) { return shownPath(folder, "a\xFF.mag"); }, nullptr, nullptr,
     "a\xFF.mag"},
    {"FolderNameNotUtf8", Sandbox::kNone, nullptr,
     [](const std::string& folder) {
         return ::mkdir((folder + "d\xFF").c_str(), 0755) == 0 &&
                makePlan(folder + "d\xFF/plan.mag");
     },
     [](const std::string& folder) { return shownPath(folder, "d\xFF/plan.mag"); }, nullptr,
     nullptr, "d\xFF/plan.mag"},
    // Both show as c\uFFFD.mag: neither is taken.
    {"TwoNamesShownAlike", Sandbox::kNone, nullptr,
     [](const std::string& folder) {
         return putBytes(folder + "c\xEF\xBF\xBD.mag", otherPlanBytes()) &&
                makePlan(folder + "c\xFF.mag");
     },
     [](const std::string& folder) { return folder + "c\xEF\xBF\xBD.mag"; },
     "文件名与另一文件无法区分", "文件名与另一文件无法区分", nullptr},
    // Typed into the dialog: no entry shows so, the name is meant as it is.
    {"NewNameWithTheReplacementCharacter", Sandbox::kNone, nullptr,
     [](const std::string&) { return true; },
     [](const std::string& folder) { return folder + "e\xEF\xBF\xBD.mag"; }, "文件不存在", nullptr,
     "e\xEF\xBF\xBD.mag"},
    // Not valid UTF-8, so not from the dialog: the system's own bytes.
    {"SystemBytes", Sandbox::kNone, nullptr, [](const std::string&) { return true; },
     [](const std::string& folder) { return folder + "b\xFF.mag"; }, "文件不存在", nullptr,
     "b\xFF.mag"},
    {"Name249Bytes", Sandbox::kNone, nullptr,
     [](const std::string& folder) { return makePlan(folder + kLongestBut6); },
     [](const std::string& folder) { return folder + kLongestBut6; }, nullptr, nullptr,
     kLongestBut6.c_str()},
    {"Name255Bytes", Sandbox::kNone, nullptr,
     [](const std::string& folder) { return makePlan(folder + kLongest); },
     [](const std::string& folder) { return folder + kLongest; }, nullptr, nullptr,
     kLongest.c_str()},
    {"Name256Bytes", Sandbox::kNone, nullptr, [](const std::string&) { return true; },
     [](const std::string& folder) { return folder + kTooLong; }, "文件名过长", "文件名过长",
     nullptr},
    {"FolderMissing", Sandbox::kNone, nullptr, [](const std::string&) { return true; },
     [](const std::string& folder) { return folder + "missing/plan.mag"; }, "文件夹不存在",
     "文件夹不存在", nullptr},
    {"FileAsAPathPart", Sandbox::kNone, nullptr,
     [](const std::string& folder) { return putBytes(folder + "notes.txt", "notes"); },
     [](const std::string& folder) { return folder + "notes.txt/plan.mag"; },
     "路径中有一部分不是文件夹", "路径中有一部分不是文件夹", nullptr},
    {"FolderLinkInACircle", Sandbox::kNone, nullptr,
     [](const std::string& folder) { return ::symlink("loop", (folder + "loop").c_str()) == 0; },
     [](const std::string& folder) { return folder + "loop/plan.mag"; }, "符号链接循环",
     "符号链接循环", nullptr},
    {"FileNoOneMayRead", Sandbox::kOrdinaryUser, nullptr,
     [](const std::string& folder) { return putBytes(folder + "plan.mag", planBytes(), 0); },
     [](const std::string& folder) { return folder + "plan.mag"; }, "没有权限", "没有权限",
     nullptr},
    {"ReadOnlyFile", Sandbox::kOrdinaryUser, nullptr,
     [](const std::string& folder) { return putBytes(folder + "plan.mag", planBytes(), 0444); },
     [](const std::string& folder) { return folder + "plan.mag"; }, nullptr, "文件只读", nullptr},
    // The file may be written, but no file may be made beside it for the atomic save.
    {"ReadOnlyFolder", Sandbox::kOrdinaryUser, nullptr,
     [](const std::string& folder) {
         return ::mkdir((folder + "shut").c_str(), 0755) == 0 &&
                makePlan(folder + "shut/plan.mag") && ::chmod((folder + "shut").c_str(), 0555) == 0;
     },
     [](const std::string& folder) { return folder + "shut/plan.mag"; }, nullptr, "没有权限",
     nullptr},
    {"FolderNoOneMayEnter", Sandbox::kOrdinaryUser, nullptr,
     [](const std::string& folder) {
         return ::mkdir((folder + "locked").c_str(), 0755) == 0 &&
                makePlan(folder + "locked/plan.mag") &&
                ::chmod((folder + "locked").c_str(), 0) == 0;
     },
     [](const std::string& folder) { return folder + "locked/plan.mag"; }, "没有权限", "没有权限",
     nullptr},
    {"ReadOnlyDisk", Sandbox::kOwnDisk, "size=64k,mode=0755",
     [](const std::string& folder) {
         return makePlan(folder + "plan.mag") && remountReadOnly(folder).empty();
     },
     [](const std::string& folder) { return folder + "plan.mag"; }, nullptr, "磁盘只读", nullptr},
    {"DiskFull", Sandbox::kOwnDisk, "size=64k,mode=0755",
     [](const std::string& folder) {
         return makePlan(folder + "plan.mag") && fillUp(folder + "filler");
     },
     [](const std::string& folder) { return folder + "plan.mag"; }, nullptr, "磁盘已满", nullptr},
    // Atomic for the longest name too: the old file stays whole.
    {"Name255BytesOnAFullDisk", Sandbox::kOwnDisk, "size=64k,mode=0755",
     [](const std::string& folder) {
         return makePlan(folder + kLongest) && fillUp(folder + "filler");
     },
     [](const std::string& folder) { return folder + kLongest; }, nullptr, "磁盘已满", nullptr},
    {"NoInodeLeft", Sandbox::kOwnDisk, "size=1m,nr_inodes=16,mode=0755",
     [](const std::string& folder) { return makePlan(folder + "plan.mag") && useUpInodes(folder); },
     [](const std::string& folder) { return folder + "plan.mag"; }, nullptr, "磁盘已满", nullptr},
};

// A name with its bytes outside printable ASCII written out, so that a\xFF and a\uFFFD differ.
std::string shownBytes(const std::string& name) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string shown;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7F) {
            shown += std::string("\\x") + kDigits[byte >> 4] + kDigits[byte & 0xF];
        } else {
            shown += c;
        }
    }
    return shown;
}

// Every node under folder, links not followed: its kind and, for a file, its bytes.
void addNodes(const std::string& folder, const std::string& prefix,
              std::map<std::string, std::string>& nodes) {
    DIR* listing = ::opendir(folder.c_str());
    if (listing == nullptr) {
        nodes[prefix] = "<unlisted>";
        return;
    }
    while (const dirent* entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") {
            continue;
        }
        const std::string path = folder + name;
        struct stat info {};
        ::lstat(path.c_str(), &info);
        if (S_ISDIR(info.st_mode)) {
            nodes[prefix + name + "/"] = "folder";
            addNodes(path + "/", prefix + name + "/", nodes);
        } else if (S_ISREG(info.st_mode)) {
            const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
            std::string bytes;
            char buffer[65536];
            ssize_t got = 0;
            while (fd >= 0 && (got = ::read(fd, buffer, sizeof buffer)) > 0) {
                bytes.append(buffer, static_cast<std::size_t>(got));
            }
            if (fd >= 0) {
                ::close(fd);
            }
            nodes[prefix + name] = fd < 0 ? "<unreadable>" : "file " + bytes;
        } else {
            nodes[prefix + name] = nodeOf(path);
        }
    }
    ::closedir(listing);
}

std::map<std::string, std::string> nodesUnder(const std::string& folder) {
    std::map<std::string, std::string> nodes;
    addNodes(folder, std::string(), nodes);
    return nodes;
}

// What changed between two looks at a folder; newPlan is the plan a save should have written.
std::string changes(const std::map<std::string, std::string>& before,
                    const std::map<std::string, std::string>& after, const std::string& newPlan) {
    std::string list;
    std::map<std::string, std::string> all = before;
    all.insert(after.begin(), after.end());
    for (const auto& [name, node] : all) {
        const auto was = before.find(name);
        const auto is = after.find(name);
        if (was != before.end() && is != after.end() && was->second == is->second) {
            continue;
        }
        list += list.empty() ? "" : ", ";
        list += shownBytes(name);
        if (is == after.end()) {
            list += " (gone)";
        } else if (is->second == "file " + newPlan) {
            list += " (the plan on screen)";
        }
    }
    return list.empty() ? "nothing" : list;
}

// The first line of a message and the cause under it: what this table is about, whatever else the
// message goes on to say.
std::string headAndCause(const std::string& gbkMessage) {
    const std::string text = gbkToUtf8(gbkMessage);
    const std::size_t cause = text.find("\r\n\r\n");
    if (cause == std::string::npos) {
        return text;
    }
    return text.substr(0, text.find("\r\n", cause + 4));
}

// What happened, in the words the expectation uses.
std::string playCase(const CauseCase& causeCase, const std::string& folder) {
    if (causeCase.sandbox == Sandbox::kOwnDisk) {
        if (const std::string why = mountOwnDisk(folder, causeCase.diskOptions); !why.empty()) {
            return "skip: " + why;
        }
    }
    if (!causeCase.make(folder)) {
        return "skip: this system cannot make the files";
    }
    if (causeCase.sandbox == Sandbox::kOrdinaryUser) {
        if (const std::string why = actAsOrdinaryUser(folder); !why.empty()) {
            return "skip: " + why;
        }
        actAsSuperuserAgain();
    }
    const auto atStart = nodesUnder(folder);
    const std::string path = causeCase.chosen(folder);
    RecordingUi ui;
    QtFileAccess files;
    Planner planner{ui, files};
    planner.onMainWindowCreated();
    planner.onFeedClicked(1, "14");
    const std::string before = encodeMagFile(planner.record());
    ui.messages.clear();

    if (causeCase.sandbox == Sandbox::kOrdinaryUser) {
        actAsOrdinaryUser(folder);
    }
    std::string report = "open: ";
    ui.openAnswers.push_back(path);
    planner.onOpenMenu();
    const std::string opened = encodeMagFile(planner.record());
    if (ui.messages.empty()) {
        report += opened == planBytes() ? "the plan" : "another plan";
    } else {
        report += std::string(opened == before ? "plan kept, " : "plan changed, ") +
                  headAndCause(ui.messages.front().text);
    }
    actAsSuperuserAgain();
    report += "\nopen changed: " + changes(atStart, nodesUnder(folder), "");

    planner.onStoreClicked();  // a plan unlike any in the files
    const auto beforeSave = nodesUnder(folder);
    ui.messages.clear();
    if (causeCase.sandbox == Sandbox::kOrdinaryUser) {
        actAsOrdinaryUser(folder);
    }
    ui.saveAnswers.push_back(path);
    planner.onSaveMenu();
    actAsSuperuserAgain();
    report += "\nsave: " + (ui.messages.empty() ? "saved" : headAndCause(ui.messages.front().text));
    report += "\nsave changed: " +
              changes(beforeSave, nodesUnder(folder), encodeMagFile(planner.record()));
    return report;
}

std::string expectedReport(const CauseCase& causeCase) {
    std::string report = "open: ";
    report += causeCase.openReason == nullptr
                  ? std::string("the plan")
                  : std::string("plan kept, 无法打开文件　　\r\n\r\n") + causeCase.openReason;
    report += "\nopen changed: nothing\nsave: ";
    report += causeCase.saveReason == nullptr
                  ? std::string("saved")
                  : std::string("方案未保存　　\r\n\r\n") + causeCase.saveReason;
    report += "\nsave changed: ";
    report += causeCase.savedAs == nullptr
                  ? std::string("nothing")
                  : shownBytes(causeCase.savedAs) + " (the plan on screen)";
    return report;
}

// Removes folder and all under it, folders that a case shut included.
void removeTree(const std::string& folder) {
    ::chmod(folder.c_str(), 0700);
    DIR* listing = ::opendir(folder.c_str());
    if (listing != nullptr) {
        while (const dirent* entry = ::readdir(listing)) {
            const std::string name = entry->d_name;
            struct stat info {};
            if (name == "." || name == ".." || ::lstat((folder + name).c_str(), &info) != 0) {
                continue;
            }
            if (S_ISDIR(info.st_mode)) {
                removeTree(folder + name + "/");
            } else {
                ::unlink((folder + name).c_str());
            }
        }
        ::closedir(listing);
    }
    ::rmdir(folder.c_str());
}

class OpenSaveCauses : public ::testing::TestWithParam<CauseCase> {
  protected:
    // Removed here: the toolkit's own removal skips names that are not valid UTF-8.
    void TearDown() override { removeTree(folder()); }

    std::string folder() const { return dir_.path().toStdString() + "/case/"; }

    QTemporaryDir dir_;
};

TEST_P(OpenSaveCauses, NameTheCauseAndActOnTheChosenFileOnly) {
    const CauseCase& causeCase = GetParam();
    ASSERT_TRUE(dir_.isValid());
    ASSERT_EQ(::mkdir(folder().c_str(), 0755), 0);
    const std::string report =
        inChildProcess([&causeCase, this] { return playCase(causeCase, folder()); });
    if (report.rfind("skip: ", 0) == 0) {
        GTEST_SKIP() << report;
    }
    EXPECT_EQ(report, expectedReport(causeCase));
}

INSTANTIATE_TEST_SUITE_P(Causes, OpenSaveCauses, ::testing::ValuesIn(kCauseCases),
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
    EXPECT_EQ(gbkToUtf8(ui.messages[0].text),
              "方案未保存　　\r\n\r\n文件过大\r\n当前方案没有改变。");
    EXPECT_TRUE(contents(path) == old);  // not EXPECT_EQ: no 64 MiB diff on failure
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"plan.mag"});
}

}  // namespace
}  // namespace kelvane
