#pragma once

#include "toolkit/clips/Clip.h"

namespace rollgrave::gui {

/// Plays "idle_exc" on a "btn_ball" armature while there is something to get, else "idle", without restarting either.
void setExcited(toolkit::ClipAnim& anim, bool excited);

/// The icon of the balls buttons: the active ball, which jumps for joy while the player can open a new one.
class BallsAnim final : public toolkit::Clip {
private:
    void init() override;
    void showActiveBall() const;
    void showMood() const;

    toolkit::ClipAnimPtr anim_;
};

} // namespace rollgrave::gui
