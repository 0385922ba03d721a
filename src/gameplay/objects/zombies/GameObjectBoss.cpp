#include "gameplay/objects/zombies/GameObjectBoss.h"

#include "engine/animation/tween/Tween.h"
#include "gameplay/bosses/BossArt.h"
#include "gameplay/bosses/BossController.h"
#include "gameplay/field/GameContainer.h"
#include "toolkit/Lookups.h"

#include <algorithm>

namespace rollgrave::gameplay {
namespace {

constexpr double BOSS_ART_SCALE = 0.66;
/// The fire goes out as the boss bursts, a little before the end of its label "death".
constexpr double FIRE_FADE_SECONDS = 0.4;

} // namespace

toolkit::ClipPtr GameObjectBoss::createContent() {
    const auto art = standingArt(BossArt(boss_).figure());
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
    // The art sways a little as it idles.
    constexpr double SWAY = 8;
    const Rect art = getContent()->getBounds(this);
    artLeft_ = art.x - SWAY;
    artRight_ = art.right() + SWAY;
    artX_ = getContent()->x();
    fireX_ = fire_ ? fire_->x() : 0;
    keepArtOnField();
}

void GameObjectBoss::setX(double x) {
    GameObjectLocker::setX(x);
    keepArtOnField();
}

void GameObjectBoss::keepArtOnField() {
    const toolkit::ClipPtr& art = getContent();
    if (!art || artRight_ <= artLeft_) {
        return;
    }
    const double inwards = std::clamp(0.0, -x() - artLeft_, FIELD_WIDTH - x() - artRight_);
    art->setX(artX_ + inwards);
    if (fire_) {
        fire_->setX(fireX_ + inwards);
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
