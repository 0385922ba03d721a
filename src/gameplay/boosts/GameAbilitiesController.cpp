/*
 * Counts lost plays in PlayHistory and, once there are enough of them, offers the ability roulette
 * when a level starts. The ability drawn goes into the field's stats, then acts either as a boost
 * through BoostsController or by putting objects on the field. The count outlives a single level,
 * and a win sets it back to zero.
 */
#include "gameplay/boosts/GameAbilitiesController.h"

#include "core/settings/Settings.h"
#include "gameplay/boosts/AdvertRewards.h"
#include "gameplay/boosts/BoostsController.h"
#include "gameplay/field/CombinationFinderHelper.h"
#include "gameplay/field/GameContainer.h"
#include "gameplay/field/RandomDraws.h"
#include "gameplay/level/PlayHistory.h"
#include "gameplay/ports/Ports.h"
#include "gameplay/turn/LevelFlow.h"
#include "model/tables/StaticData.h"

namespace rollgrave::gameplay::GameAbilitiesController {
namespace {

void addObjects(GameContainer& field, const model::Ability& ability, GameObjectType type) {
    for (const Cell cell : drawRandom(field.getGrid().emptyUpperCells(), ability.getCount())) {
        field.addObject(field.getFactory().getObject(type, ability.getGameObjectCount()), cell, false);
    }
}

void changeZombies(GameContainer& field, const model::Ability& ability, GameObjectType type) {
    for (const LockerPtr& zombie :
         CombinationFinderHelper::getRandomLockers(field, ability.getCount(), &GameObjectLocker::avaliableToChange)) {
        // The count and the cell are read from the zombie after its removal, so removal must leave
        // both intact: one with count 12 gives way to an object of the new type with count 12.
        zombie->setSwallowed();
        field.removeObject(*zombie, false);
        field.addObject(field.getFactory().getObject(type, zombie->getCount()), zombie->anchor());
    }
    // Replacing zombies can leave none to beat, so the win is checked here.
    field.getFlow().checkWin();
}

} // namespace

void onLose() {
    ++runState<PlayHistory>().loseCount;
}

void onWin() {
    runState<PlayHistory>().loseCount = 0;
}

bool isAvailableRoulette(const GameContainer& field) {
    const GameStats& stats = field.getStats();
    return runState<PlayHistory>().loseCount >= core::Settings::get().ABILITY_SHOW_ON_LOSE && !stats.isBonusLevel() &&
           canClaimReward(model::UserAdType::START_LEVEL_ABILITY) &&
           core::Game::getStaticData().getAbilities().isEnabledOnLevel(stats.getLevel().getId());
}

void onGameStart(GameContainer& field) {
    if (isAvailableRoulette(field)) {
        windows().showAbilityRoulette(field, field.scope().guard([&field](const model::Ability* ability) {
            if (ability) {
                applyAbility(field, *ability);
            }
        }));
    }
}

void applyAbility(GameContainer& field, const model::Ability& ability) {
    field.getStats().setAbility(&ability);
    if (ability.getBoost()) {
        // The true marks the use as an ability's, which keeps it out of the boost statistics.
        field.getBoostsController().onBoostUsed(ability.getBoost(), true);
    } else if (const auto type = ability.getGameObject()) {
        (ability.getType() == model::Ability::ADD ? addObjects : changeZombies)(field, ability, *type);
        // addObjects puts its objects in unshown, so they are brought into view here.
        field.showNewObjects();
    }
}

} // namespace rollgrave::gameplay::GameAbilitiesController
