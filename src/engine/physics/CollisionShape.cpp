/*
 * Builds circles and convex polygons and measures how a point or a travelling circle lies to them.
 * A polygon is kept as edges with outward unit normals, and a shape without edges is treated as a
 * circle. polygon checks and orders the corners before setCorners derives the edges and the
 * extent; placed skips the checks, because turning and moving keep both the order and the
 * convexity.
 */
#include "engine/physics/CollisionShape.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace rollgrave::inline engine {
namespace {

/// Positive where the outline turns from the x axis towards the y axis at this corner.
double turnAt(const std::vector<Point>& corners, std::size_t index) {
    const Point in = corners[index] - corners[(index + corners.size() - 1) % corners.size()];
    const Point out = corners[(index + 1) % corners.size()] - corners[index];
    return in.cross(out);
}

CollisionShape::Separation separationFromCircle(Point centre, double radius, Point point) {
    const Point offset = point - centre;
    const double distance = offset.length();
    // At the very centre there is no direction to take, so a fixed unit vector avoids a division
    // by zero.
    return {distance - radius, distance > 0 ? offset / distance : Point{0, -1}};
}

} // namespace

/// Where a travelling point first comes within `radius` of `centre`.
std::optional<CollisionShape::Touch> CollisionShape::sweepToCircle(Point centre, double radius, Point from,
                                                                   Point direction, double reach) {
    const Point offset = from - centre;
    // The distance along the path to the point nearest the centre; the circle is entered the root
    // of the discriminant before that. From 50 px straight in front of a radius of 30, closing is
    // 50, the discriminant 900 and the travel 50 - 30 = 20.
    const double closing = -offset.dot(direction);
    const double discriminant = closing * closing - offset.lengthSquared() + radius * radius;
    if (closing <= 0 || discriminant <= 0) {
        return std::nullopt;
    }
    // A start that overlaps by a rounding error would give a negative travel; it touches at once
    // instead.
    const double travel = std::max(0.0, closing - std::sqrt(discriminant));
    if (travel > reach) {
        return std::nullopt;
    }
    return Touch{travel, normalFrom(centre, from + direction * travel)};
}

Point CollisionShape::normalFrom(Point centre, Point point) {
    return separationFromCircle(centre, 0, point).normal;
}

CollisionShape CollisionShape::circle(double radius, Point centre) {
    CollisionShape shape;
    shape.centre_ = centre;
    shape.radius_ = radius;
    shape.extent_ = {centre - Point{radius, radius}, centre + Point{radius, radius}};
    return shape;
}

CollisionShape CollisionShape::box(const Rect& area) {
    return polygon({{area.x, area.y}, {area.right(), area.y}, {area.right(), area.bottom()}, {area.x, area.bottom()}});
}

CollisionShape CollisionShape::polygon(std::vector<Point> corners) {
    if (corners.size() < 3) {
        throw std::invalid_argument("a polygon needs three corners or more");
    }
    // Corner 0 decides the winding, and the loop below demands the same turn of every corner.
    if (turnAt(corners, 0) < 0) {
        std::ranges::reverse(corners);
    }
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // Written as a negation so that NaN fails too. A repeated corner turns by 0 and is
        // refused, which spares setCorners a division by a zero length.
        if (!(turnAt(corners, i) > 0)) {
            throw std::invalid_argument("a polygon must be convex");
        }
    }
    CollisionShape shape;
    shape.setCorners(corners);
    return shape;
}

void CollisionShape::setCorners(const std::vector<Point>& corners) {
    edges_.reserve(corners.size());
    extent_ = {corners.front(), corners.front()};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Point start = corners[i];
        const Point side = corners[(i + 1) % corners.size()] - start;
        const double length = side.length();
        const Point along = side / length;
        // In this winding a side along (1, 0) has the inside towards positive y, so its normal is
        // (0, -1).
        edges_.push_back({start, along, {along.y, -along.x}, length});
        extent_.min = {std::min(extent_.min.x, start.x), std::min(extent_.min.y, start.y)};
        extent_.max = {std::max(extent_.max.x, start.x), std::max(extent_.max.y, start.y)};
    }
}

CollisionShape CollisionShape::withTag(int tag) const {
    CollisionShape shape = *this;
    shape.tag_ = tag;
    return shape;
}

CollisionShape CollisionShape::placed(Point position, double angle) const {
    const Matrix placement = Matrix::rotation(angle).then(Matrix::translation(position.x, position.y));
    if (edges_.empty()) {
        return circle(radius_, placement.apply(centre_)).withTag(tag_);
    }
    std::vector<Point> corners;
    corners.reserve(edges_.size());
    for (const Edge& edge : edges_) {
        corners.push_back(placement.apply(edge.start));
    }
    CollisionShape shape;
    shape.tag_ = tag_;
    shape.setCorners(corners);
    return shape;
}

CollisionShape::Separation CollisionShape::separation(Point point) const {
    if (edges_.empty()) {
        return separationFromCircle(centre_, radius_, point);
    }
    // Outside a convex outline, the nearest point lies on the edge that the point is highest above.
    const Edge* facing = &edges_.front();
    // Inside, every height is negative and the greatest belongs to the nearest side. In a 100 by
    // 40 box at the origin, (50, 10) has the heights -10, -50, -30 and -50, so its distance is
    // -10.
    double height = -std::numeric_limits<double>::infinity();
    for (const Edge& edge : edges_) {
        const double above = (point - edge.start).dot(edge.normal);
        if (above > height) {
            height = above;
            facing = &edge;
        }
    }
    const double offset = (point - facing->start).dot(facing->along);
    if (height <= 0 || (offset >= 0 && offset <= facing->length)) {
        return {height, facing->normal};
    }
    // Past the end of the edge a corner is nearest. For (103, -4) and a 100 by 40 box at the
    // origin, the top is highest with 4, the offset 103 is cut to 100, and the distance to (100,
    // 0) is 5.
    return separationFromCircle(facing->start + facing->along * std::clamp(offset, 0.0, facing->length), 0, point);
}

} // namespace rollgrave::inline engine
