#pragma once

#include "rules/mag_record.h"

namespace kelvane {

// Turns an ordinary mag into the special form of its class pair when the sum equation of its ID
// remainder holds. Called by the evolution check at levels 100, 110, ... while the mag is ordinary.
void tryLevel100Special(MagRecord& mag);

}  // namespace kelvane
