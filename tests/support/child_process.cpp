/*
 * Lets a test change process-wide state in a forked child. inChildProcess runs a function in a
 * child and collects the text it returns over a pipe. The other functions are steps such a
 * function takes: a private mount namespace holding a tmpfs, a read-only remount, filling that
 * disk, and switching the effective user. Each step returns an empty string when done, otherwise
 * "step: reason" from why. For the superuser, actAsOrdinaryUser opens search permission on the
 * folders above, chowns the tree, then switches ids; actAsSuperuserAgain switches back only while
 * the real uid is 0.
 */
#include "tests/support/child_process.h"

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "tests/support/disk_files.h"

namespace kelvane::test {
namespace {

constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;

// Reads errno, so it must be called right after the failing call, before anything else can change
// errno.
std::string why(const char* step) {
    return std::string(step) + ": " + std::strerror(errno);
}

bool writeProcFile(const char* path, const std::string& text) {
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    const bool done = fd >= 0 && writeAll(fd, text);
    if (fd >= 0) {
        ::close(fd);
    }
    return done;
}

// Gives every node under path, path included, to the ordinary user; links themselves.
bool handOver(const std::string& path) {
    // lchown and lstat act on a link itself, so links are never followed out of the tree.
    if (::lchown(path.c_str(), kNobody, kNoGroup) != 0) {
        return false;
    }
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        return true;
    }
    DIR* folder = ::opendir(path.c_str());
    if (folder == nullptr) {
        return false;
    }
    bool done = true;
    while (const dirent* entry = ::readdir(folder)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") {
            // Goes on after a failure so as much as possible is handed over, but the result is
            // false if any node failed.
            done = handOver(path + "/" + name) && done;
        }
    }
    ::closedir(folder);
    return done;
}

}  // namespace

std::string inChildProcess(const std::function<std::string()>& work) {
    int channel[2];
    // O_CLOEXEC keeps the pipe ends out of any program that work may start.
    if (::pipe2(channel, O_CLOEXEC) != 0) {
        return why("pipe");
    }
    const pid_t child = ::fork();
    if (child < 0) {
        return why("fork");
    }
    if (child == 0) {
        ::close(channel[0]);
        // work runs only in the child; exit status 1 says its text could not be sent whole.
        const bool sent = writeAll(channel[1], work());
        ::_exit(sent ? 0 : 1);  // no exit handlers: they belong to the test process
    }
    ::close(channel[1]);
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(channel[0], buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        // 0 is end of file, and any read error other than EINTR also ends the text collected so
        // far.
        if (got <= 0) {
            break;
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(channel[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A child killed by a signal or exiting non-zero still gives its partial text, followed by the
    // raw wait status.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return text + "\n[the child process ended with status " + std::to_string(status) + "]";
    }
    return text;
}

std::string mountOwnDisk(const std::string& folder, const char* options) {
    // The superuser needs only a new mount namespace. Anyone else first enters a user namespace,
    // where they become uid 0 mapped onto their own uid, which allows the mounts.
    if (::geteuid() == 0) {
        if (::unshare(CLONE_NEWNS) != 0) {
            return why("unshare");
        }
    } else {
        const uid_t uid = ::geteuid();
        const gid_t gid = ::getegid();
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
            return why("unshare");
        }
        // setgroups must be denied before an unprivileged process may write gid_map. "0 uid 1"
        // maps one id: 0 inside the namespace is the caller's uid outside it.
        if (!writeProcFile("/proc/self/setgroups", "deny") ||
            !writeProcFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !writeProcFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")) {
            return why("user namespace map");
        }
    }
    // Nothing mounted here may show in the test process or anywhere else.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        return why("mount private");
    }
    if (::mount("kelvane-test", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options) != 0) {
        return why("mount tmpfs");
    }
    return std::string();
}

std::string remountReadOnly(const std::string& folder) {
    // A remount replaces the mount flags, so nosuid and nodev are given again with read-only.
    if (::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV,
                nullptr) != 0) {
        return why("remount read-only");
    }
    return std::string();
}

bool fillUp(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    const std::string block(4096, 'f');
    // Writes until a write fails or writes nothing; only ENOSPC counts as a full disk, and any
    // other error gives false.
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    const bool full = errno == ENOSPC;
    return ::close(fd) == 0 && full;
}

std::string actAsOrdinaryUser(const std::string& folder) {
    // A user other than the superuser is already subject to file permissions, so nothing is
    // changed.
    if (::geteuid() != 0) {
        return std::string();
    }
    if (std::string refusal = letEveryoneThrough(folder); !refusal.empty()) {
        return refusal;
    }
    if (!handOver(folder)) {
        return why("hand the folder over");
    }
    return actAs({kNobody, kNoGroup, {}});
}

std::string letEveryoneThrough(const std::string& folder) {
    std::string above = folder;
    // Trailing slashes are trimmed so that rfind finds the parent: "/tmp/a/b/" checks "/tmp/a",
    // then "/tmp". The loop stops at slash 0, so "/" itself is never changed.
    while (above.size() > 1 && above.back() == '/') {
        above.pop_back();
    }
    for (std::size_t slash = above.rfind('/'); slash != std::string::npos && slash > 0;
         slash = above.rfind('/')) {
        above.resize(slash);
        struct stat info {};
        if (::stat(above.c_str(), &info) != 0) {
            return why("look at the folders above");
        }
        if ((info.st_mode & S_IXOTH) == 0 &&
            ::chmod(above.c_str(), (info.st_mode & 07777) | S_IXOTH) != 0) {
            return why("open the way to the folder");
        }
    }
    return std::string();
}

std::string actAs(const Identity& identity) {
    // Groups are set before the user, because once the effective uid is no longer 0, setgroups and
    // setegid would be refused.
    if (::setgroups(identity.otherGroups.size(), identity.otherGroups.data()) != 0 ||
        ::setegid(identity.group) != 0 || ::seteuid(identity.user) != 0) {
        return why("act as another user");
    }
    return std::string();
}

void actAsSuperuserAgain() {
    // The real uid stays 0 after seteuid, which lets seteuid(0) regain privilege; the uid comes
    // back first so that the group calls after it are allowed.
    if (::getuid() == 0) {
        ::seteuid(0);
        ::setegid(0);
        ::setgroups(0, nullptr);
    }
}

}  // namespace kelvane::test
