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

    /// Adds an object, or brings it to the front of the objects.
    void show(const GameObjectPtr& object);
    /// Keeps a node behind every object shown after it, in front of the walls alone: the boss, whose art reaches
    /// beyond its cells, so that the counts of the zombies beside it stay in view. Whatever brings it to the front
    /// meanwhile, as a jump does, holds only until the next object is shown.
    void keepBehind(const DisplayObjectPtr& node);

private:
    void init() override;
    static void flyIn(Timeline& arrivals, GameObjectBase& object, int placeInQueue);
    static void growIn(Timeline& arrivals, GameObjectBase& object, double delay);
    void sinkBack();

    std::weak_ptr<DisplayObject> back_;
};

} // namespace rollgrave::gameplay
