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
    /// Whether balls get past it, through its block, when it stands in a wall of metal: played out by flying balls at
    /// its turning blades for a whole turn of them, the same for every turnstile of its blades and size.
    bool letsBallsThrough() const;

private:
    void build() override;
    BodyCreatorHelper::Shapes createShapes() const override;
    toolkit::ClipPtr createContent() override;

    Direction direction_;
    int blades_;
    bool turnsNextFrame_ = true;
};

} // namespace rollgrave::gameplay
