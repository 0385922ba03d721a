#pragma once

#include "gameplay/balls/BallCommon.h"
#include "gameplay/field/FlamePair.h"

/// The balls that add an effect to each of their bounces off a solid object.
namespace rollgrave::gameplay {

/// Hits the struck zombie several times more.
class BallAddAttack final : public BallCommon {
public:
    using BallCommon::BallCommon;
    void onCollide(GameObjectBase& struck) override;
};

/// Hits the zombies of the three by three cells around the struck object.
class BallRadiusDamage final : public BallCommon {
public:
    /// `effect` is the armature that shows each burst.
    BallRadiusDamage(GameContainer& field, const model::Item& item, std::string effect)
        : BallCommon(field, item), effect_(std::move(effect)) {}
    void onCollide(GameObjectBase& struck) override;

private:
    std::string effect_;
};

/// Hits the struck object's row or column.
class BallLineDamage final : public BallCommon {
public:
    BallLineDamage(GameContainer& field, const model::Item& item, Axis axis)
        : BallCommon(field, item), axis_(axis), flames_("angry", axis) {}
    void onCollide(GameObjectBase& struck) override;

private:
    Axis axis_;
    FlamePair flames_;
};

/// May freeze the struck zombie.
class BallStun final : public BallCommon {
public:
    BallStun(GameContainer& field, const model::Item& item, std::string_view freezeType)
        : BallCommon(field, item), freezeType_(freezeType) {}
    void onCollide(GameObjectBase& struck) override;

private:
    std::string_view freezeType_;
};

} // namespace rollgrave::gameplay
