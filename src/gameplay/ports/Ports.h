#pragma once

#include "gameplay/ports/LevelHud.h"
#include "gameplay/ports/LevelNavigation.h"
#include "gameplay/ports/LevelWindows.h"

/// The implementations of the field's ports. Each throws `std::logic_error` when none was provided.
namespace rollgrave::gameplay {

LevelHud& hud();
LevelNavigation& navigation();
LevelWindows& windows();

} // namespace rollgrave::gameplay
