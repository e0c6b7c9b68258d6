#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "files/file_access.h"

namespace kelvane {

// The disk through QtCore and the system calls under it. A save goes to a temporary file in the
// target's folder that replaces the target only once it is complete, so a failed save leaves the
// old file as it was. A read looks at what the path is before it opens it, and opens it without
// waiting, so that no pipe or device can hold the program up.
class QtFileAccess : public FileAccess {
  public:
    std::optional<std::string> writeAtomically(const std::string& path, std::string_view bytes,
                                               std::size_t maxBytes) override;
    ReadResult readWhole(const std::string& path, std::size_t maxBytes) override;
};

}  // namespace kelvane
