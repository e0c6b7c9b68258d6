#pragma once

#include "rules/mag_record.h"

namespace kelvane {

// The kind of rule that moves the mag into a form; it decides what the move sets besides the form
// and its feeding table.
enum class FormMove {
    kStage2,   // evolutionPhase := 1
    kStage3,   // evolutionPhase := 2
    kStage4,   // the phase stays; the third PB, when it is due, raises it afterwards
    kSpecial,  // a level-100 special form or a mag-cell form: isSpecial := 1, evolutionPhase := 3
};

// Moves the mag into form `form` of the catalogue: formIndex, the feeding table that comes with
// the form, then the phase and flag of the move. An ordinary move leaves isSpecial as it is. No log
// line: each rule writes its own after the move. A form outside the catalogue is a fault in a rule
// table, never in the mag, and throws std::out_of_range.
void enterForm(MagRecord& mag, int form, FormMove move);

}  // namespace kelvane
