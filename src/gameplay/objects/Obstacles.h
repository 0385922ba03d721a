#pragma once

#include "gameplay/objects/GameObjectBase.h"

namespace rollgrave::gameplay {

/// Something solid that rings when it is hit, never breaks from it, and never moves down.
class GameObjectObstacle : public GameObjectBase {
protected:
    explicit GameObjectObstacle(int size) : GameObjectBase({.width = size, .height = size, .movesDown = false}) {}

private:
    void playCollideSound() const override;
};

/// The metal block.
class GameObjectUnremovableRect final : public GameObjectObstacle {
public:
    GameObjectUnremovableRect() : GameObjectObstacle(1) {}

private:
    toolkit::ClipPtr createContent() override;
};

/// Blades that turn about the centre of their block all the time, between turns too.
class GameObjectTurnstile final : public GameObjectObstacle {
public:
    enum Direction { CLOCKWISE = 1, COUNTERCLOCKWISE = -1 };

    /// 2 or 4 blades, on a block of `size` by `size` cells.
    GameObjectTurnstile(Direction direction, int blades, int size)
        : GameObjectObstacle(size), direction_(direction), blades_(blades) {}

    Point originOffset() const override;
    /// Radians by which it turns on every second frame.
    double turnStep() const { return static_cast<int>(direction_) * DEGREE; }

private:
    void build() override;
    BodyCreatorHelper::Shapes createShapes() const override;
    toolkit::ClipPtr createContent() override;

    Direction direction_;
    int blades_;
    bool turnsNextFrame_ = true;
};

} // namespace rollgrave::gameplay
