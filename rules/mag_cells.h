#pragma once

#include <cstdint>
#include <string>

#include "rules/mag_record.h"

namespace kelvane {

inline constexpr int kMagCellCount = 27;

// "选择玛古细胞", item 0 of the mag-cell list (GBK).
const std::string& magCellPrompt();

// The name of cell 1..27 (GBK), or nullptr outside.
const std::string* magCellName(int cell);

enum class CellOutcome {
    kApplied,         // the form changed; two lines were logged
    kNoCellSelected,  // cell 0: the message asks the user to choose a cell
    kRefused,         // no branch held: the message states the cell's condition
    kOutOfRange,      // any other number: no message, no change
};

struct CellUse {
    CellOutcome outcome;
    std::string message;  // GBK; empty unless kNoCellSelected or kRefused
};

// The rule side of using a mag cell: tests the cell's branches on the mag and applies the first
// that holds (form, table 8, isSpecial, phase 3, the "-> " cell line and the form line), or hands
// back the message to show. The edited flag, undo snapshot and refresh are the caller's.
CellUse applyMagCell(MagRecord& mag, std::int32_t selectedCell);

}  // namespace kelvane
