/*
 * Keeps a body's placement in step with its space. The setters store a new position or angle, and
 * onPlaced then places the shapes afresh and tells the space, or marks a ball for an overlap check
 * before it flies on. Joining and leaving go through setSpace, which the destructor uses too, so
 * that no space keeps a pointer to a dead body.
 */
#include "engine/physics/Body.h"

#include "engine/physics/Space.h"

namespace rollgrave::inline engine {

std::unique_ptr<Body> Body::ball(double radius) {
    return std::make_unique<Body>(BodyType::Ball, std::vector<CollisionShape>{}, radius);
}

std::unique_ptr<Body> Body::solid(std::vector<CollisionShape> shapes) {
    return std::make_unique<Body>(BodyType::Solid, std::move(shapes), 0);
}

std::unique_ptr<Body> Body::sensor(std::vector<CollisionShape> shapes) {
    return std::make_unique<Body>(BodyType::Sensor, std::move(shapes), 0);
}

Body::Body(BodyType type, std::vector<CollisionShape> shapes, double radius)
    : type_(type), radius_(radius), localShapes_(std::move(shapes)), placedShapes_(localShapes_) {}

Body::~Body() {
    setSpace(nullptr);
}

std::unique_ptr<Body> Body::clone() const {
    // The local shapes are copied because the setters below place them again; user data stays
    // behind.
    auto copy = std::make_unique<Body>(type_, localShapes_, radius_);
    copy->setPosition(position_);
    copy->setAngle(angle_);
    return copy;
}

void Body::setPosition(Point position) {
    if (position != position_) {
        position_ = position;
        onPlaced();
    }
}

void Body::setAngle(double angle) {
    if (angle != angle_) {
        angle_ = angle;
        // Turning a ball moves no outline, so its last overlap check still holds.
        if (type_ != BodyType::Ball) {
            onPlaced();
        }
    }
}

void Body::setSpace(Space* space) {
    if (space == space_) {
        return;
    }
    if (space_) {
        space_->remove(*this);
    }
    space_ = space;
    // Both refer to the former space: its sensors, and its revision.
    passing_.clear();
    clearAt_ = 0;
    if (space_) {
        space_->add(*this);
    }
}

void Body::onPlaced() {
    if (type_ == BodyType::Ball) {
        clearAt_ = 0;
        return;
    }
    // Starting from the local shapes each time keeps rounding errors from adding up over many
    // moves.
    for (std::size_t i = 0; i < localShapes_.size(); ++i) {
        placedShapes_[i] = localShapes_[i].placed(position_, angle_);
    }
    if (space_) {
        space_->onObstaclesChanged();
    }
}

} // namespace rollgrave::inline engine
