#pragma once

#include "model/Callbacks.h"
#include "model/protocol/PlayReport.h"
#include "model/user/progress/UserLevel.h"

#include <optional>
#include <set>

namespace rollgrave::core {
class LevelRecords;
}

namespace rollgrave::model {

class TankPrize;

/// Which levels the player has won, and which common level comes next.
class UserLevels {
public:
    /// Takes the ids of won levels. Progress only moves forward, and stops at the last level of the table.
    void update(const Value& levels);

    /// The common level that winning `won` leads to: the next one, or `won` itself where the level table ends.
    static int getLevelAfter(int won, const core::LevelRecords& levels);

    int getCurrentLevelId() const { return currentId_; }
    UserLevel getCurrentCommonLevel() const { return UserLevel(currentId_); }
    bool isLevelFinished(int id) const;
    /// The bonus level that the last common level opened, until it is won.
    std::optional<UserLevel> getAvailabeBonusLevel() const;
    /// The prize that the last common level opened, or null.
    const TankPrize* getTankPrizeForLevel() const;

    /// Reports the end of a play; the callback receives the answer after it was read and applied.
    void gameEnd(const PlayReport& play, AnswerCallback callback);

private:
    int currentId_ = 1;
    std::set<int> wonSideLevels_;
};

} // namespace rollgrave::model
