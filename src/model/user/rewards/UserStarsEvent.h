#pragma once

#include "model/tables/items/ItemCount.h"

#include <optional>

namespace rollgrave::model {

/// One step of the player's stars event.
class StarEventStep {
public:
    StarEventStep(int id, int needStars, ItemCount reward) : id_(id), needStars_(needStars), reward_(reward) {}

    /// Steps count from 1.
    int getId() const { return id_; }
    int getNeedStars() const { return needStars_; }
    const ItemCount& getReward() const { return reward_; }

private:
    int id_;
    int needStars_;
    ItemCount reward_;
};

/// The running stars event: stars won in levels pay rewards at set steps.
class UserStarsEvent {
public:
    void update(const Value& starsEvent);

    const std::vector<StarEventStep>& getSteps() const { return steps_; }
    int getStarsGot() const { return starsGot_; }
    int getStarsMax() const { return steps_.empty() ? 0 : steps_.back().getNeedStars(); }
    /// The reward just won; it stays until the window that shows it resets it.
    const std::optional<ItemCount>& getCurrentReward() const { return currentReward_; }
    void resetCurrentReward() { currentReward_.reset(); }

private:
    std::vector<StarEventStep> steps_;
    int starsGot_ = 0;
    std::optional<ItemCount> currentReward_;
};

} // namespace rollgrave::model
