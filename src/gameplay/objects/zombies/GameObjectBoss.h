#pragma once

#include "gameplay/objects/zombies/GameObjectLocker.h"
#include "model/tables/levels/Bosses.h"

namespace rollgrave::gameplay {

/// A boss on the field: a zombie of two by two cells that stands outside the grid.
/// Its position is its bottom-left corner, and its anchor is its bottom-left cell. Its art is wider than its two
/// columns; in a column by a wall the art moves inwards, so that the field's edge does not cut it.
class GameObjectBoss final : public GameObjectLocker {
public:
    static constexpr int SIZE = 2; ///< cells

    explicit GameObjectBoss(const model::Boss& boss)
        : GameObjectLocker(boss.getLifes(), Special{}, {.width = SIZE, .height = SIZE}), boss_(boss) {}

    const model::Boss& getBossData() const { return boss_; }
    bool canBeFrozen() const override { return false; }
    bool coversColumn(int column) const { return column >= anchor().x && column < anchor().x + SIZE; }
    bool coversRow(int row) const { return row > anchor().y - SIZE && row <= anchor().y; }
    Point middle() const override { return position() + Point{HALF_TILE, -HALF_TILE} * SIZE; }

    /// The animation with which it acts.
    void spell();

    void setX(double x) override;

private:
    void build() override;
    BodyCreatorHelper::Shapes createShapes() const override { return BodyCreatorHelper::getBoss(SIZE); }
    toolkit::ClipPtr createContent() override;
    void die() override;
    void keepArtOnField();

    const model::Boss& boss_;
    DisplayObject* fire_ = nullptr; ///< a child, behind the art
    /// Of the art, in the boss's coordinates while it is not moved inwards.
    double artLeft_ = 0;
    double artRight_ = 0;
    double artX_ = 0; ///< where the art and the fire stand away from the walls
    double fireX_ = 0;
};

} // namespace rollgrave::gameplay
