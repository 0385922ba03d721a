#pragma once

#include "toolkit/clips/Clip.h"

namespace rollgrave::gui {

/// The layer between the screen and the HUD, kept for a side panel. The phone's layout has none.
class LeftContainer final : public toolkit::Clip {};

} // namespace rollgrave::gui
