/*
 * Derives the player's level from the stored level results and keeps the advert allowances that
 * depend on it. The level is not stored but worked out from the keys at each call, so a result
 * written by `setLevel` counts at once.
 */
#include "server/rules/ProgressRules.h"

#include "model/tables/levels/LevelIds.h"
#include "model/user/ads/UserAdType.h"
#include "model/user/progress/UserLevels.h"
#include "server/rules/Design.h"
#include "server/rules/ItemRules.h"

#include <limits>

namespace rollgrave::server {

bool isCommonLevel(int level) {
    return !model::LevelIds::isBoss(level) && !model::LevelIds::isBonus(level);
}

int getUserLevel(const Transaction& action) {
    int highest = 0;
    for (const auto& [key, result] : action.user()[DataName::LEVELS]) {
        // The key alone counts, whatever its result. Boss and bonus ids are left out so that they
        // cannot pass for the highest level.
        if (const int level = model::parseId(key); isCommonLevel(level)) {
            highest = std::max(highest, level);
        }
    }
    return model::UserLevels::getLevelAfter(highest, core::Game::levels());
}

void setLevel(Transaction& action, int level, int result) {
    action.state().getLevels().set(level, result);
    action.answer().getLevels().set(level, result);
}

void checkAdverts(Transaction& action, int levelWin) {
    Value& adverts = action.state().getAdverts();
    // Read before "tm" is moved on, since the loop below still needs the answer.
    const bool refills = adverts["tm"].toInt64() < action.now();
    if (refills) {
        adverts.set("tm", action.now() + Transaction::SECONDS_PER_DAY);
    }
    const int level = getUserLevel(action);
    for (const model::Advert& kind : design().getAdverts().getAll()) {
        // Opens a kind between refills too: one that starts at level 11 fills up when 10 is won.
        // The check for 0 keeps a call without a win from matching a kind that starts at level 1.
        if (levelWin > 0 && kind.getStartLevel() - 1 == levelWin) {
            adverts.set(kind.getId(), kind.getCount());
        } else if (refills) {
            adverts.set(kind.getId(), kind.getStartLevel() > level ? 0 : kind.getCount());
        }
    }
    // Comes after the loop, which would otherwise fill these kinds again.
    if (getItemCount(action, design().getItems().getNoAdItem()) > 0) {
        for (const model::UserAdType* kind : model::UserAdType::ALL) {
            if (!kind->isReward()) {
                adverts.set(kind->getId(), 0);
            }
        }
    }
    action.report(DataName::ADVERTS);
}

} // namespace rollgrave::server
