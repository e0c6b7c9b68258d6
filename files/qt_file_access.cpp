#include "files/qt_file_access.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <limits>

#include "rules/gbk.h"

namespace kelvane {
namespace {

constexpr std::size_t kReadChunkBytes = 1u << 20;

std::string failure(const char* utf8Reason) {
    return utf8ToGbk(utf8Reason);
}

// The bytes the system calls take for a path, encoded as QFile and QSaveFile encode it, so the
// checks below look at the very file that QSaveFile then writes.
QByteArray systemPath(const std::string& path) {
    return QFile::encodeName(QString::fromStdString(path));
}

// What a path names once symbolic links are followed. A dangling link names nothing yet.
enum class PathKind { kMissing, kRegular, kOther, kUnknown };

PathKind kindOf(const QByteArray& path) {
    struct stat info {};
    if (::stat(path.constData(), &info) == 0) {
        return S_ISREG(info.st_mode) ? PathKind::kRegular : PathKind::kOther;
    }
    return errno == ENOENT || errno == ENOTDIR ? PathKind::kMissing : PathKind::kUnknown;
}

// Save writes a new file or over a regular one, through a symbolic link over its target as
// QSaveFile resolves it. Its rename would replace anything else (a device node, a pipe) with a
// regular file, and a link that leads nowhere (a loop) with the file itself.
std::optional<std::string> saveTargetRefusal(const QByteArray& path) {
    switch (kindOf(path)) {
        case PathKind::kMissing:
        case PathKind::kRegular:
            return std::nullopt;
        case PathKind::kOther:
            return failure("不是普通文件");
        case PathKind::kUnknown:
            break;
    }
    return failure("无法创建文件");
}

// A file descriptor, closed on every way out.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }

  private:
    int fd_;
};

bool largerThan(off_t size, std::size_t maxBytes) {
    return static_cast<std::uintmax_t>(size) > maxBytes;
}

FileAccess::ReadResult refusedRead(const char* utf8Reason) {
    return {std::nullopt, failure(utf8Reason)};
}

}  // namespace

std::optional<std::string> QtFileAccess::writeAtomically(const std::string& path,
                                                         std::string_view bytes,
                                                         std::size_t maxBytes) {
    if (bytes.size() > maxBytes) {
        return failure("文件过大");
    }
    const QByteArray target = systemPath(path);
    if (std::optional<std::string> refusal = saveTargetRefusal(target)) {
        return refusal;
    }
    QSaveFile file(QString::fromStdString(path));
    // Where no temporary file can be made beside the target, refuse rather than write the target
    // in place, which a failure half-way would leave damaged.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        if (!QFileInfo(file.fileName()).absoluteDir().exists()) {
            return failure("文件夹不存在");
        }
        return failure("无法创建文件");
    }
    std::size_t written = 0;
    while (written < bytes.size()) {
        const qint64 chunk =
            file.write(bytes.data() + written, static_cast<qint64>(bytes.size() - written));
        if (chunk <= 0) {
            file.cancelWriting();  // the destructor then removes the temporary file
            return failure("无法写入文件");
        }
        written += static_cast<std::size_t>(chunk);
    }
    // Flush here rather than leave it to commit(): commit() does not look at the result of its
    // own final flush, so a disk that fills up there would have a cut-short file renamed over the
    // target and reported as saved.
    if (!file.flush()) {
        file.cancelWriting();
        return failure("无法写入文件");
    }
    // Looked at again right before the rename: writing a large plan takes a while, and the target
    // may have been replaced by something that is not a regular file meanwhile.
    if (std::optional<std::string> refusal = saveTargetRefusal(target)) {
        file.cancelWriting();
        return refusal;
    }
    // commit() closes and renames over the target; on failure it removes the temporary file
    // itself and the target keeps its old content.
    if (!file.commit()) {
        return failure("无法保存文件");
    }
    return std::nullopt;
}

FileAccess::ReadResult QtFileAccess::readWhole(const std::string& path, std::size_t maxBytes) {
    const QByteArray source = systemPath(path);
    // Looked at before opening: opening a pipe waits for a writer, and opening a device may do
    // something of its own.
    switch (kindOf(source)) {
        case PathKind::kMissing:
            return refusedRead("文件不存在");
        case PathKind::kOther:
            return refusedRead("不是普通文件");
        case PathKind::kUnknown:
            return refusedRead("无法读取文件");
        case PathKind::kRegular:
            break;
    }
    // Opened without waiting, and looked at again through the descriptor: a path swapped for a
    // pipe since the look above is then refused at once instead of hanging the program.
    const Descriptor file(::open(source.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) {
        return refusedRead(errno == ENOENT ? "文件不存在" : "无法读取文件");
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) {
        return refusedRead("无法读取文件");
    }
    if (!S_ISREG(info.st_mode)) {
        return refusedRead("不是普通文件");
    }
    const std::size_t maxSize = std::min(maxBytes, std::numeric_limits<std::size_t>::max() - 1);
    if (largerThan(info.st_size, maxSize)) {
        return refusedRead("文件过大");
    }
    // The flag was for the open only; reads of a regular file then take what there is.
    const int flags = ::fcntl(file.get(), F_GETFL);
    if (flags < 0 || ::fcntl(file.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
        return refusedRead("无法读取文件");
    }
    // Read at most one byte more than allowed: a file that grew since its size was taken is still
    // caught without reading it all.
    const std::size_t limit = maxSize + 1;
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    while (bytes.size() < limit) {
        const std::size_t before = bytes.size();
        const std::size_t wanted = std::min(kReadChunkBytes, limit - before);
        bytes.resize(before + wanted);
        const ssize_t got = ::read(file.get(), bytes.data() + before, wanted);
        if (got < 0) {
            if (errno == EINTR) {
                bytes.resize(before);
                continue;
            }
            return refusedRead("无法读取文件");
        }
        bytes.resize(before + static_cast<std::size_t>(got));
        if (got == 0) {
            break;
        }
    }
    if (bytes.size() > maxSize) {
        return refusedRead("文件过大");
    }
    return {std::move(bytes), std::string()};
}

}  // namespace kelvane
