/*
 * Keeps a zombie's hit points in step with its label, and runs a freeze from the overlay's opening
 * to its bursting. A hit goes through onCollideBall, which takes a point through setCount and has
 * the field remove the zombie at 0. A freeze sets a counter that onMoveFinish runs down; the thaw
 * and the death animation both end the freeze through unfreeze.
 */
#include "gameplay/objects/zombies/GameObjectLocker.h"

#include "core/GameTimer.h"
#include "gameplay/field/GameContainer.h"
#include "gameplay/field/Sounds.h"
#include "toolkit/Lookups.h"

namespace rollgrave::gameplay {
namespace {

constexpr double FIDGET_CHANCE_PER_SECOND = 0.07;
constexpr int TURN_ENDS_TO_THAW = 2;

} // namespace

int toHitPoints(double amount) {
    // Clamps while the value is still a double, because casting one beyond the range of int is
    // undefined. 7.9 gives 7, and -3 gives 0.
    return static_cast<int>(std::clamp<double>(amount, 0, std::numeric_limits<int>::max()));
}

GameObjectLocker::GameObjectLocker(int count, Traits traits, Color textColor)
    : GameObjectBase(traits), count_(std::max(0, count)), textColor_(textColor) {}

GameObjectLocker::GameObjectLocker(int count, Special special, Traits traits)
    : GameObjectLocker(count, traits, special.textColor) {
    special_ = true;
}

void GameObjectLocker::build() {
    GameObjectBase::build();
    label_ = create<CountLabel>(Point{-35, -22}, 40, textColor_);
    label_->attachTo(labelHolder());
    label_->magnify(countMagnification());
    // Repeats the current count to write it into the label, which did not exist until now.
    setCount(count_);
    scope().listen(core::GameTimer::getTimer(), [this] { fidget(); });
}

void GameObjectLocker::setCount(int count) {
    count_ = std::max(0, count);
    if (label_) {
        label_->setText(std::to_string(count_));
    }
}

void GameObjectLocker::fidget() {
    if (runtime().cosmeticRandom().next() < FIDGET_CHANCE_PER_SECOND && canPlay("idle_move") &&
        armature()->getLabel() == "idle") {
        armature()->playSequence({"idle_move", "idle"});
    }
}

void GameObjectLocker::onCollideBall(const Strike& strike) {
    if (isProtected()) {
        sounds().playMetalHit();
        return;
    }
    GameObjectBase::onCollideBall(strike);
    setCount(count_ - 1);
    field().getStats().onAttackLocker();
    if (count_ == 0) {
        field().removeObject(*this);
    }
}

void GameObjectLocker::playCollideSound() const {
    sounds().playZombieHit();
}

void GameObjectLocker::freeze(std::string_view prefix) {
    if (isFrozen()) {
        return;
    }
    // The first turn end brings the counter from 2 to 1, so the zombie is still frozen after it;
    // the second brings it to 0 and thaws it.
    frozenTurnEnds_ = TURN_ENDS_TO_THAW;
    freezeContent_ = toolkit::makeAnimNoCache(std::string(prefix) + freezeShape(), 1, "idle");
    if (freezeContent_) {
        freezeContent_->setScaleX(getWidth());
        freezeContent_->setScaleY(getHeight());
        // Centres the overlay on a larger zombie: a width of 2 shifts it by half a tile, a width
        // of 1 not at all.
        freezeContent_->setPosition((getWidth() - 1) * HALF_TILE, (getHeight() - 1) * HALF_TILE);
        freezeContent_->playSequence({"open", "idle"});
        addChild(freezeContent_);
    }
}

void GameObjectLocker::unfreeze() {
    frozenTurnEnds_ = 0;
    // Empties the member at once, so that a death after the thaw, or without a freeze, finds
    // nothing to burst.
    if (const auto overlay = std::exchange(freezeContent_, nullptr)) {
        overlay->gotoAndPlay("death", 1);
        // Captures a raw pointer, because a shared one inside the overlay's own callback would
        // keep the overlay alive.
        overlay->setOnComplete([shards = overlay.get()] { shards->removeFromParent(true); });
    }
}

void GameObjectLocker::onMoveFinish() {
    if (isFrozen() && --frozenTurnEnds_ == 0) {
        unfreeze();
    }
}

int GameObjectLocker::getScore() const {
    const GameStats& stats = field().getStats();
    return stats.isBonusLevel() ? 0 : GameStats::BASE_SCORE * stats.getScoreFactor();
}

void GameObjectLocker::die() {
    // A bursting zombie shows no count rather than its 0.
    if (label_) {
        label_->setText("");
    }
    field().getStats().onLockerRemove();
    GameObjectBase::die();
}

void GameObjectLocker::playDeath() {
    unfreeze();
    GameObjectBase::playDeath();
}

} // namespace rollgrave::gameplay
