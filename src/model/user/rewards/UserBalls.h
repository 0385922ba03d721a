#pragma once

#include "model/Callbacks.h"
#include "model/tables/items/BallGroups.h"

namespace rollgrave::model {

/// The player's ball skins and the one in use.
class UserBalls {
public:
    UserBalls();

    /// Dispatches "change_active_ball" when the active ball changes.
    void update(const Value& balls);

    const Item* getActiveBall() const { return activeBall_; }
    bool isBallOpened(const Item* ball) const;
    bool isSomeBallToUnlock(const BallGroup* group) const;
    /// Whether the player can pay for a ball that they lack. Opens no window.
    bool canOpenNew() const;

    /// Does nothing for a ball that the player lacks.
    void selectBall(const Item* ball, Callback callback = {});
    /// Does nothing when the player cannot pay. The callback receives the item id of the ball won; 0 after a refusal.
    void unlockBall(const BallGroup* group, std::function<void(int ballId)> callback);

private:
    const Item* activeBall_;
};

} // namespace rollgrave::model
