#pragma once

#include "model/tables/economy/DailyChests.h"

#include <cstdint>

namespace rollgrave::model {

/// One daily chest and the time from which it is free.
class UserDailyChest {
public:
    explicit UserDailyChest(int id) : id_(id) {}

    void update(const Value& chest);

    /// Not null while UserDailyChests::isAvailable holds.
    const DailyChest* getStaticData() const;
    /// Seconds.
    int getTimeLeftForFree() const;
    bool isFreeEnabled() const { return getTimeLeftForFree() == 0; }
    std::string getTitle() const;
    std::string getDesc() const;
    ClipAnimPtr getChestAnim(double scale = 1) const;

private:
    int id_;
    std::int64_t freeTime_ = 0;
};

/// The player's two daily chests.
class UserDailyChests {
public:
    void update(const Value& dailyChests);

    const UserDailyChest& getChest1() const { return common_; }
    const UserDailyChest& getChest2() const { return epic_; }
    bool isAvailableFreeChest() const { return common_.isFreeEnabled() || epic_.isFreeEnabled(); }
    /// Whether the chests stand in for the marathon and the player has reached their level.
    bool isAvailable() const;

private:
    UserDailyChest common_{DailyChest::COMMON};
    UserDailyChest epic_{DailyChest::EPIC};
};

} // namespace rollgrave::model
