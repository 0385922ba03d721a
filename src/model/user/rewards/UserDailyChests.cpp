/*
 * Keeps the time at which each of two daily chests becomes free, and builds their texts and art
 * from the chest id. The time left is worked out again on each call, so a chest can become free
 * without another update.
 */
#include "model/user/rewards/UserDailyChests.h"

#include "core/Game.h"
#include "core/settings/Settings.h"
#include "core/text/Localization.h"
#include "model/tables/StaticData.h"
#include "model/user/UserData.h"

#include <fmt/format.h>

namespace rollgrave::model {

void UserDailyChest::update(const Value& chest) {
    takeField(chest["tm"], freeTime_);
}

const DailyChest* UserDailyChest::getStaticData() const {
    return core::Game::getStaticData().getDailyChests().getChestById(id_);
}

int UserDailyChest::getTimeLeftForFree() const {
    return secondsUntil(freeTime_);
}

std::string UserDailyChest::getTitle() const {
    return core::tr(fmt::format("daily_chest_{}", id_));
}

std::string UserDailyChest::getDesc() const {
    return core::tr(fmt::format("daily_chest_desc_{}", id_));
}

ClipAnimPtr UserDailyChest::getChestAnim(double scale) const {
    return presenter().animate({Art::Kind::UncachedArmature, fmt::format("chest_mar_{}", id_), scale, "close"});
}

// The server's names map by position: "chest1" feeds the common chest and "chest2" the epic one.
void UserDailyChests::update(const Value& dailyChests) {
    common_.update(dailyChests["chest1"]);
    epic_.update(dailyChests["chest2"]);
}

// Both conditions must hold: the setting is on and the player has reached the minimum level, that
// level included.
bool UserDailyChests::isAvailable() const {
    return core::Settings::get().NEW_MARAPHONE &&
           core::Game::getStaticData().getDailyChests().getMinLevel() <= core::Game::getUser().getLevel();
}

} // namespace rollgrave::model
