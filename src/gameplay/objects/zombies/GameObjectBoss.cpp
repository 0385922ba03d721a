#include "gameplay/objects/zombies/GameObjectBoss.h"

#include "gameplay/bosses/BossController.h"
#include "gameplay/field/GameContainer.h"
#include "toolkit/Lookups.h"

namespace rollgrave::gameplay {
namespace {

constexpr double BOSS_ART_SCALE = 0.66;

} // namespace

toolkit::ClipPtr GameObjectBoss::createContent() {
    const auto art = standingArt(boss_.getBossAnimName());
    if (art) {
        art->setScale(BOSS_ART_SCALE);
    }
    return art;
}

void GameObjectBoss::build() {
    GameObjectLocker::build();
    // Beside the art rather than in it, because the art goes back to a pool.
    if (const auto fire = toolkit::makeAnimNoCache("boss_fire", BOSS_ART_SCALE, "idle")) {
        addChildAt(fire, 0);
    }
}

void GameObjectBoss::spell() {
    if (canPlay("spell_1") && armature()->getLabel() != "spell_1") {
        armature()->playSequence({"spell_1", "idle"});
    }
}

void GameObjectBoss::die() {
    GameObjectLocker::die();
    field().getBossController()->onRemoveBoss();
}

} // namespace rollgrave::gameplay
