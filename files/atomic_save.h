#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "files/file_causes.h"

namespace kelvane {

// Replaces the file at path (the system's bytes) with bytes, or makes it. A symbolic link stands
// for the file at the end of its chain, which is what gets replaced. The bytes go to a temporary
// file with a short name of its own in that file's folder, are synced to the disk, and only then,
// once the target has been looked at a last time, renamed over it: whatever fails, the old file
// keeps every byte and the temporary file is gone. What is not a regular file is never replaced,
// nor an existing file that the user may not write.
//
// beforeLastCheck runs once the new bytes are on the disk, right before that last look: tests
// change the target there.
std::optional<FileCause> saveAtomically(const std::string& path, std::string_view bytes,
                                        const std::function<void()>& beforeLastCheck = {});

}  // namespace kelvane
