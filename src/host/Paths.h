#pragma once

#include <string>

/// Where things are on this computer.
namespace rollgrave::host {

/// The folder of the running program, beside which "swf/" lies.
std::string executableFolder();

/// "rollgrave" in the XDG data folder; empty when the environment names no home.
std::string defaultStorageFolder();

} // namespace rollgrave::host
