#pragma once

#include "gameplay/objects/CountLabel.h"
#include "gameplay/objects/GameObjectBase.h"

namespace rollgrave::gameplay {

/// Cuts the fraction off and keeps the result within what a zombie can hold.
int toHitPoints(double amount);

/// A zombie: every hit takes one of its points, and at none it dies and scores. It can be frozen for a turn.
class GameObjectLocker : public GameObjectBase {
public:
    /// The prefixes of the overlays' armatures.
    static constexpr std::string_view FREEZE_TYPE_SNOW = "sf_ice_";
    static constexpr std::string_view FREEZE_TYPE_WEB = "web_";

    GameObjectLocker* asLocker() final { return this; }

    int getCount() const { return count_; }
    /// Never goes below 0, and does not remove the zombie.
    void setCount(int count);
    /// Null before the build.
    const std::shared_ptr<CountLabel>& getText() const { return label_; }

    /// Whether a trap or an ability may swap it for another.
    bool avaliableToChange() const { return !special_ && getSquare() == 1; }
    /// Whether hits pass it by for now.
    virtual bool isProtected() const { return false; }

    virtual bool canBeFrozen() const { return true; }
    bool isFrozen() const { return frozenTurnEnds_ > 0; }
    /// Holds the zombie in its row at the coming turn end. A freeze is not renewed.
    void freeze(std::string_view prefix);
    bool canMoveDown() const override { return !isFrozen() && GameObjectBase::canMoveDown(); }

    void onCollideBall(const Strike& strike) override;
    void onMoveFinish() override;

protected:
    /// Marks a zombie with an effect of its own: it grows in its cell, and is never swapped.
    struct Special {
        Color textColor = CountLabel::DARK;
    };

    explicit GameObjectLocker(int count, Traits traits = {.fliesIn = true}, Color textColor = CountLabel::DARK);
    GameObjectLocker(int count, Special special, Traits traits = {});

    void build() override;
    /// Where the number goes; the content, unless overridden.
    virtual toolkit::Clip& labelHolder() { return *getContent(); }
    /// The end of the freeze overlay's name.
    virtual std::string freezeShape() const { return "square"; }

    int getSaveData() const override { return count_; }
    int getScore() const override;
    void playCollideSound() const override;
    void die() override;
    void playDeath() override;

private:
    void fidget();
    void unfreeze();

    int count_;
    Color textColor_;
    bool special_ = false;
    int frozenTurnEnds_ = 0; ///< until the one at which it thaws, that one included
    std::shared_ptr<CountLabel> label_;
    toolkit::ClipAnimPtr freezeContent_;
};

using LockerPtr = std::shared_ptr<GameObjectLocker>;

} // namespace rollgrave::gameplay
