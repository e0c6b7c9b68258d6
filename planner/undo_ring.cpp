#include "planner/undo_ring.h"

#include <cstddef>
#include <stdexcept>
#include <string>

#include "rules/mag_record_fields.h"

namespace kelvane {
namespace {

// Copies every field of the record but the log.
void copyAllButLog(const MagRecord& from, MagRecord& to) {
    for (const MagField& field : magFields()) {
        if (field.text == &MagRecord::feedLog) {
            continue;
        }
        visitMember(field, [&](auto member) { to.*member = from.*member; });
    }
}

}  // namespace

void UndoRing::push(const MagRecord& record) {
    top_ = top_ + 1;
    if (top_ > kSlots) {
        top_ = 1;
    }
    count_ = count_ + 1;
    if (count_ > kSlots) {
        count_ = kSlots;
    }
    Snapshot& slot = slots_[static_cast<std::size_t>(top_ - 1)];
    copyAllButLog(record, slot.fields);
    slot.logLength = record.feedLog.size();
}

bool UndoRing::restore(MagRecord& record) {
    // While a snapshot is left the top lies in 1..kSlots and holds the newest of them.
    if (count_ == 0) {
        return false;
    }
    const Snapshot& slot = slots_[static_cast<std::size_t>(top_ - 1)];
    if (slot.logLength > record.feedLog.size()) {
        throw std::logic_error("the log was replaced without clearing the undo history");
    }
    copyAllButLog(slot.fields, record);
    record.feedLog.resize(slot.logLength);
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
