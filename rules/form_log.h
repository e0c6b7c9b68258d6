#pragma once

#include "rules/mag_record.h"

namespace kelvane {

// The lines of the feeding log for a form reached. Every rule moves the mag first (form, table and
// the new PB), then writes its line, so the line shows the record as the move left it.

// Appends CR LF, "=> ", the name of form formIndex, " " and the circled digit "①".."⑧" of
// feedTableIndex. Nothing is appended when formIndex has no catalogue entry or feedTableIndex lies
// outside 1..8.
void appendFormLogLine(MagRecord& mag);

// The form line followed by "(" + centerPb + ")" (stage 2) or "(" + rightPb + ")" (stage 3);
// nothing at all when the form line cannot be written.
void logLevel10Evolution(MagRecord& mag);
void logLevel35Evolution(MagRecord& mag);

// Appends "(" + leftPb + ")" with no line break: the third PB closes the line of its form.
void logLeftPb(MagRecord& mag);

}  // namespace kelvane
