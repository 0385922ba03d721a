/*
 * Applies boosts to the field and keeps the save's list of debts in step with their effects.
 * onBoostUsed() books a debt with owe(), apply() finds the effect, and forgive() cancels the debt
 * if nothing was done. The spray, the mower and the permanent balls lock touches and settle their
 * debt through onFieldChanged() when they end; onMoveFinish() settles the turn. A debt still open
 * in a save is applied again by onGameStart(). The marks for added bombs, balls and blocks last
 * until the turn ends and limit what isBoostAvailableToUse() offers.
 */
#include "gameplay/boosts/BoostsController.h"

#include "engine/animation/tween/Timeline.h"
#include "engine/base/Numbers.h"
#include "gameplay/aim/Player.h"
#include "gameplay/boosts/AdvertRewards.h"
#include "gameplay/field/CombinationFinderHelper.h"
#include "gameplay/field/GameContainer.h"
#include "gameplay/field/RandomDraws.h"
#include "gameplay/field/Sounds.h"
#include "gameplay/objects/GameObjectTrap.h"
#include "gameplay/objects/zombies/GameObjectBoss.h"
#include "gameplay/ports/Ports.h"
#include "gameplay/turn/GameSaveController.h"
#include "gameplay/turn/LevelFlow.h"
#include "gameplay/tutorial/TutorController.h"
#include "model/tables/StaticData.h"
#include "toolkit/tree/SpriteUtils.h"

namespace rollgrave::gameplay {
namespace {

constexpr double SPRAY_SECONDS = 1.2;
constexpr double BALL_COUNTER_SECONDS = 2;
constexpr double MOWER_START_SECONDS = 0.2;
constexpr double MOWER_SECONDS_PER_COLUMN = 0.05;
constexpr double CONTINUE_SECONDS_PER_PASS = 1;
/// The blocks fill the side of the bottom row that the launcher is not on.
constexpr int METAL_BLOCKS = 5;

const model::Items& itemTable() {
    return core::Game::getStaticData().getItems();
}

void poison(GameContainer& field, GameObjectLocker& zombie, int percent) {
    // Rounding up makes the spray cost at least one hit point at any percentage above zero: 30
    // percent of 7 is 2.1, so 3 go and 4 remain, and a zombie with 1 left dies.
    zombie.setCount(zombie.getCount() - toHitPoints(std::ceil(zombie.getCount() * static_cast<double>(percent) / 100)));
    zombie.onCollideAnimation();
    if (zombie.getCount() == 0) {
        field.removeObject(zombie);
    }
}

} // namespace

bool BoostsController::isBoostAvailableToUse(const model::Item* item) const {
    if (!item) {
        return false;
    }
    if (item == itemTable().getBoostAddBombs()) {
        return !bombsAdded_;
    }
    if (item == itemTable().getBoostAddBlocks()) {
        return !unremovableBlocks_;
    }
    if (item == itemTable().getBoostAddBalls()) {
        return !ballsAdded_;
    }
    return item->getType() != model::ItemType::ADD_BALLS || !field_.getStats().isBallsForAdUsed();
}

bool BoostsController::onBoostUsed(const model::Item* item, bool isAbility) {
    // Boosts work only between moves of a running level. The test comes before owe(), so a refused
    // call leaves no debt behind.
    if (!item || field_.isMoving() || !field_.getFlow().isPlaying()) {
        return false;
    }
    // The golden aim has no effect of its own: the record of its use is what turns super aim on.
    const bool isFree = isAbility || field_.getTutorController().isTutorOnBoost(item);
    if (!isFree && !field_.getSaveController().owe(*item)) {
        return false;
    }
    if (!isFree || item == itemTable().getBoostGoldenAimForLevel()) {
        field_.getStats().onBoostUse(item);
    }
    const bool applied = apply(*item);
    if (!applied && !isFree) {
        field_.getSaveController().forgive(*item);
    }
    return applied;
}

void BoostsController::applyOwed() {
    GameSaveController& save = field_.getSaveController();
    // The loop walks a copy, because forgive() may change the list of debts.
    for (const model::Item* boost : std::vector(save.owed())) {
        field_.getStats().onBoostUse(boost);
        if (!apply(*boost)) {
            save.forgive(*boost);
        }
    }
}

// Items are told apart by address, so the argument must be the table's own object and not a copy.
// False means that no effect was started, which lets the caller cancel the debt.
bool BoostsController::apply(const model::Item& item) {
    const model::Items& items = itemTable();
    if (&item == items.getBoostDecCounter()) {
        return useDecCounter(item);
    }
    if (&item == items.getBoostAddBalls()) {
        return useAddBalls(item.getValue());
    }
    if (&item == items.getBoostAddBombs()) {
        return useAddBombs(item.getValue());
    }
    if (&item == items.getBoostRemoveBottomRow()) {
        return useRemoveBottomRow([this, &item] { onFieldChanged(item); });
    }
    if (&item == items.getBoostAddBlocks()) {
        return useAddBlocks();
    }
    if (&item == items.getBoostContinue() || &item == items.getBoostContinueFree()) {
        return useContinue(item);
    }
    if (&item == items.getBoostStartAddBalls()) {
        addBallsEternal(item);
        return true;
    }
    return false;
}

void BoostsController::onFieldChanged(const model::Item& boost) {
    field_.checkWarning();
    // Settling waits until the effect has finished, so that a game saved midway can still hold the
    // debt.
    field_.getSaveController().settle(boost);
}

bool BoostsController::useDecCounter(const model::Item& item) {
    const int percent = item.getValue();
    field_.getEffects().play("spray", "open", FIELD_CENTRE);
    sounds().playPoisonSmokeBomb();
    // The callback keeps `lock`, so touches stay off for all 1.2 seconds; `item` is held by
    // reference and must outlive the wait.
    field_.scope().delayedCall(SPRAY_SECONDS, [this, &item, percent, lock = field_.lockTouches()] {
        for (const GameObjectPtr& object : field_.getGrid().objects()) {
            // A blast that the spray sets off may have taken it meanwhile.
            if (object->asLocker() && object->isShown() && field_.getObject(object->anchor()) == object) {
                poison(field_, *object->asLocker(), percent);
            }
        }
        if (const auto boss = field_.getBoss()) {
            poison(field_, *boss, percent);
        }
        onFieldChanged(item);
        lock.cancel();
    });
    return true;
}

void BoostsController::countBallsUp(int extra, Callback onComplete) {
    Player& player = field_.getPlayer();
    field_.getEffects().play("balls", "open", player.position());
    sounds().playBoostAddBolls();
    // It adds rather than sets, so that two counters can run at once.
    const auto addUpTo = [&player, added = 0](double counter) mutable {
        // Only the difference from the last total is added. When the counter goes from 2.4 to 3.6,
        // the totals are 2 and 4, so this step adds 2.
        const int total = roundToInt(counter);
        player.incCurrentBallsCount(total - std::exchange(added, total));
    };
    tweenValue(field_.scope(), 0, extra, BALL_COUNTER_SECONDS, addUpTo)
        .onComplete([lock = field_.lockTouches(), onComplete = std::move(onComplete)] {
            onComplete();
            lock.cancel();
        });
}

// Raises only the current count, so the refill after the turn drops the extra: 20 percent of 50
// balls gives 10 more for this turn.
bool BoostsController::useAddBalls(int percent) {
    ballsAdded_ = true;
    countBallsUp(roundToInt(field_.getPlayer().ballsCount() * static_cast<double>(percent) / 100), [] {});
    return true;
}

bool BoostsController::useAddBallsEternal(const model::Item* item) {
    // The debt is booked directly here, without the checks of onBoostUsed(), so the caller must
    // not pass null.
    if (!field_.getSaveController().owe(*item)) {
        return false;
    }
    addBallsEternal(*item);
    return true;
}

void BoostsController::addBallsEternal(const model::Item& item) {
    if (item.getType() == model::ItemType::ADD_BALLS) {
        field_.getStats().onBallsForAdUsed();
    }
    // False leaves the current count alone, because countBallsUp() raises it step by step;
    // otherwise the balls would be added twice.
    field_.getPlayer().incMaxBallsCount(item.getValue(), false);
    countBallsUp(item.getValue(), [this, &item] { onFieldChanged(item); });
}

bool BoostsController::useAddBombs(int count) {
    for (const Cell cell : drawRandom(field_.getGrid().emptyUpperCells(), count)) {
        const auto type =
            runtime().random().next() < 0.5 ? GameObjectType::HORIZONTAL_BOMB : GameObjectType::VERTICAL_BOMB;
        field_.addObject(field_.getFactory().getTransientObject(type), cell, false);
    }
    field_.showNewObjects();
    bombsAdded_ = true;
    sounds().playFourBombsBoost();
    return true;
}

bool BoostsController::useAddBlocks() {
    if (unremovableBlocks_) {
        return false;
    }
    // The optional is filled even if no block finds a free cell, so its having a value, not its
    // length, marks the boost as used this turn.
    unremovableBlocks_.emplace();
    constexpr int RIGHT_SIDE = GAME_WIDTH - METAL_BLOCKS;
    // With a GAME_WIDTH of 11, RIGHT_SIDE would be 6: a launcher left of six tiles puts the blocks
    // in columns 6 to 10, any other in 0 to 4.
    const int firstColumn = field_.getPlayer().x() < RIGHT_SIDE * TILE ? RIGHT_SIDE : 0;
    for (const Cell cell : cellsOf({firstColumn, field_.getGrid().getMaxY()}, METAL_BLOCKS, 1)) {
        const GameObjectPtr block = field_.getFactory().getTransientObject(GameObjectType::UNREMOVABLE_RECT);
        if (field_.addObject(block, cell, false)) {
            unremovableBlocks_->push_back(block);
        }
    }
    field_.showNewObjects();
    sounds().playBoostMetalBlockAdd();
    return true;
}

// On an empty row it returns false and never calls `onComplete`, so a caller that waits for the
// callback must finish by itself, as useContinue() does.
bool BoostsController::useRemoveBottomRow(Callback onComplete) {
    const GameObjects row = CombinationFinderHelper::getBottomRow(field_);
    if (row.empty()) {
        return false;
    }
    field_.getEffects().play("lavnmover", "open", {FIELD_CENTRE.x, row.front()->y()});
    sounds().playBoostGrassCutter();
    Timeline& mowing = timeline(field_.scope());
    for (const GameObjectPtr& object : row) {
        // The boss is passed over. The others go as the mower reaches their column: column 4 at
        // 0.2 + 4 * 0.05 = 0.4 seconds.
        if (object != field_.getBoss()) {
            mowing.insert(MOWER_START_SECONDS + MOWER_SECONDS_PER_COLUMN * object->anchor().x, nullptr, 0)
                .onComplete([this, object] { field_.removeObject(*object); });
        }
    }
    mowing.onComplete([lock = field_.lockTouches(), onComplete = std::move(onComplete)] {
        onComplete();
        lock.cancel();
    });
    checkPrize();
    return true;
}

bool BoostsController::useContinue(const model::Item& item) {
    const int passes = item.getValue();
    const Handle lock = field_.lockTouches();
    std::vector<Promise> mown;
    for (int pass = 0; pass < passes; ++pass) {
        const Deferred done;
        mown.push_back(done.promise());
        // Passes start a second apart, and each looks up the bottom row anew, since the one before
        // changes it. Three passes begin at 0, 1 and 2 seconds, and all must end before the boost
        // is settled and touches return.
        field_.scope().delayedCall(pass * CONTINUE_SECONDS_PER_PASS, [this, done] {
            if (!useRemoveBottomRow(done.resolver())) {
                done.resolve();
            }
        });
    }
    Promise::all(mown).then(field_.scope().guard([this, &item, lock] {
        onFieldChanged(item);
        lock.cancel();
    }));
    return true;
}

void BoostsController::onGameStart(bool fromSave) {
    const GameStats& stats = field_.getStats();
    if (const model::Item* startBalls = itemTable().getBoostStartAddBalls(); stats.isItemUsed(startBalls)) {
        addBallsEternal(*startBalls);
    }
    if (fromSave) {
        applyOwed();
    }
    // A restored game skips the hiding below, so that loading it adds no further prize or key.
    if (fromSave || stats.isBonusLevel()) {
        return;
    }
    const model::UserAdType& prize = model::UserAdType::PRIZE_INGAME;
    if (isAdvertReady(prize) && prize.getAdvert() &&
        runtime().random().next() < prize.getAdvert()->getValue() / 100.0) {
        hideAmongZombies(field_.getFactory().getTransientObject(GameObjectType::PRIZE_INGAME));
    }
    if (core::Game::getStaticData().getKeyLevels().isEnabledOnLevel(stats.getLevel().getId())) {
        hideAmongZombies(field_.getFactory().getObject(GameObjectType::KEY_INGAME, 0));
    }
}

void BoostsController::hideAmongZombies(const GameObjectPtr& object) {
    const FieldGrid& grid = field_.getGrid();
    std::vector<Cell> cells = grid.emptyCells(grid.getMinY(), CombinationFinderHelper::getBottomY(field_).value_or(-1));
    for (const auto& trap : field_.getAllTraps()) {
        // The object must not be hidden in a cell that a trap covers.
        std::erase_if(cells, [&](Cell cell) { return trap->containsPoint(cell); });
    }
    for (const Cell cell : drawRandom(std::move(cells), 1)) {
        field_.addObject(object, cell, false);
        field_.showNewObjects();
    }
}

void BoostsController::onMoveFinish() {
    // Emptying the optional makes the boost available again. The comparison skips a block that is
    // no longer in its cell.
    for (const GameObjectPtr& block : std::exchange(unremovableBlocks_, std::nullopt).value_or(GameObjects{})) {
        if (field_.getObject(block->anchor()) == block) {
            field_.removeObject(*block);
        }
    }
    bombsAdded_ = false;
    ballsAdded_ = false;
    field_.getSaveController().settleTurn();
    checkPrize();
}

void BoostsController::setPrizeForAd(DisplayObjectPtr present) {
    dropPrize();
    prizeClip_ = std::move(present);
}

void BoostsController::dropPrize() {
    toolkit::SpriteUtils::removeFromParent(std::exchange(prizeClip_, nullptr));
}

void BoostsController::checkPrize() {
    if (!prizeClip_) {
        return;
    }
    // The present goes even when no reward can be claimed now.
    dropPrize();
    if (const model::UserAdType& prize = model::UserAdType::PRIZE_INGAME; canClaimReward(prize)) {
        // The callback holds shared stats instead of this controller, so it does not need the
        // controller to be alive when the wheel calls it.
        windows().showPrizeWheel(prize, [stats = field_.shareStats()] { stats->onPrizeIngameWatched(); });
    }
}

} // namespace rollgrave::gameplay
