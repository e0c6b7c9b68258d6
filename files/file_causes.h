#pragma once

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
    kPathPartNotAFolder,
    kFolderMissing,
    kFileMissing,
    kNotARegularFile,
    kTooLarge,
    kNameNotDistinct,  // the name from the file dialog stands for more than one file
    // Errors that tell nothing more, by the step that failed.
    kCannotRead,
    kCannotCreate,
    kCannotWrite,
    kCannotReplace,  // the last: files/file_causes.cpp checks that each cause has its text
};

// The cause in words for a message box, in GBK.
std::string causeText(FileCause cause);

// The cause a system call's error number stands for; otherwise when the number names none. A
// missing path is not among them: whether the file or its folder is missing depends on the call.
FileCause causeOfError(int error, FileCause otherwise);

}  // namespace kelvane
