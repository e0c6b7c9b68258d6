#include "window/undo_ring.h"

#include <cstddef>

namespace kelvane {

void UndoRing::push(const MagRecord& record) {
    top_ = top_ + 1;
    if (top_ > kSlots) {
        top_ = 1;
    }
    count_ = count_ + 1;
    if (count_ > kSlots) {
        count_ = kSlots;
    }
    slots_[static_cast<std::size_t>(top_ - 1)] = record;
}

bool UndoRing::restore(MagRecord& record) {
    // While a snapshot is left the top lies in 1..kSlots and holds the newest of them.
    if (count_ == 0) {
        return false;
    }
    record = slots_[static_cast<std::size_t>(top_ - 1)];
    top_ = top_ - 1;
    if (top_ < 1) {
        top_ = kSlots;
    }
    count_ = count_ - 1;
    return true;
}

void UndoRing::clear() {
    top_ = 0;
    count_ = 0;
}

}  // namespace kelvane
