#pragma once

#include "gameplay/field/FlamePair.h"
#include "gameplay/objects/pickups/GameObjectPickup.h"

namespace rollgrave::gameplay {

/// Hits every object of its row or column once, whenever a ball or another bomb's line passes through it.
class GameObjectBomb final : public GameObjectPickup {
public:
    explicit GameObjectBomb(Axis axis) : axis_(axis), flames_("fire", axis) {}

    Axis getAxis() const { return axis_; }
    void onCollideBall(const Strike& strike) override;

private:
    toolkit::ClipPtr createContent() override;
    void playCollideSound() const override;

    Axis axis_;
    FlamePair flames_;
};

} // namespace rollgrave::gameplay
