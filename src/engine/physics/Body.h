#pragma once

#include "engine/physics/CollisionShape.h"

#include <cstdint>
#include <memory>
#include <span>

namespace rollgrave::inline engine {

class Space;

enum class BodyType {
    Ball,   ///< a circle that flies, bounces without loss, and never meets another ball
    Solid,  ///< stays where it is put; balls bounce off it
    Sensor, ///< stays where it is put; balls fly through it
};

/// One thing in a `Space`. Its owner keeps it; destroying it takes it out of the space, even from inside a hook.
class Body {
public:
    static std::unique_ptr<Body> ball(double radius);
    /// The shapes are given around the body's own origin.
    static std::unique_ptr<Body> solid(std::vector<CollisionShape> shapes);
    static std::unique_ptr<Body> sensor(std::vector<CollisionShape> shapes);

    Body(BodyType type, std::vector<CollisionShape> shapes, double radius);
    ~Body();
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;

    /// A body of the same shapes at the same place, at rest and in no space.
    std::unique_ptr<Body> clone() const;

    BodyType type() const { return type_; }
    /// px; 0 unless the body is a ball.
    double radius() const { return radius_; }
    /// The shapes where they stand now, in the space's coordinates. A ball has none.
    std::span<const CollisionShape> shapes() const { return placedShapes_; }

    Point position() const { return position_; }
    void setPosition(Point position);

    /// Radians, from the x axis towards the y axis.
    double angle() const { return angle_; }
    void setAngle(double angle);

    /// px per second. Only balls move.
    Point velocity() const { return velocity_; }
    void setVelocity(Point velocity) { velocity_ = velocity; }

    Space* space() const { return space_; }
    /// Joins a space, leaving the former one; null only leaves. Allowed inside a hook.
    void setSpace(Space* space);

    /// What the body stands for. `T` must be the type that it was set with.
    template <typename T>
    T* userData() const {
        return static_cast<T*>(userData_);
    }
    template <typename T>
    void setUserData(T* data) {
        userData_ = data;
    }

private:
    friend class Space;

    void onPlaced();

    BodyType type_;
    double radius_;
    Point position_;
    Point velocity_;
    double angle_ = 0;
    Space* space_ = nullptr;
    void* userData_ = nullptr;
    std::vector<CollisionShape> localShapes_;
    std::vector<CollisionShape> placedShapes_;

    /// Of a ball: the sensors that it is inside of, whose hook has run for this pass.
    std::vector<const Body*> passing_;
    /// Of a ball: the space's revision at which it was last known to overlap nothing solid; 0 after a jump.
    std::uint64_t clearAt_ = 0;
};

} // namespace rollgrave::inline engine
