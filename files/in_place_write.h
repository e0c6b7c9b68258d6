#pragma once

#include <sys/stat.h>

#include <string>
#include <string_view>

#include "files/file_causes.h"

namespace kelvane {

enum class InPlaceEnding {
    kWritten,
    kFailed,
    kNotTheFileLookedAt,  // something else took the path's place since it was looked at
};

struct InPlaceResult {
    InPlaceEnding ending;
    SaveFailure failure{FileCause::kCannotWrite, FileLeft::kOldFileKept};  // when kFailed
};

// Writes bytes into the regular file at path itself, the one looked at as lookedAt: every name,
// owner, group, mode and attribute of it stays. Room for a longer plan is taken first, so that a
// full disk refuses before the first byte changes; then the plan is written from the start, cut to
// its length and synced. A failure after the first byte reached the file leaves it neither the old
// plan nor the new one, and says so (FileLeft::kMayBeDamaged).
InPlaceResult writeInPlace(const std::string& path, const struct stat& lookedAt,
                           std::string_view bytes);

}  // namespace kelvane
