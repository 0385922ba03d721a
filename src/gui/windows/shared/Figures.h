#pragma once

#include "toolkit/anim/ClipAnim.h"

namespace rollgrave::gui {

/// Adds an armature that takes no touches to `holder`. It plays the labels in turn and repeats the last. As armatures
/// move only on the stage, one that is added in `fill` starts with the window's show.
toolkit::ClipAnim& addFigure(Container& holder, std::string_view armature, double scale = 1,
                             std::vector<std::string> labels = {"open", "idle"});

/// "x12".
std::string timesText(int count);

} // namespace rollgrave::gui
