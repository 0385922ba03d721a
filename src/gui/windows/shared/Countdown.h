#pragma once

#include "core/GameTimer.h"
#include "engine/runtime/Scope.h"

namespace rollgrave::gui {

/// Keeps a countdown up to date: runs `show` at once, and on every tick of the server clock until `owner` ends.
inline void everySecond(Scope& owner, const Callback& show) {
    owner.listen(core::GameTimer::getTimer(), [show] { show(); });
    show();
}

} // namespace rollgrave::gui
