#pragma once

#include "packer/core/Step.h"

namespace rollgrave::packer {

/// Makes "files_version.json" from "versions.txt": the version of each data file that the server can replace.
void planVersions(Plan& plan);

} // namespace rollgrave::packer
