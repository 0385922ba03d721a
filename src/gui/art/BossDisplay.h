#pragma once

#include "toolkit/clips/Clip.h"

namespace rollgrave::gui {

/// A boss idling in front of its fire. It is 350 across and stands on its bottom left corner.
toolkit::ClipPtr makeBossDisplay(std::string_view bossAnimName);

} // namespace rollgrave::gui
