#pragma once

#include "engine/runtime/Promise.h"
#include "gameplay/field/FieldGrid.h"

namespace rollgrave::inline engine {
class Timeline;
} // namespace rollgrave::inline engine

namespace rollgrave::gameplay {

/// The layer of the objects, the balls and the boss. It brings the grid's objects into view as their rows arrive.
class ObjectsContainer final : public toolkit::Clip {
public:
    /// Shows every object whose row is in view, and restacks them so that higher rows overlap lower ones.
    /// With `animation`, newcomers fly in, or grow in their cells after `staticObjectsDelay` seconds; the promise
    /// settles when they have.
    Promise updateVisible(const FieldGrid& grid, bool animation, double staticObjectsDelay);

private:
    void init() override;
    static void flyIn(Timeline& arrivals, GameObjectBase& object, int placeInQueue);
    static void growIn(Timeline& arrivals, GameObjectBase& object, double delay);
};

} // namespace rollgrave::gameplay
