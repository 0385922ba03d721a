#pragma once

#include "engine/base/Geometry.h"

namespace rollgrave::core {

/// A curve that runs from t = 0 to t = 1.
class Line {
public:
    virtual ~Line() = default;

    virtual Point get(double t) const = 0;
    virtual double getLength() const = 0;
};

/// A quadratic Bezier curve from `p0` to `p2`, drawn towards `p1`.
class Bezye final : public Line {
public:
    Bezye(Point p0, Point p1, Point p2) : p0_(p0), p1_(p1), p2_(p2) {}

    Point get(double t) const override;
    /// Measured along a hundred chords.
    double getLength() const override;

    Point getP0() const { return p0_; }
    Point getP1() const { return p1_; }
    Point getP2() const { return p2_; }

private:
    Point p0_;
    Point p1_;
    Point p2_;
};

} // namespace rollgrave::core
