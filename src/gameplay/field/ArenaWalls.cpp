/*
 * Builds one solid body from four boxes set around ARENA, which overlap at the corners so that no
 * gap is left; only the lower box carries the FLOOR tag.
 */
#include "gameplay/field/ArenaWalls.h"

#include "gameplay/level/FieldGeometry.h"

namespace rollgrave::gameplay {

std::unique_ptr<Body> ArenaWalls::makeBody() {
    constexpr double THICKNESS = 1000;
    constexpr Rect OUTER = ARENA.inflated(THICKNESS);
    return Body::solid({
        CollisionShape::box({OUTER.x, OUTER.y, OUTER.width, THICKNESS}),
        CollisionShape::box({OUTER.x, ARENA.bottom(), OUTER.width, THICKNESS}).withTag(FLOOR),
        CollisionShape::box({OUTER.x, OUTER.y, THICKNESS, OUTER.height}),
        CollisionShape::box({ARENA.right(), OUTER.y, THICKNESS, OUTER.height}),
    });
}

} // namespace rollgrave::gameplay
