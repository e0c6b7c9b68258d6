#include "files/qt_file_access.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>
#include <algorithm>
#include <limits>

#include "rules/gbk.h"

namespace kelvane {
namespace {

constexpr std::size_t kReadChunkBytes = 1u << 20;

std::string failure(const char* utf8Reason) {
    return utf8ToGbk(utf8Reason);
}

}  // namespace

std::optional<std::string> QtFileAccess::writeAtomically(const std::string& path,
                                                         std::string_view bytes) {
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
    // commit() closes and renames over the target; on failure it removes the temporary file
    // itself and the target keeps its old content.
    if (!file.commit()) {
        return failure("无法保存文件");
    }
    return std::nullopt;
}

FileAccess::ReadResult QtFileAccess::readWhole(const std::string& path, std::size_t maxBytes) {
    QFile file(QString::fromStdString(path));
    if (!file.exists()) {
        return {std::nullopt, failure("文件不存在")};
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return {std::nullopt, failure("无法读取文件")};
    }
    const auto maxSize = static_cast<qint64>(
        std::min<std::size_t>(maxBytes, std::numeric_limits<qint64>::max() - 1));
    if (!file.isSequential() && file.size() > maxSize) {
        return {std::nullopt, failure("文件过大")};
    }
    // Read at most one byte more than allowed: a file that grew since its size was taken, or a
    // device without a size, is still caught without reading it all.
    const auto limit = static_cast<std::size_t>(maxSize) + 1;
    std::string bytes;
    if (!file.isSequential()) {
        bytes.reserve(static_cast<std::size_t>(file.size()));
    }
    while (bytes.size() < limit) {
        const std::size_t before = bytes.size();
        const std::size_t wanted = std::min(kReadChunkBytes, limit - before);
        bytes.resize(before + wanted);
        const qint64 got = file.read(bytes.data() + before, static_cast<qint64>(wanted));
        if (got < 0) {
            return {std::nullopt, failure("无法读取文件")};
        }
        bytes.resize(before + static_cast<std::size_t>(got));
        if (got == 0) {
            break;
        }
    }
    if (bytes.size() > static_cast<std::size_t>(maxSize)) {
        return {std::nullopt, failure("文件过大")};
    }
    return {std::move(bytes), std::string()};
}

}  // namespace kelvane
