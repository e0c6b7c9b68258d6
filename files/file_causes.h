#pragma once

#include <cstddef>
#include <string>

namespace kelvane {

// Why a plan could not be opened or saved, as a user can act on it.
enum class FileCause {
    kNoPermission,
    kReadOnlyDisk,
    kReadOnlyFile,
    kDiskFull,
    kQuotaUsedUp,
    kDiskError,
    kNameTooLong,
    kLinkLoop,
    kLinkInSharedFolder,  // another user's link in a folder that everyone may write to
    kPathPartNotAFolder,
    kFolderMissing,
    kLinkTargetFolderMissing,  // a folder named by a link's text, not by the chosen path
    kFileMissing,
    kNotARegularFile,
    kTooLarge,
    kNameNotDistinct,  // the name from the file dialog stands for more than one file
    kWouldWait,        // the file can be read or written only after waiting for another process
    // Errors that tell nothing more, by the step that failed.
    kCannotRead,
    kCannotCreate,
    kCannotWrite,
    kCannotReplace,  // the last: files/file_causes.cpp checks that each cause has its text
};

// The cause in words for a message box, in GBK.
std::string causeText(FileCause cause);

// What is over the size limit: the plan a save would write, or the file an open would read.
enum class OverLimit { kPlan, kFile };

// The cause of a plan or a file over the size limit, in GBK, the limit named: "方案超过 64 MiB 的
// 上限".
std::string overLimitText(OverLimit what, std::size_t maxBytes);

// What a save that failed left at the chosen path, for the last line of its message.
enum class FileLeft {
    kOldFileKept,   // the file that was there is as it was
    kNothingMade,   // there was no file to replace, and none was made
    kMayBeDamaged,  // the plan was being written into the file itself when the save failed
};

// Why a save failed, and what it left.
struct SaveFailure {
    FileCause cause;
    FileLeft file;
};

// The cause a system call's error number stands for; otherwise when the number names none. A
// missing path is not among them: whether the file or its folder is missing depends on the call.
FileCause causeOfError(int error, FileCause otherwise);

}  // namespace kelvane
