#pragma once

#include <string>

#include "rules/mag_record.h"

namespace kelvane {

// The evolution-rules page for a mag (GBK, lines joined by CR LF). previousPage is what the page
// showed before: a rebuild in which no block applies keeps it.
std::string showEvolutionRules(const MagRecord& mag, const std::string& previousPage);

}  // namespace kelvane
