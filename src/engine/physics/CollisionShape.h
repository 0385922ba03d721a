#pragma once

#include "engine/base/Geometry.h"

#include <bit>
#include <cstdint>
#include <optional>
#include <vector>

namespace rollgrave::inline engine {

/// A circle or a convex polygon, with the two questions that a flying circle asks of it.
class CollisionShape {
public:
    /// How a point lies to the shape's outline.
    struct Separation {
        double distance = 0; ///< px; negative inside the shape
        Point normal;        ///< unit vector out of the shape, towards the point
    };

    /// The moment at which a travelling circle first touches the shape.
    struct Touch {
        double travel = 0; ///< px that the circle's centre has covered by then
        Point normal;      ///< unit vector out of the shape, towards the circle
    };

    /// An axis-aligned extent, kept as corners because that is how it is compared.
    struct Extent {
        Point min;
        Point max;

        bool overlaps(const Extent& other) const {
            return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
        }
    };

    static CollisionShape circle(double radius, Point centre = {});
    static CollisionShape box(const Rect& area);
    /// Takes the corners in either winding. Throws `std::invalid_argument` unless they outline a convex area.
    static CollisionShape polygon(std::vector<Point> corners);

    /// A number of the owner's choosing that tells this shape from the body's others.
    int tag() const { return tag_; }
    CollisionShape withTag(int tag) const;

    /// This shape turned by `angle` radians about the origin and then moved to `position`.
    CollisionShape placed(Point position, double angle) const;

    const Extent& extent() const { return extent_; }
    Separation separation(Point point) const;

    /// Sweeps a circle that starts outside the shape along the unit vector `direction`, for at most `reach` px.
    /// A circle that rests on the outline touches it only when it heads inwards.
    std::optional<Touch> sweep(Point from, Point direction, double radius, double reach) const;

private:
    /// `std::max(0.0, value)`, spelt with a mask so that it compiles to no branch.
    static double atLeastZero(double value) {
        const auto keep = -static_cast<std::uint64_t>(value > 0);
        return std::bit_cast<double>(std::bit_cast<std::uint64_t>(value) & keep);
    }
    static std::optional<Touch> sweepToCircle(Point centre, double radius, Point from, Point direction, double reach);
    /// The unit vector from `centre` towards `point`.
    static Point normalFrom(Point centre, Point point);

    /// The side of a polygon that leaves `start`. Its normal points outwards.
    struct Edge {
        Point start;
        Point along;
        Point normal;
        double length = 0;
    };

    CollisionShape() = default;
    void setCorners(const std::vector<Point>& corners);

    std::vector<Edge> edges_; ///< empty for a circle
    Point centre_;
    double radius_ = 0;
    Extent extent_;
    int tag_ = 0;
};

// Always inline: a flying ball asks this of every shape near its path, and a call costs a tenth of the step.
[[gnu::always_inline]] inline std::optional<CollisionShape::Touch>
CollisionShape::sweep(Point from, Point direction, double radius, double reach) const {
    if (edges_.empty()) {
        return sweepToCircle(centre_, radius_ + radius, from, direction, reach);
    }
    for (const Edge& edge : edges_) {
        const double height = (from - edge.start).dot(edge.normal);
        const double closing = -direction.dot(edge.normal);
        const double gap = height - radius;
        // The tests are combined without short cuts, and most edges take one branch: fewer guesses go wrong.
        const bool clear = (gap > 0) & (gap > closing * reach); // the whole path stays clear of this edge's line
        const bool closes = (closing > 0) & (height > 0);
        if (!(clear | closes)) {
            continue;
        }
        if (clear) {
            return std::nullopt;
        }
        const double travel = atLeastZero(gap / closing);
        const double offset = (from + direction * travel - edge.start).dot(edge.along);
        if ((offset >= 0) & (offset <= edge.length)) {
            return Touch{travel, edge.normal};
        }
    }
    // Then the corners: each one that is touched no later than those before it becomes the first.
    const Edge* touched = nullptr;
    double first = reach;
    for (const Edge& edge : edges_) {
        const Point offset = from - edge.start;
        const double closing = -offset.dot(direction);
        const double discriminant = closing * closing - offset.lengthSquared() + radius * radius;
        if ((closing > 0) & (discriminant > 0)) {
            const double travel = atLeastZero(closing - std::sqrt(discriminant));
            if (travel <= first) {
                first = travel;
                touched = &edge;
            }
        }
    }
    if (!touched) {
        return std::nullopt;
    }
    return Touch{first, normalFrom(touched->start, from + direction * first)};
}

} // namespace rollgrave::inline engine
