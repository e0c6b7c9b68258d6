#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "files/file_causes.h"

namespace kelvane {

// The disk as the planner sees it. Paths are as the file dialog gives them, in UTF-8; a name on
// the disk that is not valid UTF-8 comes from the dialog with U+FFFD in place of its odd bytes,
// and means that file and no other (refused where it could mean several). Bytes that are not valid
// UTF-8 are the system's own and taken as they are. Reasons are GBK texts for a message box, the
// cause in a few words. Only regular files are read and written (a symbolic link stands for its
// target): a device, a pipe or a folder is refused, never opened for reading nor replaced by a
// save.
class FileAccess {
  public:
    virtual ~FileAccess() = default;

    struct WriteFailure {
        std::string reason;  // the cause
        FileLeft file;       // what became of the file at the path
    };
    // Replaces the file at path with bytes, or makes it, keeping who may use it. Atomically where
    // the file can be replaced whole: on failure the old file is untouched and nothing
    // half-written remains. Where it must be written into instead, a failure may leave it
    // damaged, and says so. More than maxBytes bytes are refused before anything is written, so
    // that every file written reads back under the same bound. Nothing on success.
    virtual std::optional<WriteFailure> writeAtomically(const std::string& path,
                                                        std::string_view bytes,
                                                        std::size_t maxBytes) = 0;

    struct ReadResult {
        std::optional<std::string> bytes;  // the whole file, when it could be read
        std::string reason;                // why not, otherwise
    };
    // Reads a whole file of at most maxBytes bytes; a larger file is refused without reading it.
    // Never waits for another process (a pipe with no writer, say): such paths are refused.
    virtual ReadResult readWhole(const std::string& path, std::size_t maxBytes) = 0;
};

}  // namespace kelvane
