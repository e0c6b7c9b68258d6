#pragma once

#include <array>
#include <cstdint>

#include "rules/mag_record.h"

namespace kelvane {

// The undo history: a ring of snapshots of the whole record, numbered 1..kSlots. Once the ring is
// full, a push overwrites the oldest snapshot; a push after undos overwrites the slot the latest
// undo read, so the undone steps cannot be reached again (there is no redo).
class UndoRing {
  public:
    static constexpr std::int32_t kSlots = 100;

    // Saves the record as the newest snapshot.
    void push(const MagRecord& record);

    // Puts the newest snapshot into the record and steps back in the ring. With no snapshot to
    // restore it reads no slot, leaves the record alone and answers false.
    bool restore(MagRecord& record);

    // Forgets every snapshot; the slots keep what they hold until pushes overwrite them.
    void clear();

    // The slot of the newest snapshot: 0 before the first push and after clear(), then 1..kSlots.
    std::int32_t top() const { return top_; }
    // How many snapshots restore() can still put back, 0..kSlots.
    std::int32_t count() const { return count_; }

  private:
    std::int32_t top_ = 0;
    std::int32_t count_ = 0;
    std::array<MagRecord, kSlots> slots_{};
};

}  // namespace kelvane
