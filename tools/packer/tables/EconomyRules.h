#pragma once

#include "packer/tables/Design.h"

namespace rollgrave::packer {

/// Fails on the first row that breaks something the game takes for granted across tables.
void checkEconomyRules(const Design& design);

} // namespace rollgrave::packer
