#pragma once

#include "toolkit/anim/ClipAnim.h"

namespace rollgrave::gui {

/// An island's rock and glow are hollow where its lawn lies on them, so that what the lawn hides costs nothing to
/// draw. Shown faded, as a level's ribbon shows it while it comes and goes, the lawn would let the hollows through:
/// from now on the island draws them whole whenever it shows faded, and hollow again once it shows opaque.
void keepHollowOnlyWhileOpaque(toolkit::ClipAnim& island);

} // namespace rollgrave::gui
