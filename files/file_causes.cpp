#include "files/file_causes.h"

#include <array>
#include <cerrno>
#include <cstddef>
#include <string>

#include "rules/gbk.h"

namespace kelvane {
namespace {

struct CauseRow {
    FileCause cause;
    const char* text;  // UTF-8
};

// Short noun phrases: the message box puts them under its own first line.
constexpr std::array kCauseRows{
    CauseRow{FileCause::kNoPermission, "没有权限"},
    CauseRow{FileCause::kReadOnlyDisk, "磁盘只读"},
    CauseRow{FileCause::kReadOnlyFile, "文件只读"},
    CauseRow{FileCause::kDiskFull, "磁盘已满"},
    CauseRow{FileCause::kQuotaUsedUp, "磁盘配额已用完"},
    CauseRow{FileCause::kDiskError, "磁盘读写出错"},
    CauseRow{FileCause::kNameTooLong, "文件名过长"},
    CauseRow{FileCause::kLinkLoop, "符号链接循环"},
    CauseRow{FileCause::kLinkInSharedFolder, "公共文件夹中属于其他用户的符号链接"},
    CauseRow{FileCause::kPathPartNotAFolder, "路径中有一部分不是文件夹"},
    CauseRow{FileCause::kFolderMissing, "文件夹不存在"},
    CauseRow{FileCause::kLinkTargetFolderMissing, "符号链接指向的文件夹不存在"},
    CauseRow{FileCause::kFileMissing, "文件不存在"},
    CauseRow{FileCause::kNotARegularFile, "不是普通文件"},
    CauseRow{FileCause::kTooLarge, "文件过大"},
    CauseRow{FileCause::kNameNotDistinct, "文件名与另一文件无法区分"},
    CauseRow{FileCause::kWouldWait, "文件暂时无法读写"},
    CauseRow{FileCause::kCannotRead, "无法读取文件"},
    CauseRow{FileCause::kCannotCreate, "无法创建文件"},
    CauseRow{FileCause::kCannotWrite, "无法写入文件"},
    CauseRow{FileCause::kCannotReplace, "无法保存文件"},
};

// Row k is the cause numbered k, and every cause has its row.
constexpr bool rowsFollowTheCauses() {
    for (std::size_t k = 0; k < kCauseRows.size(); ++k) {
        if (kCauseRows[k].cause != static_cast<FileCause>(k)) {
            return false;
        }
    }
    return kCauseRows.back().cause == FileCause::kCannotReplace;
}
static_assert(rowsFollowTheCauses());

struct ErrorRow {
    int error;
    FileCause cause;
};

// A disk that is full of data and one out of free inodes both give ENOSPC: either way files
// must go before the plan fits.
constexpr std::array kErrorRows{
    ErrorRow{EACCES, FileCause::kNoPermission},
    ErrorRow{EPERM, FileCause::kNoPermission},
    ErrorRow{EROFS, FileCause::kReadOnlyDisk},
    ErrorRow{ENOSPC, FileCause::kDiskFull},
    ErrorRow{EDQUOT, FileCause::kQuotaUsedUp},
    ErrorRow{EIO, FileCause::kDiskError},
    ErrorRow{ENAMETOOLONG, FileCause::kNameTooLong},
    ErrorRow{ELOOP, FileCause::kLinkLoop},
    ErrorRow{ENOTDIR, FileCause::kPathPartNotAFolder},
    ErrorRow{EISDIR, FileCause::kNotARegularFile},
    // A lease that another process holds, or a special file with nothing to read yet.
    ErrorRow{EAGAIN, FileCause::kWouldWait},
};
static_assert(EWOULDBLOCK == EAGAIN);

// A size as a user reads it, in MiB or KiB where it is a whole number of them, with the blank
// that parts a Latin unit from the Chinese text after it: "64 MiB ", "100 字节".
std::string sizeInWords(std::size_t bytes) {
    constexpr std::size_t kKiB = 1024;
    if (bytes != 0 && bytes % (kKiB * kKiB) == 0) {
        return std::to_string(bytes / (kKiB * kKiB)) + " MiB ";
    }
    if (bytes != 0 && bytes % kKiB == 0) {
        return std::to_string(bytes / kKiB) + " KiB ";
    }
    return std::to_string(bytes) + " 字节";
}

}  // namespace

std::string causeText(FileCause cause) {
    // All turned into GBK at the first refusal, so that a text GBK cannot hold shows in any test.
    static const auto texts = gbkColumn(kCauseRows, &CauseRow::text);
    return texts[static_cast<std::size_t>(cause)];
}

std::string overLimitText(OverLimit what, std::size_t maxBytes) {
    const char* const subject = what == OverLimit::kPlan ? "方案" : "文件";
    return utf8ToGbk(std::string(subject) + "超过 " + sizeInWords(maxBytes) + "的上限");
}

FileCause causeOfError(int error, FileCause otherwise) {
    for (const ErrorRow& row : kErrorRows) {
        if (row.error == error) {
            return row.cause;
        }
    }
    return otherwise;
}

}  // namespace kelvane
