#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kelvane {

// The disk as the planner sees it. Paths are the platform's (UTF-8); reasons are GBK texts for a
// message box.
class FileAccess {
  public:
    virtual ~FileAccess() = default;

    // Replaces the file at path with bytes, atomically: on failure the old file is untouched and
    // nothing half-written remains. Returns the reason on failure, nothing on success.
    virtual std::optional<std::string> writeAtomically(const std::string& path,
                                                       std::string_view bytes) = 0;

    struct ReadResult {
        std::optional<std::string> bytes;  // the whole file, when it could be read
        std::string reason;                // why not, otherwise
    };
    // Reads a whole file of at most maxBytes bytes; a larger file is refused without reading it.
    virtual ReadResult readWhole(const std::string& path, std::size_t maxBytes) = 0;
};

}  // namespace kelvane
