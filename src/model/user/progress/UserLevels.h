#pragma once

#include "model/Callbacks.h"
#include "model/protocol/PlayReport.h"
#include "model/user/progress/UserLevel.h"

#include <optional>
#include <set>

namespace rollgrave::model {

class TankPrize;

/// Which levels the player has won, and which common level comes next.
class UserLevels {
public:
    /// Boss and bonus level ids lie strictly between their start and their start plus the span.
    static constexpr int BOSS_LEVELS = 10000;
    static constexpr int BONUS_LEVELS = 20000;
    static constexpr int LEVELS_SPAN = 1000;
    /// Level group g finds its variant of level n under (g - 1) * GROUPS_LEVELS + n.
    static constexpr int GROUPS_LEVELS = 100000;

    static constexpr bool isBossLevel(int id) { return id > BOSS_LEVELS && id < BOSS_LEVELS + LEVELS_SPAN; }
    static constexpr bool isBonusLevel(int id) { return id > BONUS_LEVELS && id < BONUS_LEVELS + LEVELS_SPAN; }

    /// Takes the ids of won levels. Progress only moves forward, and stops at the last level of the table.
    void update(const Value& levels);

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
