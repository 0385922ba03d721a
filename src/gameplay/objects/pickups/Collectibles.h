#pragma once

#include "gameplay/objects/pickups/GameObjectPickup.h"

namespace rollgrave::gameplay {

/// A pickup that counts as collected however it is removed, and bursts into chips.
class GameObjectCollectible : public GameObjectPickup {
public:
    void onCollideBall(const Strike& strike) override;

protected:
    GameObjectCollectible(std::string art, bool movesDown)
        : GameObjectPickup(RADIUS, movesDown), art_(std::move(art)) {}

    virtual void onCollected() = 0;

private:
    static constexpr double RADIUS = 50;

    toolkit::ClipPtr createContent() override { return standingArt(art_); }
    void die() override;

    std::string art_;
};

class GameObjectTicketIngame final : public GameObjectCollectible {
public:
    GameObjectTicketIngame() : GameObjectCollectible("ticket", false) {}

private:
    void onCollected() override;
};

class GameObjectKeyIngame final : public GameObjectCollectible {
public:
    GameObjectKeyIngame() : GameObjectCollectible("key", true) {}

private:
    void onCollected() override;
};

/// Gives extra balls for the rest of the level, but only when it is hit: blown up or mown down, it gives none.
class GameObjectBallBonus final : public GameObjectPickup {
public:
    explicit GameObjectBallBonus(int count) : count_(std::max(1, count)) {}

    int getCount() const { return count_; }
    void onCollideBall(const Strike& strike) override;

private:
    toolkit::ClipPtr createContent() override;
    int getSaveData() const override { return count_; }
    void playRemoveSound() const override;

    int count_;
};

} // namespace rollgrave::gameplay
