/*
 * Runs one turn from the shot until the field is ready for the next. `start` launches the volley,
 * `onVolleyLanded` closes the move and sets the rows, the boss and the view moving, and
 * `onRowsMoved` springs the traps, saves and tests for a loss. `moving_` spans all of this and
 * blocks a second shot. A revert cuts in with `abort`, has the field rebuilt by
 * `GameSaveController`, and ends in `finishReverted` instead.
 */
#include "gameplay/turn/TurnController.h"

#include "core/log/Log.h"
#include "engine/animation/tween/Timeline.h"
#include "gameplay/aim/GameTouchController.h"
#include "gameplay/aim/Player.h"
#include "gameplay/boosts/BoostsController.h"
#include "gameplay/bosses/BossController.h"
#include "gameplay/field/GameContainer.h"
#include "gameplay/objects/GameObjectTrap.h"
#include "gameplay/ports/LevelHud.h"
#include "gameplay/turn/GameSaveController.h"
#include "gameplay/turn/LevelFlow.h"
#include "gameplay/turn/Volley.h"
#include "gameplay/tutorial/TutorController.h"

namespace rollgrave::gameplay {
namespace {

constexpr double MOVE_DOWN_TIME = 0.5;
constexpr double MOVE_DOWN_SPREAD = 0.3; // seconds by which an object's step may start late

} // namespace

void TurnController::start(Point direction) {
    if (moving_ || !field_.getFlow().isPlaying()) {
        return;
    }
    // Taken before the stats and panels hear of the turn, so that a revert brings back the state
    // from before it.
    field_.getSaveController().onMoveStart();
    moving_ = true;
    field_.getStats().onMoveStart();
    field_.getPanels().onMoveStart();
    field_.getTouchController().lock();
    field_.getVolley().start(direction, [this] { onVolleyLanded(); });
}

void TurnController::closeMove() {
    field_.getStats().onMoveFinish();
    field_.getPlayer().onMoveFinish();
    field_.getPanels().onMoveFinish();
    field_.getBoostsController().onMoveFinish();
}

void TurnController::onVolleyLanded() {
    closeMove();
    const FieldGrid& grid = field_.getGrid();
    for (const GameObjectPtr& object : grid.objects()) {
        // Skips objects above `getMinY()` and those that no longer hold their anchor cell.
        if (object->anchor().y >= grid.getMinY() && grid.at(object->anchor()) == object) {
            object->onMoveFinish();
        }
    }
    field_.removeNeedToRemove();
    field_.getFlow().checkWin(true);
    // Asks for the result instead of using what `checkWin` returns, because a win during the
    // volley has already set it and `checkWin` then returns false.
    if (field_.getStats().hasResult()) {
        return;
    }

    // The three movements run together, and the turn goes on when the last has ended. The guard
    // lets `abort` drop that continuation.
    std::vector<Promise> moves{moveAllDown()};
    if (BossController* boss = field_.getBossController()) {
        moves.push_back(boss->move());
    }
    moves.push_back(field_.updateVisible(true));
    Promise::all(moves).then(scope_.guard([this] { onRowsMoved(); }));

    if (const auto x = field_.getVolley().getLandingX()) {
        field_.getPlayer().setX(*x);
    }
    core::log("onMoveFinish");
}

Promise TurnController::moveAllDown() {
    core::log("moveAllDown");
    FieldGrid& grid = field_.getGrid();
    Timeline& steps = timeline(scope_);
    // From the bottom, so that an object can follow the one below it. A bonus level stands still.
    for (int y = grid.getMaxY(); y >= 0 && !field_.getStats().isBonusLevel(); --y) {
        for (int x = GAME_WIDTH - 1; x >= 0; --x) {
            const GameObjectPtr object = grid.at({x, y});
            // An object over several cells is met at each of them; the anchor test moves it only
            // once.
            if (!object || object->anchor() != Cell{x, y} || !object->canMoveDown()) {
                continue;
            }
            // With a `getMaxY()` of 9, what is no locker leaves row 9 before row 8 is handled, so
            // its cell is free for the object above. An object whose way is blocked stays where it
            // is.
            if (y == grid.getMaxY() && !object->asLocker()) {
                discard(object);
            } else if (!grid.put(object, {x, y + 1})) {
                continue;
            } else if (!object->isShown()) {
                object->setPosition(grid.placeOf(*object));
            } else {
                // The grid already holds the new cell; only the picture follows. Steps start up to
                // 0.3 seconds late and take 0.5, so the last ends within 0.8.
                steps.insert(runtime().random().between(0, MOVE_DOWN_SPREAD), object, MOVE_DOWN_TIME)
                    .y(grid.placeOf(*object).y)
                    .onStart([walker = object.get()] { walker->move(); })
                    .onComplete([walker = object.get()] { walker->stay(); });
            }
        }
    }
    core::log(fmt::format("minY = {}; maxY = {}", grid.getMinY(), grid.getMaxY()));
    return steps.finished();
}

void TurnController::discard(const GameObjectPtr& object) {
    // The cell is freed at once, while the node lives on until it has faded out.
    field_.getGrid().take(*object);
    object->leaveSpace();
    tween(object, MOVE_DOWN_TIME).y(object->y() + TILE).alpha(0).onComplete([node = object.get()] {
        node->removeFromParent(true);
    });
}

void TurnController::onRowsMoved() {
    field_.removeNeedToRemove();
    field_.checkWarning();
    // Cleared before the result is tested, so a win by the traps also leaves the turn closed.
    moving_ = false;
    checkTraps();
    if (field_.getStats().hasResult()) {
        return;
    }
    field_.getTouchController().unlock();
    // Precedes the loss test on purpose: `checkLose` deletes the file, but the snapshot kept in
    // memory is the lost field, which `owe` writes when a continue is paid for.
    field_.getSaveController().save();
    field_.getTutorController().onMoveFinish();
    field_.getFlow().checkLose();
}

void TurnController::checkTraps() {
    bool merged = false;
    for (const auto& trap : field_.getAllTraps()) {
        // `spring` stands left of `||`, so every trap springs; the other way round, the first
        // merge would skip the rest.
        merged = trap->spring(field_) || merged;
    }
    if (merged) {
        field_.updateVisible();
        field_.getFlow().checkWin();
    }
}

// Drops the pending steps and `onRowsMoved`, which would otherwise act on the rebuilt field.
// Touches stay locked until `finishReverted`.
void TurnController::abort() {
    scope_.clear();
    field_.getVolley().abort();
    field_.getTouchController().lock();
}

// Closes the move without moving rows, springing traps or testing for a result, since the field is
// back at the turn's start.
void TurnController::finishReverted() {
    closeMove();
    field_.removeNeedToRemove();
    field_.checkWarning();
    moving_ = false;
    field_.getTouchController().unlock();
    field_.getSaveController().save();
}

} // namespace rollgrave::gameplay
