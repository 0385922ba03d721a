/*
 * Builds the collision outlines in field units, with y growing downwards, each as a list because
 * one object may need several shapes.
 */
#include "gameplay/objects/BodyCreatorHelper.h"

#include "gameplay/level/FieldGeometry.h"

namespace rollgrave::gameplay::BodyCreatorHelper {

Shapes getCircle(double radius) {
    return {CollisionShape::circle(radius)};
}

Shapes getRect(int width, int height) {
    return {CollisionShape::box({-HALF_TILE, -HALF_TILE, TILE * width, TILE * height})};
}

Shapes getTriangle(int type) {
    // Odd types have the right angle on the left, types 1 and 2 at the bottom. Type 4 gives x =
    // HALF_TILE and y = -HALF_TILE, the upper right corner.
    const double x = type % 2 == 1 ? -HALF_TILE : HALF_TILE;
    const double y = type <= 2 ? HALF_TILE : -HALF_TILE;
    return {CollisionShape::polygon({{x, y}, {x, -y}, {-x, y}})}; // (x, y) is the right angle
}

Shapes getHexagon() {
    constexpr double FAR = HALF_TILE;
    constexpr double NEAR = HALF_TILE / 2;
    return {CollisionShape::polygon({{-FAR, 0}, {-NEAR, -FAR}, {NEAR, -FAR}, {FAR, 0}, {NEAR, FAR}, {-NEAR, FAR}})};
}

Shapes getRhomb() {
    return {CollisionShape::polygon({{-HALF_TILE, 0}, {0, -HALF_TILE}, {HALF_TILE, 0}, {0, HALF_TILE}})};
}

Shapes getTurnstile(int blades, int size) {
    const double length = TILE * size;
    // For size 2 a bar is two tiles long and half a tile thick.
    const double thickness = length / 4;
    Shapes bars{CollisionShape::box({-length / 2, -thickness / 2, length, thickness})};
    if (blades == 4) {
        bars.push_back(CollisionShape::box({-thickness / 2, -length / 2, thickness, length}));
    }
    return bars;
}

Shapes getBoss(int size) {
    // Starts at a negative y, so the square rises above its origin.
    return {CollisionShape::box({0, -TILE * size, TILE * size, TILE * size})};
}

} // namespace rollgrave::gameplay::BodyCreatorHelper
