#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "rules/mag_record.h"

namespace kelvane {

// The undo history: a ring of snapshots of the whole record, numbered 1..kSlots. Once the ring is
// full, a push overwrites the oldest snapshot; a push after undos overwrites the slot the latest
// undo read, so the undone steps cannot be reached again (there is no redo).
//
// A snapshot keeps every field as it was except the feeding log, of which it keeps the length:
// between the push of a snapshot and its restore the log only grows at its end (every change
// appends to it, and a restore cuts it back to the length of a newer snapshot), so the log of every
// snapshot that can still be restored is the beginning of the record's log. Whoever replaces the
// log as a whole (Reset, Open) clears the ring first. The other texts are PB words of a few bytes
// that a change replaces rather than extends; they are kept as they are. So a push costs the same
// on a log of ten lines and of a million, and the ring holds no copy of any log.
class UndoRing {
  public:
    static constexpr std::int32_t kSlots = 100;

    // Saves the record as the newest snapshot.
    void push(const MagRecord& record);

    // Puts the newest snapshot into the record (its log cut back to the snapshot's length) and
    // steps back in the ring. With no snapshot to restore it reads no slot, leaves the record alone
    // and answers false. Throws std::logic_error, leaving everything as it was, when the record's
    // log is shorter than the snapshot's: a log replaced without clear().
    bool restore(MagRecord& record);

    // Forgets every snapshot; the slots keep what they hold until pushes overwrite them.
    void clear();

    // The slot of the newest snapshot: 0 before the first push and after clear(), then 1..kSlots.
    std::int32_t top() const { return top_; }
    // How many snapshots restore() can still put back, 0..kSlots.
    std::int32_t count() const { return count_; }

  private:
    struct Snapshot {
        MagRecord fields;  // every field but the log, which stays empty here
        std::size_t logLength = 0;
    };

    std::int32_t top_ = 0;
    std::int32_t count_ = 0;
    std::array<Snapshot, kSlots> slots_{};
};

}  // namespace kelvane
