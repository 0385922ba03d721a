/*
 * Gives a ball its body, its picture and its motion from frame to frame. The physics body leads:
 * update() first corrects its direction if needed, then brings the picture to its position, while
 * the spin is only for show. One radius from the item sets both the body's size and the picture's
 * scale, so what is drawn matches what collides.
 */
#include "gameplay/balls/BallCommon.h"

#include "gameplay/field/GameContainer.h"
#include "model/tables/items/BallGroups.h"
#include "toolkit/Lookups.h"

namespace rollgrave::gameplay {
namespace {

constexpr double MAX_SPIN = 25 * DEGREE;
/// A path this close to an axis could bounce between two walls for ever, so it is nudged a little every frame.
constexpr double AXIS_TOLERANCE = 0.02;
constexpr double MAX_NUDGE = 0.5 * DEGREE;

} // namespace

BallCommon::BallCommon(GameContainer& field, const model::Item& item)
    : field_(field), item_(item), rotateSpeed_(runtime().cosmeticRandom().between(-MAX_SPIN, MAX_SPIN)) {
    setSpace(field.getSpace());
}

double BallCommon::radiusOf(const model::Item& item) {
    return item.getBallGroup() ? item.getBallGroup()->getRadius() : BASE_RADIUS;
}

std::unique_ptr<Body> BallCommon::createBody() {
    return Body::ball(radiusOf(item_));
}

toolkit::ClipPtr BallCommon::createContent() {
    const auto picture = toolkit::makeClip(item_.getModelId());
    if (picture) {
        // A radius of 42 doubles a picture drawn for 21.
        picture->setScale(radiusOf(item_) / BASE_RADIUS);
    }
    return picture;
}

void BallCommon::update() {
    const Body& body = *getBody();
    if (std::abs(std::fmod(body.velocity().angle(), 90 * DEGREE)) < AXIS_TOLERANCE) {
        turn(runtime().random().between(-MAX_NUDGE, MAX_NUDGE));
    }
    setRotation(rotation() + rotateSpeed_);
    setPosition(body.position());
}

void BallCommon::turn(double angle) {
    // Rotating the velocity keeps the speed and changes only the direction.
    getBody()->setVelocity(getBody()->velocity().rotated(angle));
}

} // namespace rollgrave::gameplay
