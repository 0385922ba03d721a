#pragma once

#include "gameplay/objects/zombies/GameObjectLocker.h"

namespace rollgrave::gameplay {

/// A box that lets out as many balls as it had hit points.
class GameObjectLockerRectBallsBonus final : public GameObjectLocker {
public:
    explicit GameObjectLockerRectBallsBonus(int count)
        : GameObjectLocker(count, Special{CountLabel::LIGHT}), bonusBalls_(getCount()) {}

    int getBonusBalls() const { return bonusBalls_; }

private:
    toolkit::ClipPtr createContent() override { return standingArt("box"); }
    void playRemoveSound() const override;
    void die() override;

    int bonusBalls_;
};

/// The present: one hit sends it up to the HUD, where it waits for the prize wheel of the turn end.
class GameObjectPrizeIngame final : public GameObjectLocker {
public:
    GameObjectPrizeIngame() : GameObjectLocker(1, Special{}) {}

    bool canBeFrozen() const override { return false; }

private:
    toolkit::ClipPtr createContent() override { return standingArt("present"); }
    void die() override;
};

} // namespace rollgrave::gameplay
