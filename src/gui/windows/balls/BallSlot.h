#pragma once

#include "toolkit/anim/ClipAnim.h"

namespace rollgrave::model {
class Item;
} // namespace rollgrave::model

namespace rollgrave::gui {

/// One place on a page of the balls shop, and the ball that it shows. It lives no longer than its clips: the tile, and
/// what lies on it, which takes the taps.
class BallSlot {
public:
    BallSlot(toolkit::Clip& clip, toolkit::Clip& tile);

    /// Null for an empty slot.
    const model::Item* ball() const { return ball_; }
    /// Shows the ball, or its wrapping while the player lacks it. A tap makes it the active ball. Null hides the slot.
    void show(const model::Item* ball, bool titledByEffect);
    void markActive(bool active);

    // The steps of the roulette.
    void flash();
    void unwrap();
    void showTitle();

private:
    toolkit::Clip* clip_;
    toolkit::Clip* tile_;
    toolkit::ClipAnim* figure_;
    const model::Item* ball_ = nullptr;
};

} // namespace rollgrave::gui
