#include "packer/Steps.h"

#include "packer/versions/Versions.h"

namespace rollgrave::packer {

std::vector<Step> allSteps() {
    std::vector<Step> steps;
    steps.push_back({"versions", planVersions});
    return steps;
}

} // namespace rollgrave::packer
