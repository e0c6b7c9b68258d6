/*
 * Looks the form up in the catalogue before touching the mag, so a missing form throws with the
 * record unchanged; only then are the form number, the form's feeding table and the phase or
 * special flag of the move written.
 */
#include "rules/enter_form.h"

#include <stdexcept>
#include <string>

#include "rules/form_catalogue.h"

namespace kelvane {

void enterForm(MagRecord& mag, int form, FormMove move) {
    const FormEntry* entry = findForm(form);
    if (entry == nullptr) {
        throw std::out_of_range("no form " + std::to_string(form) + " in the catalogue");
    }
    mag.formIndex = form;
    mag.feedTableIndex = entry->feedTable;
    switch (move) {
        case FormMove::kStage2:
            mag.evolutionPhase = 1;
            break;
        case FormMove::kStage3:
            mag.evolutionPhase = 2;
            break;
        case FormMove::kStage4:
            break;
        case FormMove::kSpecial:
            mag.isSpecial = true;
            mag.evolutionPhase = 3;
            break;
    }
}

}  // namespace kelvane
