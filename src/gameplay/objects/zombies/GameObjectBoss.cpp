#include "gameplay/objects/zombies/GameObjectBoss.h"

#include "engine/animation/tween/Tween.h"
#include "gameplay/bosses/BossController.h"
#include "gameplay/field/GameContainer.h"
#include "toolkit/Lookups.h"

namespace rollgrave::gameplay {
namespace {

constexpr double BOSS_ART_SCALE = 0.66;
/// The fire goes out as the boss bursts, a little before the end of its label "death".
constexpr double FIRE_FADE_SECONDS = 0.4;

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
        fire_ = addChildAt(fire, 0).get();
    }
}

void GameObjectBoss::spell() {
    if (canPlay("spell_1") && armature()->getLabel() != "spell_1") {
        armature()->playSequence({"spell_1", "idle"});
    }
}

void GameObjectBoss::die() {
    if (fire_) {
        tween(fire_, FIRE_FADE_SECONDS).alpha(0);
    }
    GameObjectLocker::die();
    field().getBossController()->onRemoveBoss();
}

} // namespace rollgrave::gameplay
