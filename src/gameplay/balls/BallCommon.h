#pragma once

#include "gameplay/objects/GameObjectBase.h"
#include "model/tables/items/Item.h"

namespace rollgrave::gameplay {

/// A ball in flight, with the size and the picture of the player's ball item.
class BallCommon : public BodyClip {
public:
    /// px, of a ball whose group gives none.
    static constexpr double BASE_RADIUS = 21;

    BallCommon(GameContainer& field, const model::Item& item);

    /// px; the pictures are drawn for `BASE_RADIUS`.
    static double radiusOf(const model::Item& item);
    const model::Item& getBallItem() const { return item_; }

    /// The ball has bounced off a solid object, which has had its own hit already.
    virtual void onCollide(GameObjectBase& /*struck*/) {}
    /// After each step: spins the picture and brings it to the body.
    void update();
    /// Changes the direction of flight by so many radians.
    void turn(double angle);

protected:
    GameContainer& field() const { return field_; }
    /// The ball item's strength: extra hits, or a chance in percent.
    int strength() const { return item_.getValueForBall(); }

private:
    std::unique_ptr<Body> createBody() override;
    toolkit::ClipPtr createContent() override;

    GameContainer& field_;
    const model::Item& item_;
    double rotateSpeed_; ///< radians per frame
};

using BallPtr = std::shared_ptr<BallCommon>;

} // namespace rollgrave::gameplay
