#pragma once

#include "engine/base/Geometry.h"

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

} // namespace rollgrave::inline engine
