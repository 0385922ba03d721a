#pragma once

#include "engine/base/Value.h"

#include <string>

namespace rollgrave::app {

/// Why Play could not play a level record of the level table, judged on what Play will have of it: the record as the
/// table gives it back once kept, and the objects that the field builds of it. Empty when it can be played to an end.
std::string problemInPlayedLevel(const Value& record);

} // namespace rollgrave::app
