#pragma once

#include "gameplay/objects/zombies/TntLockers.h"

namespace rollgrave::gameplay {

/// Turns a quarter at every turn end; its death clears the line ahead of it.
class GameObjectRotatableRocket final : public GameObjectLockerBombRect {
public:
    /// It starts out in a random direction.
    explicit GameObjectRotatableRocket(int count);

    /// The step to the next cell ahead.
    Cell heading() const;
    void onMoveFinish() override;

private:
    toolkit::ClipPtr createContent() override;
    GameObjects getAffected() const override;
    void showBlast(const GameObjects& targets) override;
    double headingAngle() const { return quarterTurns_ * 90 * DEGREE; }

    int quarterTurns_; ///< clockwise from pointing right, 0 to 3
    toolkit::ClipAnimPtr rocket_;
};

} // namespace rollgrave::gameplay
