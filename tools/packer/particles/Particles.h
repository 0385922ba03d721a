#pragma once

#include "packer/core/Step.h"

namespace rollgrave::packer {

/// The text of "animations/particles.xml": the effects that the outlines of the particle files declare, each as the
/// game reads it. Fails on the first line that the game could not play or that is not written as documented.
std::string compileParticleEffects(const std::vector<Line>& declarations);

/// Packs "particles/*.particles" into "animations/particles.xml".
void planParticles(Plan& plan);

} // namespace rollgrave::packer
