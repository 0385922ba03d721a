/*
 * Creates the controller for the level's boss type and drives each move: travel, then the type's
 * act, then the field's refresh of what is visible. The steps are chained as promises whose
 * callbacks are guarded by one scope, so clearing that scope breaks off a move. The boss can die
 * in mid-step, so boss_ is tested again after the walk, and waiting goes by the clock rather than
 * by the boss's own tween.
 */
#include "gameplay/bosses/BossController.h"

#include "core/log/Log.h"
#include "engine/animation/tween/Timeline.h"
#include "gameplay/bosses/BossTypes.h"
#include "gameplay/field/GameContainer.h"
#include "gameplay/field/ObjectsContainer.h"
#include "gameplay/field/RandomDraws.h"
#include "gameplay/turn/GameSaveController.h"
#include "toolkit/tree/SpriteUtils.h"

namespace rollgrave::gameplay {
namespace {

constexpr Point ENTRANCE_START{FIELD_CENTRE.x - TILE, 0};
constexpr Point ENTRANCE_END{FIELD_CENTRE.x, TILE};
constexpr double WALK_SECONDS = 1;

} // namespace

std::unique_ptr<BossController> BossController::of(GameContainer& field) {
    const model::Boss* row = field.getStats().getBoss();
    switch (row ? row->getType() : 0) {
    case model::Boss::TYPE_ONE: return std::make_unique<BossControllerTypeOne>(field, *row);
    case model::Boss::TYPE_TWO: return std::make_unique<BossControllerTypeTwo>(field, *row);
    case model::Boss::TYPE_THREE: return std::make_unique<BossControllerTypeThree>(field, *row);
    default: return nullptr;
    }
}

void BossController::placeBoss(Point position, int lifes) {
    boss_ = create<GameObjectBoss>(row_);
    boss_->setContainer(field_);
    boss_->setCount(lifes);
    boss_->setPosition(position);
    takeCellFromPosition();
    field_.getObjects().addChild(boss_);
    field_.getObjects().keepBehind(boss_);
}

void BossController::takeCellFromPosition() {
    // The position marks the bottom edge of the boss: at a y of 3 tiles with deltaY 5, its lowest
    // row is 3 - 1 + 5 = 7. A boss that stays on the top edge keeps row 0.
    const int bottomRow = static_cast<int>(boss_->y() / TILE) - 1 + field_.getGrid().deltaY();
    boss_->setAnchor({static_cast<int>(boss_->x() / TILE), entersGrid() ? bottomRow : 0});
}

Promise BossController::enter() {
    field_.setTouchable(false);
    boss_->setAlpha(0);
    boss_->move();
    tween(scope_, boss_, WALK_SECONDS).position(ENTRANCE_END).alpha(1).onComplete([this] {
        if (boss_) {
            boss_->stay();
            takeCellFromPosition();
        }
    });
    return after(WALK_SECONDS);
}

Promise BossController::after(double seconds) {
    return timeline(scope_).wait(seconds).finished();
}

void BossController::onGameStart() {
    placeBoss(ENTRANCE_START, row_.getLifes());
    enter().then(scope_.guard([this] {
        move().then(scope_.guard([this] {
            // Saved only after the first move, so the snapshot holds its outcome; touches come
            // back last.
            field_.getSaveController().save();
            field_.setTouchable(true);
        }));
    }));
}

void BossController::resume(const LevelSnapshot::Boss& saved) {
    placeBoss(saved.position, saved.lifes);
    // A boss saved during its entrance is still above the field, out of the balls' reach.
    if (row_.getType() != model::Boss::TYPE_ONE || saved.position.y < ENTRANCE_END.y) {
        enter().then(scope_.guard([this] { field_.setTouchable(true); }));
    }
}

void BossController::revert(const std::optional<LevelSnapshot::Boss>& saved) {
    // The pending steps go first, or they would act on the boss that is put in below.
    scope_.clear();
    toolkit::SpriteUtils::removeFromParent(std::exchange(boss_, nullptr));
    if (saved) {
        placeBoss(saved->position, saved->lifes);
    }
}

Promise BossController::move() {
    core::log("moveAllDown");
    if (!boss_) {
        return Promise::resolved();
    }
    const Deferred moved;
    boss_->move();
    travel().then(scope_.guard([this, moved] {
        if (!boss_) {
            // The boss died on the way; whoever waits for the move must still be released.
            moved.resolve();
            return;
        }
        boss_->stay();
        boss_->spell();
        act().then(scope_.guard([this, moved] { moved.follow(field_.updateVisible(true)); }));
    }));
    return moved.promise();
}

Promise BossController::travel() {
    // Both bounds are included, and the upper one keeps the boss's whole width inside the field.
    const int column = runtime().random().integer(0, GAME_WIDTH - GameObjectBoss::SIZE);
    boss_->setAnchor({column, 0});
    boss_->setY(TILE);
    tween(scope_, boss_, WALK_SECONDS).x(column * TILE);
    return after(WALK_SECONDS);
}

GameObjectPtr BossController::drawMinion() const {
    // A bullet can land after the boss's death; the draw then goes by a count of 0.
    const auto* entry = row_.getRandomGeneratedGameObject(boss_ ? boss_->getCount() : 0);
    return entry ? field_.getFactory().getObject(entry->getType(), entry->getRandomLifes()) : nullptr;
}

GameObjects BossController::callMinions(int gridRow) {
    const int count = row_.getRandomZombiesCount();
    // Half the count, rounded up, to each side: count 5 gives reach 3, and with the boss at column
    // 4 the cells span columns 2 to 7. The draw takes them all in random order, so a cell that is
    // occupied or off the grid is passed over for the next, and fewer than count may be placed.
    const int reach = std::min((count + 1) / 2, GAME_WIDTH);
    const int centre = boss_->anchor().x + 1;
    GameObjects called;
    for (const Cell cell : drawRandom(cellsOf({centre - reach, gridRow}, 2 * reach, 1), 2 * reach)) {
        if (std::ssize(called) < count && field_.getGrid().contains(cell) && !field_.getObject(cell)) {
            if (const GameObjectPtr minion = drawMinion(); field_.addObject(minion, cell, false)) {
                called.push_back(minion);
            }
        }
    }
    return called;
}

void BossController::playSpellEffect(Point place) const {
    field_.getEffects().play(art_.spellEffect(), BossArt::EFFECT_LABEL, place);
}

} // namespace rollgrave::gameplay
