#pragma once

#include "gameplay/objects/GameObjectBase.h"
#include "model/tables/items/Item.h"

namespace rollgrave::gameplay {

/// Applies boosts to the field, hides the present and the key in a new level, and opens a collected present.
/// A boost's strength is its item's value. While one plays out, the stage takes no touches.
class BoostsController {
public:
    explicit BoostsController(GameContainer& field) : field_(field) {}

    GameContainer& getContainer() const { return field_; }

    /// False for a boost that works once per turn or per level and has been used. `onBoostUsed` does not ask this.
    bool isBoostAvailableToUse(const model::Item* item) const;
    /// Whether the boost took effect; none does during a turn or outside the play, nor one that the resume file cannot
    /// keep. The use goes into the statistics, unless the boost is the tutorial's or comes from an ability. Spending
    /// the item is the caller's job, after this has answered true.
    bool onBoostUsed(const model::Item* item, bool isAbility = false);
    /// More balls for the rest of the level. False when the resume file cannot keep them, which must then not be paid.
    bool useAddBallsEternal(const model::Item* item);

    void onGameStart(bool fromSave);
    void onMoveFinish();
    void dispose() { dropPrize(); }

    /// Keeps the collected present until `checkPrize`.
    void setPrizeForAd(DisplayObjectPtr present);
    /// Takes a waiting present away and opens the prize wheel for it.
    void checkPrize();
    /// Takes a waiting present away unopened.
    void dropPrize();

private:
    bool apply(const model::Item& item);
    /// Applies again what a resumed play was paid for and does not hold yet.
    void applyOwed();
    bool useDecCounter(const model::Item& item);
    bool useAddBalls(int percent);
    bool useAddBombs(int count);
    bool useAddBlocks();
    bool useContinue(const model::Item& item);
    void addBallsEternal(const model::Item& item);
    /// Calls back when the row is gone; not at all when there is nothing to mow, which it answers with false.
    bool useRemoveBottomRow(Callback onComplete);

    void countBallsUp(int extra, Callback onComplete);
    /// The boost's effect is in place: a snapshot replaces its debt.
    void onFieldChanged(const model::Item& boost);
    /// Hides the object in a random free cell among the zombies, away from the traps.
    void hideAmongZombies(const GameObjectPtr& object);

    GameContainer& field_;
    /// The metal blocks of this turn; none while that boost is unused.
    std::optional<GameObjects> unremovableBlocks_;
    bool bombsAdded_ = false;
    bool ballsAdded_ = false;
    DisplayObjectPtr prizeClip_;
};

} // namespace rollgrave::gameplay
