/*
 * Flies balls among fixed obstacles and reports what they strike. step takes each ball through
 * fly, which moves it to its nearest hit, bounces it off a solid or notes a sensor as entered,
 * reports, and goes on with the time left. Hits gather in struck_ and the hook runs from
 * reportStruck alone, never during a grid visit, because a hook may remove bodies or change
 * obstacles. When the revision has moved on, the grid is rebuilt at its next use and a ball is
 * freed from overlaps before it flies.
 */
#include "engine/physics/Space.h"

#include <cmath>
#include <numbers>

namespace rollgrave::inline engine {
namespace {

/// px of overlap that are rounding error, not contact.
constexpr double TOUCH_TOLERANCE = 1e-6;
/// px within which a second shape shares a bounce. For a ball of radius 20 a seam is then 4 px wide.
constexpr double SEAM_TOLERANCE = 0.1;
/// A ball wedged in a gap of its own width bounces on the spot; it loses the rest of such a step.
constexpr int MAX_CONTACTS_PER_STEP = 256;
/// px that a probe sweeps at a time, so that it searches a strip of the grid rather than all of it.
constexpr double PROBE_STRIDE = 160;

// nearestFreePlace tries pushes first, then rings out to 512 * 4 = 2048 px, with places 360 / 32 =
// 11.25 degrees apart.
constexpr int MAX_PUSHES = 4;
constexpr double ESCAPE_RING_SPACING = 4; // px
constexpr int ESCAPE_RINGS = 512;
constexpr int ESCAPE_DIRECTIONS = 32;

Point reflected(Point vector, Point normal) {
    // The normal must have length 1. (3, 4) against (0, -1) has the dot product -4 and becomes (3,
    // -4).
    return vector - normal * (2 * vector.dot(normal));
}

CollisionShape::Extent extentOfPath(Point from, Point to, double margin) {
    return {{std::min(from.x, to.x) - margin, std::min(from.y, to.y) - margin},
            {std::max(from.x, to.x) + margin, std::max(from.y, to.y) + margin}};
}

bool touches(const Body& ball, const Body& obstacle) {
    return std::ranges::any_of(obstacle.shapes(), [&](const CollisionShape& shape) {
        // Without the tolerance, a ball that has just reached a sensor's outline could count as
        // outside, and the sensor would be struck again.
        return shape.separation(ball.position()).distance <= ball.radius() + TOUCH_TOLERANCE;
    });
}

} // namespace

Space::Space(const Rect& area) : grid_(area) {}

Space::~Space() {
    for (const auto* bodies : {&balls_, &obstacles_}) {
        for (Body* body : *bodies) {
            // A body may outlive its space; its destructor must then find no space to leave.
            body->space_ = nullptr;
        }
    }
}

void Space::add(Body& body) {
    if (body.type() == BodyType::Ball) {
        balls_.push_back(&body);
    } else {
        obstacles_.push_back(&body);
        onObstaclesChanged();
    }
}

void Space::remove(Body& body) {
    if (body.type() == BodyType::Ball) {
        *std::ranges::find(balls_, &body) = nullptr;
        // During a step the slot stays behind as null, so that the other balls keep their slot
        // numbers; the end of the step drops it.
        if (!stepping_) {
            std::erase(balls_, nullptr);
        }
        return;
    }
    std::erase(obstacles_, &body);
    onObstaclesChanged();
    // The body may be about to be destroyed, so balls and waiting hits must forget it.
    // reportStruck passes over a hit without an obstacle.
    for (Body* ball : balls_) {
        if (ball) {
            std::erase(ball->passing_, &body);
        }
    }
    for (Hit& hit : struck_) {
        if (hit.obstacle == &body) {
            hit.obstacle = nullptr;
        }
    }
}

const ShapeGrid& Space::grid() {
    if (gridRevision_ != revision_) {
        grid_.rebuild(obstacles_);
        gridRevision_ = revision_;
    }
    return grid_;
}

void Space::step(double seconds) {
    /// Leaves the lists whole even when a hook throws.
    struct Stepping {
        Space& space;
        ~Stepping() {
            space.stepping_ = false;
            space.struck_.clear();
            std::erase(space.balls_, nullptr);
        }
    };
    const Stepping stepping{*this};
    stepping_ = true;
    // The count is taken once, so a ball that a hook adds waits for the next step. Slot numbers
    // stay valid when the list grows.
    for (std::size_t slot = 0, count = balls_.size(); slot < count; ++slot) {
        fly(slot, seconds);
    }
}

void Space::fly(std::size_t slot, double seconds) {
    for (int contacts = 0; balls_[slot] && contacts < MAX_CONTACTS_PER_STEP; ++contacts) {
        Body& ball = *balls_[slot];
        if (ball.clearAt_ != revision_) {
            pushOut(ball);
            reportStruck(slot);
            continue;
        }
        const double speed = ball.velocity_.length();
        if (speed == 0) {
            return;
        }
        // Once the ball has left a sensor, entering it again is a new hit.
        std::erase_if(ball.passing_, [&](const Body* sensor) { return !touches(ball, *sensor); });
        const Point direction = ball.velocity_ / speed;
        const double reach = speed * seconds;
        const auto hit = firstHit(ball.position_, direction, ball.radius_, reach, &ball);
        ball.position_ += direction * (hit ? hit->travel : reach);
        if (!hit) {
            return;
        }
        // At 200 px per second, a hit after 4 px uses 0.02 of 0.05 seconds and leaves 0.03 for the
        // next pass.
        seconds = std::max(0.0, seconds - hit->travel / speed);
        if (hit->obstacle->type() == BodyType::Sensor) {
            // Noted before the hook runs, so that the next pass ignores this sensor and remove can
            // erase it if the hook takes it away.
            ball.passing_.push_back(hit->obstacle);
            struck_.push_back(*hit);
        } else {
            bounce(ball, *hit);
        }
        reportStruck(slot);
    }
}

std::optional<Space::Hit> Space::firstHit(Point from, Point direction, double radius, double reach, const Body* ball) {
    std::optional<Hit> first;
    grid().forEachNear(extentOfPath(from, from + direction * reach, radius), [&](const ShapeGrid::Entry& near) {
        std::optional<CollisionShape::Touch> touch;
        if (near.sensor) {
            if (!ball || std::ranges::find(ball->passing_, near.body) != ball->passing_.end()) {
                return;
            }
            if (near.shape->separation(from).distance < radius) {
                touch.emplace(); // the ball was put inside it
            }
        }
        if (!touch) {
            touch = near.shape->sweep(from, direction, radius, reach);
        }
        // On equal travel the shape visited first stays, so ties follow the grid's fixed order.
        if (touch && (!first || touch->travel < first->travel)) {
            first = Hit{near.body, near.shape->tag(), touch->travel, touch->normal};
            reach = touch->travel;
        }
    });
    return first;
}

void Space::bounce(Body& ball, const Hit& hit) {
    const Point incoming = ball.velocity_;
    ball.velocity_ = reflected(incoming, hit.normal);
    struck_.push_back(hit);

    // A neighbour that this same reflection turns the ball away from shares the bounce: that is a seam.
    // One that the ball still heads for, as in a corner, gets a bounce of its own.
    const double range = ball.radius_ + SEAM_TOLERANCE;
    grid().forEachNear(extentOfPath(ball.position_, ball.position_, range), [&](const ShapeGrid::Entry& near) {
        // A body is reported once per bounce, however many of its shapes are near.
        if (near.sensor || std::ranges::find(struck_, near.body, &Hit::obstacle) != struck_.end()) {
            return;
        }
        const auto [distance, normal] = near.shape->separation(ball.position_);
        // When (0, 5) meets the seam of two level tops, both normals are (0, -1) and the second
        // top shares the bounce. In a corner, (3, 4) leaves the floor as (3, -4) and still heads
        // for a wall with the normal (-1, 0), which is left to a later pass.
        if (distance <= range && incoming.dot(normal) < 0 && ball.velocity_.dot(normal) >= 0) {
            struck_.push_back({near.body, near.shape->tag(), 0, normal});
        }
    });
}

void Space::reportStruck(std::size_t slot) {
    for (const Hit& hit : struck_) {
        // Tested for each hit, since an earlier call of the hook may have removed the ball or the
        // obstacle.
        if (hook_ && balls_[slot] && hit.obstacle) {
            hook_({*balls_[slot], *hit.obstacle, hit.shapeTag});
        }
    }
    struck_.clear();
}

std::optional<Space::Hit> Space::deepestOverlap(Point position, double radius) {
    std::optional<Hit> deepest;
    grid().forEachNear(extentOfPath(position, position, radius), [&](const ShapeGrid::Entry& near) {
        if (!near.sensor) {
            const auto [distance, normal] = near.shape->separation(position);
            // Here travel holds the depth: with radius 20, a distance of 15 overlaps by 5, and a
            // centre 3 px inside by 23.
            if (radius - distance > (deepest ? deepest->travel : TOUCH_TOLERANCE)) {
                deepest = Hit{near.body, near.shape->tag(), radius - distance, normal};
            }
        }
    });
    return deepest;
}

void Space::pushOut(Body& ball) {
    // Set even if no free place turns up, or fly would push the ball again in every pass.
    ball.clearAt_ = revision_;
    const auto overlap = deepestOverlap(ball.position_, ball.radius_);
    if (!overlap) {
        return;
    }
    ball.position_ = nearestFreePlace(ball.position_, ball.radius_);
    // A ball that already heads outwards keeps its velocity, and no hit is reported.
    if (ball.velocity_.dot(overlap->normal) < 0) {
        bounce(ball, *overlap);
    }
}

Point Space::nearestFreePlace(Point position, double radius) {
    Point pushed = position;
    for (int push = 0; push <= MAX_PUSHES; ++push) {
        const auto overlap = deepestOverlap(pushed, radius);
        if (!overlap) {
            return pushed;
        }
        // Leaves the ball on the outline of the deepest shape, perhaps inside another one, hence
        // the next look.
        pushed += overlap->normal * overlap->travel;
    }
    // The shapes hand the ball back and forth, as the blocks of a wall do: look around in widening rings.
    for (int ring = 1; ring <= ESCAPE_RINGS; ++ring) {
        for (int i = 0; i < ESCAPE_DIRECTIONS; ++i) {
            const double angle = 2 * std::numbers::pi * i / ESCAPE_DIRECTIONS;
            const Point place = position + Point::polar(ring * ESCAPE_RING_SPACING, angle);
            if (!deepestOverlap(place, radius)) {
                return place;
            }
        }
    }
    // With no free place in any ring, the ball stays where it was.
    return position;
}

std::optional<Space::Bounce> Space::probe(Point from, Point direction, double radius, double reach) {
    // A reach of 400 is searched as 160, 160 and 80 px. Passing null for the ball makes firstHit
    // skip sensors.
    for (double flown = 0; flown < reach; flown += PROBE_STRIDE) {
        const Point start = from + direction * flown;
        if (const auto hit = firstHit(start, direction, radius, std::min(PROBE_STRIDE, reach - flown), nullptr)) {
            return Bounce{start + direction * hit->travel, reflected(direction, hit->normal), hit->obstacle,
                          hit->shapeTag};
        }
    }
    return std::nullopt;
}

} // namespace rollgrave::inline engine
