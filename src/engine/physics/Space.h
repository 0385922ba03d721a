#pragma once

#include "engine/physics/ShapeGrid.h"

#include <functional>

namespace rollgrave::inline engine {

/// A ball has bounced off a solid body or has entered a sensor.
struct Contact {
    Body& ball;
    Body& obstacle;
    int shapeTag; ///< of the obstacle's shape that was touched
};

/// Flies balls among fixed shapes. Every path is swept exactly, so no speed tunnels, and a bounce loses nothing.
class Space {
public:
    /// Where a probe meets its first solid shape.
    struct Bounce {
        Point position;  ///< of the probe's centre
        Point direction; ///< unit vector in which it flies on
        const Body* obstacle = nullptr;
        int shapeTag = 0;
    };

    /// Runs once per bounce and once per pass through a sensor, with the ball at the point of contact and already
    /// reflected. It may turn, move, add, remove or destroy any body; the rest of the step follows suit.
    using ContactHook = std::function<void(const Contact&)>;

    /// `area` is where the balls are expected; it tunes the search and confines nothing.
    explicit Space(const Rect& area);
    ~Space();
    Space(const Space&) = delete;
    Space& operator=(const Space&) = delete;

    void setContactHook(ContactHook hook) { hook_ = std::move(hook); }

    /// Flies each ball for `seconds`, in the order of joining. A ball that a hook adds waits for the next step.
    void step(double seconds);

    /// Flies a probe as `step` would fly a ball, up to its first bounce, if that comes within `reach` px.
    /// Sensors are passed and no hook runs.
    std::optional<Bounce> probe(Point from, Point direction, double radius, double reach);

    /// The place to which a ball put at `position` is pushed: `position` itself when nothing solid overlaps it.
    Point nearestFreePlace(Point position, double radius);

    /// The balls, in the order of joining. Inside a hook, one that left during the step shows as null.
    std::span<Body* const> liveBodies() const { return balls_; }
    /// The solid bodies and the sensors.
    std::span<Body* const> obstacles() const { return obstacles_; }

private:
    friend class Body;

    struct Hit {
        Body* obstacle = nullptr;
        int shapeTag = 0;
        double travel = 0; ///< px
        Point normal;
    };

    void add(Body& body);
    void remove(Body& body);
    void onObstaclesChanged() { ++revision_; }
    const ShapeGrid& grid();

    void fly(std::size_t slot, double seconds);
    /// `ball` is null for a probe, which meets no sensors.
    std::optional<Hit> firstHit(Point from, Point direction, double radius, double reach, const Body* ball);
    /// How deep, and in which direction, a circle reaches into the solid shape that it overlaps most.
    std::optional<Hit> deepestOverlap(Point position, double radius);
    void pushOut(Body& ball);
    void bounce(Body& ball, const Hit& hit);
    void reportStruck(std::size_t slot);

    std::vector<Body*> balls_;
    std::vector<Body*> obstacles_;
    std::vector<Hit> struck_; ///< the contacts of one moment, waiting for the hook
    ContactHook hook_;
    ShapeGrid grid_;
    std::uint64_t revision_ = 1; ///< grows whenever an obstacle comes, goes or moves
    std::uint64_t gridRevision_ = 0;
    bool stepping_ = false;
};

} // namespace rollgrave::inline engine
