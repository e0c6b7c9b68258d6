#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "files/file_access.h"

namespace kelvane {

// The disk through the system calls: the atomic save of files/atomic_save.h and the bounded read
// of files/bounded_read.h, on the path's own bytes, with their causes in words.
class QtFileAccess : public FileAccess {
  public:
    std::optional<std::string> writeAtomically(const std::string& path, std::string_view bytes,
                                               std::size_t maxBytes) override;
    ReadResult readWhole(const std::string& path, std::size_t maxBytes) override;
};

}  // namespace kelvane
