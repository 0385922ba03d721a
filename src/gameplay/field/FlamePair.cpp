#include "gameplay/field/FlamePair.h"

#include "gameplay/level/FieldGeometry.h"

#include <algorithm>

namespace rollgrave::gameplay {

void FlamePair::ignite(FieldEffects& effects, Point place, int times) {
    if (std::exchange(*burning_, true)) {
        return;
    }
    const bool horizontal = axis_ == Axis::Horizontal;
    const double from = horizontal ? place.x : place.y;
    const double frame = horizontal ? FIELD_WIDTH : FIELD_HEIGHT;
    for (const int side : {1, -1}) {
        const auto flame = effects.play(armature_, "fire", place, times, [burning = burning_] { *burning = false; });
        if (!flame) {
            continue;
        }
        // Stretched or squeezed along its run, so that its rounded tip comes to rest on the field's frame.
        const double length = std::max(0.0, side > 0 ? frame - from : from) / JET_LENGTH;
        if (horizontal) {
            flame->setScaleX(side * length);
        } else {
            flame->setScaleX(length);
            flame->setRotation(side * 90 * DEGREE);
        }
    }
}

} // namespace rollgrave::gameplay
