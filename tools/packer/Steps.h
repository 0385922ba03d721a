#pragma once

#include "packer/core/Step.h"

namespace rollgrave::packer {

/// Every kind of content that the game loads.
std::vector<Step> allSteps();

} // namespace rollgrave::packer
