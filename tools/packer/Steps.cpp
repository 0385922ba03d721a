/*
 * Pairs each kind of content with the function that plans it and returns the pairs as a fresh list
 * in a fixed order; a further kind needs its header included above and its own entry pushed here.
 */
#include "packer/Steps.h"

#include "packer/art/Art.h"
#include "packer/levels/Levels.h"
#include "packer/particles/Particles.h"
#include "packer/sound/Sounds.h"
#include "packer/tables/Tables.h"
#include "packer/texts/Texts.h"
#include "packer/versions/Versions.h"
#include "packer/video/Videos.h"

namespace rollgrave::packer {

std::vector<Step> allSteps() {
    std::vector<Step> steps;
    steps.push_back({"sound", planSounds});
    steps.push_back({"texts", planTexts});
    steps.push_back({"art", planArt});
    steps.push_back({"particles", planParticles});
    steps.push_back({"video", planVideos});
    steps.push_back({"tables", planTables});
    steps.push_back({"levels", planLevels});
    steps.push_back({"versions", planVersions});
    return steps;
}

} // namespace rollgrave::packer
