/*
 * Converts a placement between pose and matrix on demand. Writing one form marks the other stale,
 * and the getters in the header rebuild it; set and setMatrix never leave both stale at once.
 */
#include "engine/display/Transform.h"

#include <numbers>

namespace rollgrave::inline engine {
namespace {

constexpr double SAME_ANGLE_TOLERANCE = 1e-4;

/// Exact for no turn and half a turn, which keeps upright and flipped nodes on their axes.
Point directionOf(double angle) {
    if (angle == 0) {
        return {1, 0};
    }
    return std::abs(angle) == std::numbers::pi ? Point{-1, 0} : Point::polar(1, angle);
}

} // namespace

bool Transform::set(double Pose::*property, double value) {
    // pose() first decomposes a stale pose, so the other properties are up to date when this one
    // is written.
    if (pose().*property == value) {
        return false;
    }
    pose_.*property = value;
    matrixStale_ = true;
    return true;
}

void Transform::setMatrix(const Matrix& matrix) {
    matrix_ = matrix;
    matrixStale_ = false;
    poseStale_ = true;
}

void Transform::compose() const {
    const Point across = directionOf(pose_.rotation + pose_.skewY) * pose_.scaleX;
    const Point down = directionOf(pose_.rotation + pose_.skewX) * pose_.scaleY;
    matrix_ = {across.x, across.y, -down.y, down.x, 0, 0};
    // The translation is still 0 here, so this is where scale, skew and rotation take the pivot;
    // subtracting it below makes the pivot land on x, y.
    const Point pivot = matrix_.apply(Point{pose_.pivotX, pose_.pivotY});
    matrix_.tx = pose_.x - pivot.x;
    matrix_.ty = pose_.y - pivot.y;
    matrixStale_ = false;
}

void Transform::decompose() const {
    const Point across{matrix_.a, matrix_.b};
    const Point down{matrix_.d, -matrix_.c};
    // Replaces the whole pose, so the pivot becomes 0: a matrix does not tell it apart from the
    // position.
    pose_ = {.x = matrix_.tx, .y = matrix_.ty, .scaleX = across.length(), .scaleY = down.length()};
    // The remainder treats angles a full turn apart, such as pi and -pi, as the same. A matrix
    // with a = -1 and d = 1 has directions half a turn apart and gets skewY = pi instead of a
    // rotation.
    if (std::abs(std::remainder(across.angle() - down.angle(), 2 * std::numbers::pi)) < SAME_ANGLE_TOLERANCE) {
        pose_.rotation = across.angle();
    } else {
        pose_.skewX = down.angle();
        pose_.skewY = across.angle();
    }
    poseStale_ = false;
}

} // namespace rollgrave::inline engine
