#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "files/file_causes.h"

namespace kelvane {

// What tests change in a save.
struct SaveTestHooks {
    // Runs once the new bytes are on the disk, right before the last look at the target: tests
    // change the target there.
    std::function<void()> beforeLastCheck;
    // Takes the way of file systems without unnamed files: a temporary file with a name.
    bool namedTemporaryFile = false;
};

// Saves bytes as the file at path (the system's bytes), links followed as resolvePath follows
// them; what is not a regular file is never replaced, nor an existing file this user may not
// write, nor anything with more than maxBytes bytes (FileCause::kTooLarge).
//
// The bytes go to a new file in the target's folder that has no name until it is whole and synced
// (O_TMPFILE; where the file system has no such files, a short hidden name that every failure
// removes), so that a crash leaves nothing behind. A new plan then takes the target's name; over
// an existing file the new one first takes the old one's owner, group, permission bits, ACL and
// extended attributes, and after a last look at the target is renamed over it. Where the new file
// cannot take the old one's place whole (the old file has other names, this user may not give its
// owner or group or one of its attributes, its folder takes no new file) the plan is written into
// the old file itself (in_place_write.h). The folder is synced last.
std::optional<SaveFailure> saveAtomically(const std::string& path, std::string_view bytes,
                                          std::size_t maxBytes, const SaveTestHooks& hooks = {});

}  // namespace kelvane
