#pragma once

#include "gameplay/objects/GameObjectBase.h"

namespace rollgrave::gameplay {

/// A round object that balls fly through. It is hit once per pass.
class GameObjectPickup : public GameObjectBase {
public:
    static constexpr double BONUS_RADIUS = 30;

    void onMoveFinish() override;

protected:
    explicit GameObjectPickup(double radius = BONUS_RADIUS, bool movesDown = true)
        : GameObjectBase({.solid = false, .movesDown = movesDown}), radius_(radius) {}

    /// A used pickup works on for the rest of the turn, and goes at its end.
    void markUsed() { used_ = true; }
    bool isUsed() const { return used_; }

private:
    BodyCreatorHelper::Shapes createShapes() const final { return BodyCreatorHelper::getCircle(radius_); }

    double radius_;
    bool used_ = false;
};

} // namespace rollgrave::gameplay
