/*
 * Tracks progress in two ways: common levels by a single number, the next one to play, and boss
 * and bonus levels by a set of won ids. update feeds both, and the lookups for the bonus level and
 * the tank prize start from the level just before the current one.
 */
#include "model/user/progress/UserLevels.h"

#include "core/Game.h"
#include "model/protocol/AMF.h"
#include "model/protocol/Queries.h"
#include "model/tables/StaticData.h"
#include "model/tables/levels/LevelIds.h"

#include <limits>

namespace rollgrave::model {

void UserLevels::update(const Value& levels) {
    for (const int id : keysAsIds(levels)) {
        // Side levels must be sorted out first, or their ids would be taken for common progress.
        if (LevelIds::isBoss(id) || LevelIds::isBonus(id)) {
            // A won common level below the current one changes nothing: after 5 has moved the
            // player to 6, a later 3 is skipped.
            wonSideLevels_.insert(id);
        } else if (id >= currentId_) {
            currentId_ = getLevelAfter(id, core::Game::levels());
        }
    }
}

int UserLevels::getLevelAfter(int won, const core::LevelRecords& levels) {
    // The sum is made in 64 bits for the lookup, and the limit test keeps won + 1 from overflowing
    // int.
    return won < std::numeric_limits<int>::max() && levels.has(std::int64_t{won} + 1) ? won + 1 : won;
}

bool UserLevels::isLevelFinished(int id) const {
    return LevelIds::isBoss(id) || LevelIds::isBonus(id) ? wonSideLevels_.contains(id) : id < currentId_;
}

std::optional<UserLevel> UserLevels::getAvailabeBonusLevel() const {
    // With currentId_ at 8, this asks for the bonus level tied to level 7.
    const BonusLevel* bonus = core::Game::getStaticData().getBonusLevels().getByPastLevelId(currentId_ - 1);
    if (!bonus || isLevelFinished(bonus->getId())) {
        return std::nullopt;
    }
    return UserLevel(bonus->getId());
}

const TankPrize* UserLevels::getTankPrizeForLevel() const {
    return core::Game::getStaticData().getTankPrizes().getTankByLevelId(currentId_ - 1);
}

void UserLevels::gameEnd(const PlayReport& play, AnswerCallback callback) {
    Queries::gameEnd(play, AMF::readInto(std::move(callback)));
}

} // namespace rollgrave::model
