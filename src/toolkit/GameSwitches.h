#pragma once

namespace rollgrave::toolkit {

/// Sets the toolkit's switches as the game wants them: shrinking distance-field texts, buttons that squash and click,
/// completions only at the end of a whole play, and no blend modes by bone name. Call it before anything is built.
void applyGameSwitches();

} // namespace rollgrave::toolkit
