#pragma once

#include "engine/base/Value.h"

#include <string>

namespace rollgrave::app {

/// Why Play could not play the level record under that id of the level table, judged on what Play will have of it: the
/// record as the table gives it back once kept, the objects that the field builds of it, and the kind of level that its
/// id makes it. Empty when it can be played to an end.
std::string problemInPlayedLevel(int id, const Value& record);

} // namespace rollgrave::app
