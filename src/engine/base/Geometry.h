#pragma once

#include <algorithm>
#include <cmath>

/// Plane geometry. The y axis points down and angles are radians, so positive angles turn clockwise on the screen.
namespace rollgrave::inline engine {

/// A position or a vector.
struct Point {
    double x = 0;
    double y = 0;

    static Point polar(double length, double angle) { return {length * std::cos(angle), length * std::sin(angle)}; }

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(double divisor) const { return {x / divisor, y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
    constexpr bool operator==(const Point&) const = default;

    constexpr double dot(Point other) const { return x * other.x + y * other.y; }
    constexpr double cross(Point other) const { return x * other.y - y * other.x; }
    constexpr double lengthSquared() const { return dot(*this); }
    double length() const { return std::sqrt(lengthSquared()); }
    double angle() const { return std::atan2(y, x); }
    /// The zero vector stays zero.
    Point normalized() const { return *this == Point{} ? *this : *this / length(); }
    Point rotated(double by) const {
        const Point turn = polar(1, by);
        return {x * turn.x - y * turn.y, x * turn.y + y * turn.x};
    }
};

/// An axis-aligned rectangle by its top-left corner and size.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static constexpr Rect fromEdges(double left, double top, double right, double bottom) {
        return {left, top, right - left, bottom - top};
    }

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
    constexpr bool operator==(const Rect&) const = default;

    /// The left and top edges are inside, the right and bottom edges outside.
    constexpr bool contains(Point point) const {
        return point.x >= x && point.y >= y && point.x < right() && point.y < bottom();
    }
    constexpr bool intersects(const Rect& other) const { return !intersection(other).isEmpty(); }
    constexpr Rect intersection(const Rect& other) const {
        const Rect common = fromEdges(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                                      std::min(bottom(), other.bottom()));
        return common.isEmpty() ? Rect{} : common;
    }
    /// The smallest rectangle around both; an empty one counts by its position.
    constexpr Rect united(const Rect& other) const {
        return fromEdges(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                         std::max(bottom(), other.bottom()));
    }
    constexpr Rect inflated(double margin) const {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }
};

/// An affine transform: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static constexpr Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static constexpr Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    static Matrix rotation(double angle) {
        const Point turn = Point::polar(1, angle);
        return {turn.x, turn.y, -turn.y, turn.x, 0, 0};
    }

    constexpr bool operator==(const Matrix&) const = default;

    /// This transform first, `next` after it.
    constexpr Matrix then(const Matrix& next) const {
        return {a * next.a + b * next.c,
                a * next.b + b * next.d,
                c * next.a + d * next.c,
                c * next.b + d * next.d,
                tx * next.a + ty * next.c + next.tx,
                tx * next.b + ty * next.d + next.ty};
    }
    constexpr double determinant() const { return a * d - b * c; }
    /// A transform that flattens the plane has no inverse; it gives the one that maps everything to the origin.
    constexpr Matrix inverted() const {
        const double det = determinant();
        if (det == 0) {
            return scaling(0, 0);
        }
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }

    constexpr Point apply(Point point) const {
        return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
    }
    /// The axis-aligned bounds of the transformed rectangle.
    constexpr Rect apply(const Rect& rect) const {
        const Point origin = apply(Point{rect.x, rect.y});
        const Point across{a * rect.width, b * rect.width};
        const Point down{c * rect.height, d * rect.height};
        return Rect::fromEdges(origin.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
                               origin.y + std::min(across.y, 0.0) + std::min(down.y, 0.0),
                               origin.x + std::max(across.x, 0.0) + std::max(down.x, 0.0),
                               origin.y + std::max(across.y, 0.0) + std::max(down.y, 0.0));
    }
};

} // namespace rollgrave::inline engine
