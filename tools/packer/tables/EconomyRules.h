#pragma once

#include "packer/tables/Design.h"

namespace rollgrave::packer {

/// Fails, at the place of its source, on the first row that breaks a rule of the design that the game relies on.
void checkEconomyRules(const Design& design);

} // namespace rollgrave::packer
