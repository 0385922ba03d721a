#pragma once

#include "gameplay/objects/pickups/GameObjectPickup.h"

namespace rollgrave::gameplay {

/// The arrow: turns every ball that passes by up to 45 degrees.
class GameObjectUpper final : public GameObjectPickup {
public:
    static constexpr double MAX_TURN = 45 * DEGREE;

    void onCollideBall(const Strike& strike) override;

private:
    toolkit::ClipPtr createContent() override { return standingArt("ball_direction"); }
};

/// An entry sends every ball to the field's exit, and takes the exit with it at the end of that turn.
/// Without an exit, balls simply fly through.
class GameObjectPortal final : public GameObjectPickup {
public:
    enum Type { IN = 1, OUT = 2 };

    explicit GameObjectPortal(Type type) : GameObjectPickup(RADIUS, false), portalType_(type) {}

    Type getPortalType() const { return portalType_; }
    void onCollideBall(const Strike& strike) override;
    void onMoveFinish() override;

private:
    static constexpr double RADIUS = 24;

    toolkit::ClipPtr createContent() override;

    Type portalType_;
};

} // namespace rollgrave::gameplay
