/*
 * Swaps the warning line in and out as the state flips. The old clip is released first and removes
 * itself after its fade, so a new line can appear while the last one is still fading.
 */
#include "gameplay/field/DangerLine.h"

#include "engine/animation/tween/Tween.h"
#include "gameplay/field/Sounds.h"
#include "gameplay/level/FieldGeometry.h"
#include "toolkit/Lookups.h"

namespace rollgrave::gameplay {

void DangerLine::setWarning(bool warning) {
    constexpr double FADE_SECONDS = 1;
    if (std::exchange(warning_, warning) == warning) {
        return;
    }
    if (const auto old = std::exchange(line_, nullptr)) {
        tween(old, FADE_SECONDS).alpha(0).onComplete([node = old.get()] { node->removeFromParent(true); });
    }
    if (!warning) {
        return;
    }
    sounds().playZombiePunchline();
    line_ = toolkit::makeAnim("line", {}, "line");
    // Without the clip the sound has still played and the state has changed.
    if (line_) {
        addChild(line_)->setPosition(FIELD_CENTRE.x, FIELD_HEIGHT - HALF_TILE);
        line_->setTouchable(false);
        line_->setAlpha(0);
        tween(line_, FADE_SECONDS).alpha(1);
    }
}

} // namespace rollgrave::gameplay
