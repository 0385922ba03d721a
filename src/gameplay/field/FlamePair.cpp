#include "gameplay/field/FlamePair.h"

#include "gameplay/level/FieldGeometry.h"

namespace rollgrave::gameplay {

void FlamePair::ignite(FieldEffects& effects, Point place, int times) {
    if (std::exchange(*burning_, true)) {
        return;
    }
    for (const int side : {1, -1}) {
        const auto flame = effects.play(armature_, "fire", place, times, [burning = burning_] { *burning = false; });
        if (flame && axis_ == Axis::Horizontal) {
            flame->setScaleX(side);
        } else if (flame) {
            flame->setRotation(side * 90 * DEGREE);
        }
    }
}

} // namespace rollgrave::gameplay
