#pragma once

#include "engine/display/Container.h"

namespace rollgrave::inline engine {

/// The plain container, and the base of the game's own.
class Sprite : public Container {};

} // namespace rollgrave::inline engine
