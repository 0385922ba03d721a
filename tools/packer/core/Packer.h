#pragma once

#include "packer/core/Step.h"

namespace rollgrave::packer {

struct PackOptions {
    std::string contentFolder;
    std::string outputFolder; ///< What is remembered between runs lies beside it, in its name plus ".cache".
    std::string codeFolder;   ///< The packer's own sources; empty to ignore changes to them.
};

struct PackReport {
    std::vector<std::string> jobsRun; ///< As "step/job".
    std::vector<std::string> errors;  ///< One for each fault, as "file:line: what is wrong" where it has a place.
};

/// Brings the output folder up to date with the content, and removes what earlier runs made and this one does not.
/// A failing job does not stop the others, and runs again next time.
PackReport pack(const std::vector<Step>& steps, const PackOptions& options);

} // namespace rollgrave::packer
