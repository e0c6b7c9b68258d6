#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "files/file_access.h"

namespace kelvane {

// The disk through the system calls, on the names the toolkit's file dialog gives. The dialog
// shows a name that is not valid UTF-8 with U+FFFD in place of its odd bytes
// (files/file_dialog_name.h); such a name is taken back to the one entry of its folder that the
// dialog shows so, and refused where several entries
// look the same, so that Open and Save act on the chosen file and never on another. The save is
// atomic where it can be (files/atomic_save.h) and the read bounded (files/bounded_read.h).
class DiskFileAccess : public FileAccess {
  public:
    std::optional<WriteFailure> writeAtomically(const std::string& path, std::string_view bytes,
                                                std::size_t maxBytes) override;
    ReadResult readWhole(const std::string& path, std::size_t maxBytes) override;
};

}  // namespace kelvane
