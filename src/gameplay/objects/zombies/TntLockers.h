#pragma once

#include "gameplay/field/Axis.h"
#include "gameplay/objects/zombies/GameObjectLocker.h"

namespace rollgrave::gameplay {

/// A zombie whose death removes other objects outright, whatever their counts. A boss loses a tenth instead.
class GameObjectLockerBombRect : public GameObjectLocker {
public:
    static constexpr double BOSS_SHARE_AFTER_BLAST = 0.9;

protected:
    explicit GameObjectLockerBombRect(int count) : GameObjectLocker(count, Special{CountLabel::LIGHT}) {}

    virtual GameObjects getAffected() const = 0;
    /// Shows how the blast reaches its targets. Runs before the explosion, with everything still in place.
    virtual void showBlast(const GameObjects& /*targets*/) {}

private:
    void playRemoveSound() const override;
    void die() final;
};

/// Takes the zombies of the three by three cells around it.
class GameObjectLockerBomb9 final : public GameObjectLockerBombRect {
public:
    explicit GameObjectLockerBomb9(int count) : GameObjectLockerBombRect(count) {}

private:
    toolkit::ClipPtr createContent() override { return standingArt("tnt_box"); }
    GameObjects getAffected() const override;
};

/// Takes its row or its column.
class GameObjectLockerLineBomb final : public GameObjectLockerBombRect {
public:
    GameObjectLockerLineBomb(int count, Axis axis) : GameObjectLockerBombRect(count), axis_(axis) {}

    Axis getAxis() const { return axis_; }

private:
    toolkit::ClipPtr createContent() override;
    GameObjects getAffected() const override;
    void showBlast(const GameObjects& targets) override;

    Axis axis_;
};

} // namespace rollgrave::gameplay
