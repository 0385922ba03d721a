#pragma once

#include "engine/display/DisplayObject.h"

#include <string>
#include <vector>

namespace rollgrave::playtest {

/// Each text on show under `root` that does not fit the box that it is drawn in (so that it is cut short or its lines
/// spill out), that passes the edge of the stage, that shrinks until it no longer reads or that leaves a number alone
/// on a line: its path and text, for a report.
std::vector<std::string> spilledTexts(const DisplayObject& root);

} // namespace rollgrave::playtest
