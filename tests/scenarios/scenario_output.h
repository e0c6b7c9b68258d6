#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "planner/planner.h"

namespace kelvane::scenario {

// A value as the output prints it: GBK turned into UTF-8, with a backslash written as "\\", CR as
// "\r" and LF as "\n", so that every value stays on its one line.
std::string outputValue(std::string_view gbk);

// "message=TEXT", "proposed=NAME" and "page=TEXT", each one line.
void printMessage(std::ostream& out, std::string_view gbkText);
void printProposedName(std::ostream& out, std::string_view gbkName);
void printPage(std::ostream& out, std::string_view gbkPage);

// The 31 lines of `dump`: the 27 record fields in record order, then editedSinceLoad, undoCount,
// undoTop and selectedCell.
void printDump(std::ostream& out, const Planner& planner);

}  // namespace kelvane::scenario
