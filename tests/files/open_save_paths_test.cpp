// Open and Save through the planner against real paths of every kind in a temporary folder: what
// is not a regular file is refused with its reason, the plan stays, the node stays as it was, and
// nothing ever waits for another process.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "files/disk_file_access.h"
#include "files/mag_file.h"
#include "planner/planner.h"
#include "rules/gbk.h"
#include "tests/support/child_process.h"
#include "tests/support/disk_files.h"
#include "tests/support/mag_fixtures.h"
#include "tests/support/planner_fakes.h"
#include "tests/support/record_compare.h"

namespace kelvane {
namespace {

using test::actAsOrdinaryUser;
using test::actAsSuperuserAgain;
using test::contents;
using test::entriesOf;
using test::fillUp;
using test::inChildProcess;
using test::mountOwnDisk;
using test::put;
using test::RecordingUi;
using test::remountReadOnly;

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
    DiskFileAccess files_;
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
    const std::vector<std::string> entriesBefore = entriesOf(dir_.path().toStdString());
    ui_.messages.clear();
    ui_.saveAnswers.push_back(path);
    planner_.onSaveMenu();
    if (pathCase.saveReason != nullptr) {
        ASSERT_EQ(ui_.messages.size(), 1u);
        // Nothing there was a file to keep.
        EXPECT_EQ(gbkToUtf8(ui_.messages[0].text), std::string("方案未保存　　\r\n\r\n") +
                                                       pathCase.saveReason +
                                                       "\r\n文件没有写入，也没有创建新文件。");
        EXPECT_EQ(entriesOf(dir_.path().toStdString()), entriesBefore);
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
    // What a refused save says of the file: kOldFileKept where a plan was there to keep.
    FileLeft saveLeft = FileLeft::kNothingMade;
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
    return put(path, planBytes());
}

// Takes a lease on folder's plan.mag for this process, which holds it until it ends: an open of
// the file by anyone, this process too, then has to wait until the lease is given back (or fails
// at once, without waiting). Breaking it sends this process SIGIO, which must not end it.
bool holdLease(const std::string& folder) {
    std::signal(SIGIO, SIG_IGN);
    const int fd = ::open((folder + "plan.mag").c_str(), O_RDONLY | O_CLOEXEC);
    return fd >= 0 && ::fcntl(fd, F_SETLEASE, F_WRLCK) == 0;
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
         return put(folder + "c\xEF\xBF\xBD.mag", otherPlanBytes()) &&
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
     [](const std::string& folder) { return put(folder + "notes.txt", "notes"); },
     [](const std::string& folder) { return folder + "notes.txt/plan.mag"; },
     "路径中有一部分不是文件夹", "路径中有一部分不是文件夹", nullptr},
    {"FolderLinkInACircle", Sandbox::kNone, nullptr,
     [](const std::string& folder) { return ::symlink("loop", (folder + "loop").c_str()) == 0; },
     [](const std::string& folder) { return folder + "loop/plan.mag"; }, "符号链接循环",
     "符号链接循环", nullptr},
    {"FileNoOneMayRead", Sandbox::kOrdinaryUser, nullptr,
     [](const std::string& folder) { return put(folder + "plan.mag", planBytes(), 0); },
     [](const std::string& folder) { return folder + "plan.mag"; }, "没有权限", "没有权限", nullptr,
     FileLeft::kOldFileKept},
    {"ReadOnlyFile", Sandbox::kOrdinaryUser, nullptr,
     [](const std::string& folder) { return put(folder + "plan.mag", planBytes(), 0444); },
     [](const std::string& folder) { return folder + "plan.mag"; }, nullptr, "文件只读", nullptr,
     FileLeft::kOldFileKept},
    // The file may be written, but no file may be made beside it: the plan is written into it.
    {"ReadOnlyFolder", Sandbox::kOrdinaryUser, nullptr,
     [](const std::string& folder) {
         return ::mkdir((folder + "shut").c_str(), 0755) == 0 &&
                makePlan(folder + "shut/plan.mag") && ::chmod((folder + "shut").c_str(), 0555) == 0;
     },
     [](const std::string& folder) { return folder + "shut/plan.mag"; }, nullptr, nullptr,
     "shut/plan.mag"},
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
     [](const std::string& folder) { return folder + "plan.mag"; }, nullptr, "磁盘只读", nullptr,
     FileLeft::kOldFileKept},
    {"DiskFull", Sandbox::kOwnDisk, "size=64k,mode=0755",
     [](const std::string& folder) {
         return makePlan(folder + "plan.mag") && fillUp(folder + "filler");
     },
     [](const std::string& folder) { return folder + "plan.mag"; }, nullptr, "磁盘已满", nullptr,
     FileLeft::kOldFileKept},
    // Atomic for the longest name too: the old file stays whole.
    {"Name255BytesOnAFullDisk", Sandbox::kOwnDisk, "size=64k,mode=0755",
     [](const std::string& folder) {
         return makePlan(folder + kLongest) && fillUp(folder + "filler");
     },
     [](const std::string& folder) { return folder + kLongest; }, nullptr, "磁盘已满", nullptr,
     FileLeft::kOldFileKept},
    {"NoInodeLeft", Sandbox::kOwnDisk, "size=1m,nr_inodes=16,mode=0755",
     [](const std::string& folder) { return makePlan(folder + "plan.mag") && useUpInodes(folder); },
     [](const std::string& folder) { return folder + "plan.mag"; }, nullptr, "磁盘已满", nullptr,
     FileLeft::kOldFileKept},
    // The link's folder is missing, not one the user chose.
    {"LinkIntoAMissingFolder", Sandbox::kNone, nullptr,
     [](const std::string& folder) {
         return ::symlink("gone/plan.mag", (folder + "plan.mag").c_str()) == 0;
     },
     [](const std::string& folder) { return folder + "plan.mag"; }, "符号链接指向的文件夹不存在",
     "符号链接指向的文件夹不存在", nullptr},
    // Another program holds a lease on the plan: reading it would wait until that program lets
    // go. A save puts a new file in its place without opening it.
    {"FileUnderALease", Sandbox::kNone, nullptr,
     [](const std::string& folder) { return makePlan(folder + "plan.mag") && holdLease(folder); },
     [](const std::string& folder) { return folder + "plan.mag"; }, "文件暂时无法读写", nullptr,
     "plan.mag"},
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
            const std::optional<std::string> bytes = contents(path);
            nodes[prefix + name] = bytes ? "file " + *bytes : "<unreadable>";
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
    DiskFileAccess files;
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
                  gbkToUtf8(ui.messages.front().text);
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
    report += "\nsave: " + (ui.messages.empty() ? "saved" : gbkToUtf8(ui.messages.front().text));
    report += "\nsave changed: " +
              changes(beforeSave, nodesUnder(folder), encodeMagFile(planner.record()));
    return report;
}

// The last line of a refused save's message.
std::string fileLeftText(FileLeft file) {
    switch (file) {
        case FileLeft::kOldFileKept:
            return "文件没有写入，原来的文件没有改变。";
        case FileLeft::kNothingMade:
            return "文件没有写入，也没有创建新文件。";
        case FileLeft::kMayBeDamaged:
            break;
    }
    return "写入文件时出错，原来的文件可能已经损坏。";
}

std::string expectedReport(const CauseCase& causeCase) {
    std::string report = "open: ";
    report += causeCase.openReason == nullptr ? std::string("the plan")
                                              : std::string("plan kept, 无法打开文件　　\r\n\r\n") +
                                                    causeCase.openReason + "\r\n当前方案没有改变。";
    report += "\nopen changed: nothing\nsave: ";
    report += causeCase.saveReason == nullptr
                  ? std::string("saved")
                  : std::string("方案未保存　　\r\n\r\n") + causeCase.saveReason + "\r\n" +
                        fileLeftText(causeCase.saveLeft);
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

// A table of cases, each played in a child process in a folder of its own (folder() ends in '/').
template <typename Case>
class CasesInChildProcesses : public ::testing::TestWithParam<Case> {
  protected:
    // Removed here: the toolkit's own removal skips names that are not valid UTF-8.
    void TearDown() override { removeTree(folder()); }

    std::string folder() const { return dir_.path().toStdString() + "/case/"; }

    // What play reported of this test's case in a child process; "skip: " and why where it
    // cannot be played here.
    std::string playInChild(std::string (*play)(const Case&, const std::string& folder)) {
        if (!dir_.isValid() || ::mkdir(folder().c_str(), 0755) != 0) {
            return "no folder for the case";
        }
        return inChildProcess([this, play] { return play(this->GetParam(), folder()); });
    }

    QTemporaryDir dir_;
};

bool skipped(const std::string& report) {
    return report.rfind("skip: ", 0) == 0;
}

class OpenSaveCauses : public CasesInChildProcesses<CauseCase> {};

TEST_P(OpenSaveCauses, NameTheCauseAndActOnTheChosenFileOnly) {
    const std::string report = playInChild(playCase);
    if (skipped(report)) {
        GTEST_SKIP() << report;
    }
    EXPECT_EQ(report, expectedReport(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Causes, OpenSaveCauses, ::testing::ValuesIn(kCauseCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Save keeps the file it replaces: its owner, group, permission bits, ACL, extended attributes and
// other names; and it follows a link only where the rule for shared sticky folders would (Open
// too). Each row runs in a child process that makes the files as the superuser and opens and saves
// as the user the row needs. Without the superuser, rows that need other users are skipped and the
// rest run as the user the tests run as. Each row also says which way the save took: the file
// replaced by a new one (a new inode), or the plan written into the file itself.

// Who takes part: numbers that no account of this machine is likely to have.
struct Users {
    test::Identity saver;
    uid_t other;   // another user
    gid_t shared;  // a group the saver and the other user belong to
};

Users usersOfThisRun() {
    if (::geteuid() == 0) {
        return {{4101, 4101, {4200}}, 4102, 4200};
    }
    return {{::geteuid(), ::getegid(), {}}, ::geteuid(), ::getegid()};
}

// What "setfacl -m u:USER:rw" gives a file of mode 640, as the system keeps it in
// system.posix_acl_access: version 2, then (tag, permissions, id) for the owner, the user, the
// group, the mask and the others. The group bits of the mode become the mask's: 660.
std::string aclGivingReadWrite(uid_t user) {
    std::string acl;
    const auto add = [&acl](std::uint32_t value, int bytes) {
        for (int k = 0; k < bytes; ++k) {
            acl += static_cast<char>((value >> (8 * k)) & 0xFF);
        }
    };
    constexpr std::uint32_t kAnyone = 0xFFFFFFFF;
    add(2, 4);
    const struct {
        std::uint32_t tag, permissions, id;
    } entries[] = {{0x01, 6, kAnyone},
                   {0x02, 6, user},
                   {0x04, 4, kAnyone},
                   {0x10, 6, kAnyone},
                   {0x20, 0, kAnyone}};
    for (const auto& entry : entries) {
        add(entry.tag, 2);
        add(entry.permissions, 2);
        add(entry.id, 4);
    }
    return acl;
}

// Every extended attribute of the node at path, links not followed, the ACL among them.
std::map<std::string, std::string> attributesOf(const std::string& path) {
    std::map<std::string, std::string> attributes;
    std::string names(65536, '\0');
    const ssize_t length = ::llistxattr(path.c_str(), names.data(), names.size());
    for (std::size_t start = 0; length > 0 && start < static_cast<std::size_t>(length);) {
        const std::string name = names.c_str() + start;
        std::string value(65536, '\0');
        const ssize_t size = ::lgetxattr(path.c_str(), name.c_str(), value.data(), value.size());
        attributes[name] = size < 0 ? "<unreadable>" : value.substr(0, size);
        start += name.size() + 1;
    }
    return attributes;
}

// What a file is as far as this table is concerned.
struct FileState {
    bool exists = false;
    struct stat info {};
    std::map<std::string, std::string> attributes;
    std::optional<std::string> bytes;  // a file's bytes (nothing when unreadable), a link's text
};

FileState stateOf(const std::string& path) {
    FileState state;
    state.exists = ::lstat(path.c_str(), &state.info) == 0;
    if (!state.exists) {
        return state;
    }
    state.attributes = attributesOf(path);
    if (S_ISLNK(state.info.st_mode)) {
        state.bytes = nodeOf(path);
    } else {
        state.bytes = contents(path);
    }
    return state;
}

std::string octal(mode_t mode) {
    char text[8];
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
    return text;
}

// What changed in a file, in words; newPlan is the plan the save should have written.
std::string changesOf(const FileState& before, const FileState& after, const std::string& newPlan) {
    if (before.exists != after.exists) {
        return after.exists ? "made" : "gone";
    }
    std::string list;
    const auto add = [&list](const std::string& change) {
        list += (list.empty() ? "" : ", ") + change;
    };
    const struct stat& was = before.info;
    const struct stat& is = after.info;
    if (was.st_uid != is.st_uid) {
        add("owner " + std::to_string(was.st_uid) + " -> " + std::to_string(is.st_uid));
    }
    if (was.st_gid != is.st_gid) {
        add("group " + std::to_string(was.st_gid) + " -> " + std::to_string(is.st_gid));
    }
    if ((was.st_mode & S_IFMT) != (is.st_mode & S_IFMT)) {
        add("kind of file");
    }
    if ((was.st_mode & 07777) != (is.st_mode & 07777)) {
        add("mode " + octal(was.st_mode) + " -> " + octal(is.st_mode));
    }
    for (const auto& [name, value] : before.attributes) {
        const auto now = after.attributes.find(name);
        if (now == after.attributes.end()) {
            add(name + " gone");
        } else if (now->second != value) {
            add(name + " changed");
        }
    }
    for (const auto& [name, value] : after.attributes) {
        if (before.attributes.count(name) == 0) {
            add(name + " added");
        }
    }
    if (was.st_nlink != is.st_nlink) {
        add("names " + std::to_string(was.st_nlink) + " -> " + std::to_string(is.st_nlink));
    }
    if (was.st_ino != is.st_ino) {
        add("new inode");
    }
    if (after.bytes != before.bytes) {
        add(after.bytes == newPlan ? "the plan on screen" : "other bytes");
    }
    return list.empty() ? "unchanged" : list;
}

// The way a save took, as the row expects it.
enum class SaveWay {
    kReplaced,  // a new file in the old one's place
    kInPlace,   // written into the file itself
    kRefused,
};

// Who saves.
enum class Saver {
    kTheUser,          // an ordinary user: the one the tests run as, or one the superuser acts as
    kAmongOtherUsers,  // the same, among files of other users, which only the superuser can make
    kTheSuperuser,
};

// A file that a row looks at, and whether the save leaves the new plan in it.
struct Watched {
    const char* name;  // in the folder
    bool takesPlan;
};

struct KeepCase {
    const char* name;
    Saver saver;
    // Makes the files in folder (ends in '/'), as the superuser where there is one. The file
    // dialog gives the folder's plan.mag.
    std::function<bool(const std::string& folder, const Users& users)> make;
    const char* refusal;  // UTF-8: the cause that Open and Save give; nullptr where both work
    SaveWay way;
    std::vector<Watched> watched;
};

void PrintTo(const KeepCase& keepCase, std::ostream* out) {
    *out << keepCase.name;
}

bool setAttribute(const std::string& path, const char* name, const std::string& value) {
    return ::lsetxattr(path.c_str(), name, value.data(), value.size(), 0) == 0;
}

// A plan of owner:group and mode at path.
bool makePlanOf(const std::string& path, uid_t owner, gid_t group, mode_t mode) {
    return put(path, planBytes(), mode) && ::chown(path.c_str(), owner, group) == 0 &&
           ::chmod(path.c_str(), mode) == 0;
}

bool giveFolder(const std::string& folder, uid_t owner, gid_t group, mode_t mode) {
    return ::chown(folder.c_str(), owner, group) == 0 && ::chmod(folder.c_str(), mode) == 0;
}

// A folder that everyone may write to and only owners delete from, owned by owner, holding the
// saver's own folder "mine" with the file "mine/notes.txt" in it, and plan.mag, a link to it that
// belongs to linkOwner.
bool makeStickyFolderWithLink(const std::string& folder, const Users& users, uid_t owner,
                              uid_t linkOwner) {
    const std::string mine = folder + "mine";
    return giveFolder(folder, owner, owner, 01777) && ::mkdir(mine.c_str(), 0755) == 0 &&
           giveFolder(mine, users.saver.user, users.saver.group, 0755) &&
           makePlanOf(mine + "/notes.txt", users.saver.user, users.saver.group, 0644) &&
           ::symlink("mine/notes.txt", (folder + "plan.mag").c_str()) == 0 &&
           ::lchown((folder + "plan.mag").c_str(), linkOwner, linkOwner) == 0;
}

const KeepCase kKeepCases[] = {
    // setfacl -m u:OTHER:rw on a plan of mode 640: the ACL keeps the group from writing.
    {"AclEntry",
     Saver::kTheUser,
     [](const std::string& folder, const Users& users) {
         const std::string plan = folder + "plan.mag";
         return giveFolder(folder, users.saver.user, users.saver.group, 0755) &&
                makePlanOf(plan, users.saver.user, users.saver.group, 0640) &&
                setAttribute(plan, "system.posix_acl_access", aclGivingReadWrite(4242));
     },
     nullptr,
     SaveWay::kReplaced,
     {{"plan.mag", true}}},
    {"ExtendedAttribute",
     Saver::kTheUser,
     [](const std::string& folder, const Users& users) {
         const std::string plan = folder + "plan.mag";
         return giveFolder(folder, users.saver.user, users.saver.group, 0755) &&
                makePlanOf(plan, users.saver.user, users.saver.group, 0644) &&
                setAttribute(plan, "user.note", "kept");
     },
     nullptr,
     SaveWay::kReplaced,
     {{"plan.mag", true}}},
    // The superuser gives the file back to its owner, who could not save it again otherwise.
    {"SuperuserSavesAUsersPlan",
     Saver::kTheSuperuser,
     [](const std::string& folder, const Users& users) {
         return giveFolder(folder, users.saver.user, users.saver.group, 0755) &&
                makePlanOf(folder + "plan.mag", users.saver.user, users.saver.group, 0644);
     },
     nullptr,
     SaveWay::kReplaced,
     {{"plan.mag", true}}},
    // A folder of the shared group without the set-group-ID bit: a new file would be of the
    // saver's own group, but the saver belongs to the shared one and may give it.
    {"GroupMemberSavesOwnPlanInASharedFolder",
     Saver::kAmongOtherUsers,
     [](const std::string& folder, const Users& users) {
         return giveFolder(folder, 0, users.shared, 0775) &&
                makePlanOf(folder + "plan.mag", users.saver.user, users.shared, 0664);
     },
     nullptr,
     SaveWay::kReplaced,
     {{"plan.mag", true}}},
    // The saver may not give the file back to the other member: it is written into.
    {"GroupMemberSavesAnothersPlanInASharedFolder",
     Saver::kAmongOtherUsers,
     [](const std::string& folder, const Users& users) {
         return giveFolder(folder, 0, users.shared, 0775) &&
                makePlanOf(folder + "plan.mag", users.other, users.shared, 0664);
     },
     nullptr,
     SaveWay::kInPlace,
     {{"plan.mag", true}}},
    // An attribute only the superuser may set: the new file could not take it.
    {"AttributeTheUserMayNotSet",
     Saver::kAmongOtherUsers,
     [](const std::string& folder, const Users& users) {
         const std::string plan = folder + "plan.mag";
         return giveFolder(folder, users.saver.user, users.saver.group, 0755) &&
                makePlanOf(plan, users.saver.user, users.saver.group, 0644) &&
                setAttribute(plan, "security.kelvane", "kept");
     },
     nullptr,
     SaveWay::kInPlace,
     {{"plan.mag", true}}},
    {"HardLink",
     Saver::kTheUser,
     [](const std::string& folder, const Users& users) {
         return giveFolder(folder, users.saver.user, users.saver.group, 0755) &&
                makePlanOf(folder + "plan.mag", users.saver.user, users.saver.group, 0644) &&
                ::link((folder + "plan.mag").c_str(), (folder + "second.mag").c_str()) == 0;
     },
     nullptr,
     SaveWay::kInPlace,
     {{"plan.mag", true}, {"second.mag", true}}},
    {"WritablePlanInAFolderThatTakesNoNewFile",
     Saver::kTheUser,
     [](const std::string& folder, const Users& users) {
         return makePlanOf(folder + "plan.mag", users.saver.user, users.saver.group, 0644) &&
                giveFolder(folder, users.saver.user, users.saver.group, 0555);
     },
     nullptr,
     SaveWay::kInPlace,
     {{"plan.mag", true}}},
    // Planted in advance under the name a save proposes, by a user who is neither the saver nor
    // the folder's owner: neither Open nor Save follows it.
    {"AnotherUsersLinkInAStickyFolder",
     Saver::kAmongOtherUsers,
     [](const std::string& folder, const Users& users) {
         return makeStickyFolderWithLink(folder, users, 0, users.other);
     },
     "公共文件夹中属于其他用户的符号链接",
     SaveWay::kRefused,
     {{"plan.mag", false}, {"mine/notes.txt", false}}},
    // In the folder of another user (of the saver's own where there is no superuser).
    {"OwnLinkInAStickyFolder",
     Saver::kTheUser,
     [](const std::string& folder, const Users& users) {
         return makeStickyFolderWithLink(folder, users, users.other, users.saver.user);
     },
     nullptr,
     SaveWay::kReplaced,
     {{"plan.mag", false}, {"mine/notes.txt", true}}},
    {"FolderOwnersLinkInAStickyFolder",
     Saver::kAmongOtherUsers,
     [](const std::string& folder, const Users& users) {
         return makeStickyFolderWithLink(folder, users, users.other, users.other);
     },
     nullptr,
     SaveWay::kReplaced,
     {{"plan.mag", false}, {"mine/notes.txt", true}}},
};

// Every entry under folder, by name.
std::vector<std::string> entryNames(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& [name, node] : nodesUnder(folder)) {
        names.push_back(name);
    }
    return names;
}

std::string playKeepCase(const KeepCase& keepCase, const std::string& folder) {
    const Users users = usersOfThisRun();
    const bool superuser = ::geteuid() == 0;
    if (keepCase.saver != Saver::kTheUser && !superuser) {
        return "skip: only the superuser can act as the other users this case needs";
    }
    if (const std::string why = test::letEveryoneThrough(folder); !why.empty()) {
        return "skip: " + why;
    }
    if (!keepCase.make(folder, users)) {
        return "skip: this system cannot make the files";
    }
    std::map<std::string, FileState> before;
    for (const Watched& file : keepCase.watched) {
        before[file.name] = stateOf(folder + file.name);
    }
    const std::vector<std::string> entriesBefore = entryNames(folder);

    RecordingUi ui;
    DiskFileAccess files;
    Planner planner{ui, files};
    planner.onMainWindowCreated();
    if (superuser && keepCase.saver != Saver::kTheSuperuser) {
        if (const std::string why = test::actAs(users.saver); !why.empty()) {
            return "skip: " + why;
        }
    }
    std::string report = "open: ";
    ui.openAnswers.push_back(folder + "plan.mag");
    planner.onOpenMenu();
    if (!ui.messages.empty()) {
        report += gbkToUtf8(ui.messages.front().text);
    } else {
        report += encodeMagFile(planner.record()) == planBytes() ? "the plan" : "another plan";
    }
    ui.messages.clear();
    planner.onFeedClicked(1, "3");  // a plan unlike any in the files
    ui.saveAnswers.push_back(folder + "plan.mag");
    planner.onSaveMenu();
    actAsSuperuserAgain();
    report += "\nsave: " + (ui.messages.empty() ? "saved" : gbkToUtf8(ui.messages.front().text));

    const std::string newPlan = encodeMagFile(planner.record());
    for (const Watched& file : keepCase.watched) {
        // Appended piece by piece: GCC 12 at -O3 takes "\n" + std::string(...) for an overlapping
        // copy (-Wrestrict).
        report += '\n';
        report += file.name;
        report += ": " + changesOf(before[file.name], stateOf(folder + file.name), newPlan);
    }
    report += entryNames(folder) == entriesBefore ? "\nno other entry" : "\nentries changed";
    return report;
}

std::string expectedReport(const KeepCase& keepCase) {
    std::string report = "open: ";
    report += keepCase.refusal == nullptr ? std::string("the plan")
                                          : std::string("无法打开文件　　\r\n\r\n") +
                                                keepCase.refusal + "\r\n当前方案没有改变。";
    report += "\nsave: ";
    report += keepCase.refusal == nullptr
                  ? std::string("saved")
                  : std::string("方案未保存　　\r\n\r\n") + keepCase.refusal +
                        "\r\n文件没有写入，也没有创建新文件。";
    for (const Watched& file : keepCase.watched) {
        report += '\n';
        report += file.name;
        report += ": ";
        if (!file.takesPlan) {
            report += "unchanged";
        } else {
            report += keepCase.way == SaveWay::kReplaced ? "new inode, the plan on screen"
                                                         : "the plan on screen";
        }
    }
    return report + "\nno other entry";
}

class SaveKeepsTheFile : public CasesInChildProcesses<KeepCase> {};

TEST_P(SaveKeepsTheFile, WhoMayUseItAndAllItsNames) {
    const std::string report = playInChild(playKeepCase);
    if (skipped(report)) {
        GTEST_SKIP() << report;
    }
    EXPECT_EQ(report, expectedReport(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveKeepsTheFile, ::testing::ValuesIn(kKeepCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A save killed as soon as it starts writing (the process may write no more than 4 KiB, and goes
// when it tries) leaves the folder as it was: the old plan whole, or no file where there was none,
// and nothing else.
TEST(KilledSave, LeavesNothingBehind) {
    for (const bool replacing : {true, false}) {
        SCOPED_TRACE(replacing ? "replacing a plan" : "a new plan");
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const std::string folder = dir.path().toStdString() + "/";
        if (replacing) {
            ASSERT_TRUE(makePlan(folder + "plan.mag"));
        }
        const auto entriesBefore = nodesUnder(folder);
        const std::string ending = inChildProcess([&folder] {
            const rlimit noCore{0, 0};
            const rlimit small{4096, 4096};
            std::signal(SIGXFSZ, SIG_DFL);
            if (::setrlimit(RLIMIT_CORE, &noCore) != 0 || ::setrlimit(RLIMIT_FSIZE, &small) != 0) {
                return std::string("cannot limit the file size");
            }
            DiskFileAccess files;
            const auto failure = files.writeAtomically(
                folder + "plan.mag", encodeMagFile(test::longLogMag(5000)), kMaxMagFileBytes);
            return std::string(failure.has_value() ? "refused" : "saved");
        });
        EXPECT_NE(ending.find("ended with status " + std::to_string(SIGXFSZ)), std::string::npos)
            << ending;
        EXPECT_EQ(changes(entriesBefore, nodesUnder(folder), ""), "nothing");
    }
}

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
    DiskFileAccess files;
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
              "方案未保存　　\r\n\r\n方案超过 64 MiB 的上限\r\n文件没有写入，原来的文件没有改变。");
    EXPECT_TRUE(contents(path) == old);  // not EXPECT_EQ: no 64 MiB diff on failure
    EXPECT_EQ(entriesOf(dir.path().toStdString()), std::vector<std::string>{"plan.mag"});
}

}  // namespace
}  // namespace kelvane
