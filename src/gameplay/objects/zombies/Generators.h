#pragma once

#include "gameplay/objects/zombies/TntLockers.h"

namespace rollgrave::gameplay {

/// Its death sends rockets at three to five random zombies.
class GameObjectRocketGenerator final : public GameObjectLockerBombRect {
public:
    explicit GameObjectRocketGenerator(int count) : GameObjectLockerBombRect(count) {}

private:
    toolkit::ClipPtr createContent() override { return standingArt("sf_bombT_body"); }
    GameObjects getAffected() const override;
    void showBlast(const GameObjects& targets) override;
};

/// Its death freezes three to five random zombies.
class GameObjectFreezeGenerator final : public GameObjectLocker {
public:
    explicit GameObjectFreezeGenerator(int count) : GameObjectLocker(count, Special{}) {}

private:
    toolkit::ClipPtr createContent() override { return standingArt("sf_ice_body"); }
    void playRemoveSound() const override;
    void die() override;
};

} // namespace rollgrave::gameplay
