/*
 * Carries a play from its opening to its single result. `start` leads through `open`, which waits
 * for both the entrance and the ribbon, to `fillField`, which resumes the saved field or builds
 * the level, and `onGameStart` then sets `filled_`, without which `isPlaying` is false. From there
 * `checkWin` and `checkLose` test the field, and the result goes out through `win` or `leave` to
 * `LevelOutcome`. The stats' result, `lossPending_` and `paused_` keep these paths from being
 * entered twice. Delayed steps and window callbacks are tied to the field's scope, because they
 * may come after the field has gone.
 */
#include "gameplay/turn/LevelFlow.h"

#include "core/log/Log.h"
#include "core/text/Localization.h"
#include "engine/animation/tween/Tween.h"
#include "gameplay/aim/GameTouchController.h"
#include "gameplay/aim/Player.h"
#include "gameplay/boosts/BoostsController.h"
#include "gameplay/boosts/GameAbilitiesController.h"
#include "gameplay/bosses/BossController.h"
#include "gameplay/field/GameContainer.h"
#include "gameplay/level/PlayHistory.h"
#include "gameplay/ports/Ports.h"
#include "gameplay/turn/GameSaveController.h"
#include "gameplay/tutorial/TutorController.h"

#include <fmt/format.h>

namespace rollgrave::gameplay {
namespace {

constexpr double START_DELAY = 0.2;
/// The launcher, the HUD and the boosts come with the zombies, after the level's ribbon, so that the ribbon never fades
/// in over them.
constexpr double LAUNCHER_ARRIVAL_SECONDS = 0.3;
/// Seconds in which the last balls fly home before the win is reported.
constexpr double WIN_DELAY = 1;
constexpr int BONUS_LEVEL_MOVES = 3;

} // namespace

void LevelFlow::start() {
    field_.getPlayer().setAlpha(0);
    // Only a ribbon needs a bare field to fade in over; without one the HUD stays as it was on the map.
    if (windows().hasRibbon(field_.shareStats())) {
        field_.getPanels().holdBack();
    }
    // The closure holds the touch lock, so touches stay blocked through the delay until the lock
    // is cancelled.
    field_.scope().delayedCall(START_DELAY, [this, lock = field_.lockTouches()] {
        lock.cancel(); // a tap may cut the ribbon short
        open();
    });
}

void LevelFlow::open() {
    // The entrance and the ribbon run side by side and may finish in either order. A missing
    // entrance resolves its half at once, or the field would never be filled.
    const Deferred opened;
    if (entrance_ && entrance_->hasAnimation("open")) {
        entrance_->gotoAndPlay("open", 1);
        entrance_->setOnComplete([opened](toolkit::ClipAnim& entrance) {
            entrance.gotoAndPlay("idle");
            opened.resolve();
        });
    } else {
        opened.resolve();
    }
    const Deferred announced;
    windows().showRibbon(field_.shareStats(), announced.resolver());
    Promise::all({opened.promise(), announced.promise()}).then(field_.scope().guard([this] {
        tween(field_.scope(), field_.getPlayer(), LAUNCHER_ARRIVAL_SECONDS).alpha(1);
        field_.getPanels().bringIn(LAUNCHER_ARRIVAL_SECONDS);
        fillField();
    }));
}

void LevelFlow::fillField() {
    const GameStats& stats = field_.getStats();
    // The play can be decided while the ribbon still shows, for example by `askToExit` or
    // `testWin`, neither of which needs a filled field.
    if (stats.hasResult()) {
        return;
    }
    // `resume` has already rebuilt the grid, the balls and the boss, so the level's own record
    // must not be laid over them.
    if (field_.getSaveController().resume()) {
        onGameStart(true);
        return;
    }
    try {
        const LevelRecord level = LevelRecord::read(stats.getLevel().getLevel());
        field_.fillGrid(level, level.rows() + SPARE_ROWS);
    } catch (const FormatError& error) {
        core::logE(fmt::format("level {} cannot be played: {}", stats.getLevel().getId(), error.what()));
        // An unreadable level still gets a result and a report, so the player is led home instead
        // of being left on an empty field.
        leave(GameStats::RESULT_EXIT, LevelOutcome::Next::Home);
        return;
    }
    field_.updateVisible(true, stats.isBonusLevel() ? 0 : 1)
        .then(field_.scope().guard([this, lock = field_.lockTouches()] {
            lock.cancel();
            onGameStart(false);
        }));
}

void LevelFlow::onGameStart(bool fromSave) {
    // Must come before the test below, since `isPlaying` is false until the field is filled. The
    // test then stops a play that was left while its objects were still appearing.
    filled_ = true;
    if (!isPlaying()) {
        return;
    }
    field_.getBoostsController().onGameStart(fromSave);
    field_.getTutorController().onGameStart(fromSave).then(field_.scope().guard([this, fromSave] {
        field_.getTouchController().unlock();
        // A resumed boss was already set up by `resume`; starting it here is for a fresh level
        // only.
        if (BossController* boss = field_.getBossController(); boss && !fromSave) {
            boss->onGameStart();
        }
        // On a resumed level this replaces the old file, after the boosts and the tutorial have
        // had their start.
        field_.getSaveController().save();
        if (!fromSave && !field_.getTutorController().isTutorLevel()) {
            GameAbilitiesController::onGameStart(field_);
        }
    }));
}

bool LevelFlow::isPlaying() const {
    return filled_ && !lossPending_ && !field_.getStats().hasResult() && !field_.isDisposed();
}

bool LevelFlow::isCleared(bool atTurnEnd) const {
    // A boss that is not beaten rules out a win, whatever else is in view.
    if (const BossController* boss = field_.getBossController(); boss && !boss->isWin()) {
        return false;
    }
    const FieldGrid& grid = field_.getGrid();
    // An object can cover several cells. It counts only when its anchor's row is in view, even if
    // the scan meets another of its cells.
    const auto anyInView = [&](auto test) {
        return std::ranges::any_of(grid.cellsOfRows(grid.deltaY() + 1, grid.getMaxY()), [&](Cell cell) {
            const GameObjectPtr object = grid.at(cell);
            return object && grid.isRowInView(object->anchor().y) && test(*object);
        });
    };
    // A common level is cleared as soon as no locker is in view, also in the middle of a turn.
    if (!field_.getStats().isBonusLevel()) {
        return !anyInView([](GameObjectBase& object) { return object.asLocker() != nullptr; });
    }
    // A bonus level ends with its third move, or earlier once no ticket is in view. After two
    // moves with a ticket left it goes on; after three it ends with the ticket still there.
    return atTurnEnd && (field_.getStats().getMovePast() >= BONUS_LEVEL_MOVES || !anyInView([](GameObjectBase& object) {
                             return object.getType() == GameObjectType::TICKET_INGAME;
                         }));
}

bool LevelFlow::checkWin(bool atTurnEnd) {
    if (!isPlaying() || !isCleared(atTurnEnd)) {
        return false;
    }
    if (entrance_ && entrance_->hasAnimation("win")) {
        entrance_->gotoAndPlay("win", 1);
    }
    field_.skipMoving(WIN_DELAY);
    // The result is set now and reported only `WIN_DELAY` later. In between `isPlaying` is false,
    // so no second win, loss or snapshot file can come of this play.
    field_.getStats().setResult(GameStats::WIN);
    field_.getTouchController().lock();
    field_.scope().delayedCall(WIN_DELAY, [this] { win(); });
    return true;
}

void LevelFlow::win() {
    GameAbilitiesController::onWin();
    // The resume file goes once the win is stored, so that a kill or a full disk before that still finds the level.
    field_.getSaveController().awaitWin();
    LevelOutcome::reportWin(field_.shareStats());
}

void LevelFlow::testWin() {
    GameStats& stats = field_.getStats();
    if (!stats.hasResult() && !field_.isDisposed()) {
        // Tops the score up to the maximum: 300 of 1000 gains 700, and a score already above the
        // maximum gains nothing.
        stats.addScore(std::max(0, stats.getMaxScore() - stats.getScore()));
        stats.setResult(GameStats::WIN);
        win();
    }
}

bool LevelFlow::checkLose() {
    // The play is lost when a walker stands in the bottom row, `getMaxY()`.
    if (!isPlaying() || !field_.getGrid().hasWalkerInRow(field_.getGrid().getMaxY())) {
        return false;
    }
    offerToContinue(LevelOutcome::Next::Home);
    return true;
}

void LevelFlow::testLose() {
    if (!lossPending_ && !field_.getStats().hasResult() && !field_.isDisposed()) {
        offerToContinue(LevelOutcome::Next::Map);
    }
}

void LevelFlow::offerToContinue(LevelOutcome::Next afterGivingUp) {
    // Set before the file is removed: while a loss is pending and nothing is owed,
    // `GameSaveController` refuses to write, so an exit during the window does not bring the file
    // back.
    lossPending_ = true;
    runState<PlayHistory>().wasLose = true;
    GameAbilitiesController::onLose();
    GameSaveController::removeSavedFile();
    // From its payment on, the resume file keeps the lost level and the continue owed, until the continue's own
    // snapshot replaces them.
    windows().showLose(
        field_.shareStats(),
        {.onPaying =
             [this, alive = field_.scope().lifetime()](const model::Item* boost) {
                 // This callback has to return an answer even when the field has gone, so it
                 // checks the lifetime itself, before it touches `this`. False then keeps the
                 // continue from being paid for.
                 return !alive.expired() && boost && field_.getSaveController().owe(*boost);
             },
         .onRefused = field_.scope().guard([this](const model::Item* boost) {
             if (boost) {
                 field_.getSaveController().forgive(*boost);
             }
         }),
         .onContinue = field_.scope().guard([this](const model::Item* boost) {
             // Cleared first, so that `isPlaying` holds again when the boost takes effect.
             lossPending_ = false;
             field_.getBoostsController().onBoostUsed(boost);
         }),
         .onGiveUp = field_.scope().guard([this, afterGivingUp] { leave(GameStats::LOSE, afterGivingUp); })});
}

void LevelFlow::askToExit() {
    // `paused_` keeps a second window from opening over the first; `onNo` clears it whenever the
    // window closes.
    if (paused_ || field_.getStats().hasResult() || field_.isDisposed()) {
        return;
    }
    paused_ = true;
    // Both answers end in `leave`, which ignores them if the play was decided while the window was
    // open.
    const auto exitTo = [this](LevelOutcome::Next next) -> Callback {
        return field_.scope().guard([this, next] { leave(GameStats::RESULT_EXIT, next); });
    };
    windows().showExit({
        .title = core::tr("exit"),
        .text = core::tr("exit_game_text"),
        .onNo = field_.scope().guard([this] { paused_ = false; }),
        .onYes = exitTo(LevelOutcome::Next::Home),
        .onReplay = field_.getStats().getUserOffer() ? Callback() : exitTo(LevelOutcome::Next::Replay),
    });
}

// The first result stands, and a later call does nothing. Once it is set, the resume file can no
// longer be written, so the removal that follows is final.
void LevelFlow::leave(GameStats::Result result, LevelOutcome::Next next) {
    if (!field_.getStats().hasResult()) {
        field_.getStats().setResult(result);
        GameSaveController::removeSavedFile();
        LevelOutcome::reportLeave(field_.shareStats(), next);
    }
}

} // namespace rollgrave::gameplay
