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

    /// Adds an object, or brings it to the front of the objects, yet behind the one kept in front.
    void show(const GameObjectPtr& object);
    /// Keeps a node in front of every object shown after it: the boss, which is larger than a cell. Balls are
    /// added in front of it.
    void keepInFront(const DisplayObjectPtr& node);

private:
    void init() override;
    static void flyIn(Timeline& arrivals, GameObjectBase& object, int placeInQueue);
    static void growIn(Timeline& arrivals, GameObjectBase& object, double delay);
    void raiseFront();

    std::weak_ptr<DisplayObject> front_;
};

} // namespace rollgrave::gameplay
