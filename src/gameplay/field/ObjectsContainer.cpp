/*
 * Puts the grid's objects on the layer and animates the newcomers. updateVisible walks the rows in
 * view, adds the objects it meets and hands newcomers to flyIn or growIn, which both write their
 * tweens into one timeline; its promise goes back to the caller. updateVisible, show and
 * keepBehind all end in sinkBack, as adding children disturbs the place of the node kept behind.
 */
#include "gameplay/field/ObjectsContainer.h"

#include "engine/animation/tween/Timeline.h"
#include "gameplay/field/Sounds.h"

namespace rollgrave::gameplay {
namespace {

constexpr Point GRAVEYARD_GATE{FIELD_WIDTH / 2, -40};
constexpr double FLIGHT_SECONDS = 1;
constexpr double FLIGHT_SPACING_SECONDS = 0.03;
constexpr double GROWTH_SECONDS = 0.5;
constexpr double ARRIVAL_SPREAD_SECONDS = 0.5;

} // namespace

void ObjectsContainer::init() {
    Clip::init();
    setTouchable(false);
}

Promise ObjectsContainer::updateVisible(const FieldGrid& grid, bool animation, double staticObjectsDelay) {
    if (animation) {
        sounds().playNewZombieAppear();
    }
    Timeline& arrivals = timeline(scope());
    int flying = 0;
    for (int x = 0; x < GAME_WIDTH; ++x) {
        for (int y = grid.getMaxY(); y >= 0 && grid.isRowInView(y); --y) {
            const GameObjectPtr object = grid.at({x, y});
            // A block of several cells is met once for each of them, so only its anchor cell
            // counts: a block of 2 by 2 is added once, not four times.
            if (!object || object->anchor() != Cell{x, y}) {
                continue;
            }
            const bool arrives = animation && !object->isShown();
            addChild(object);
            if (arrives && object->needMoveOnStart()) {
                flyIn(arrivals, *object, flying++);
            } else if (arrives) {
                growIn(arrivals, *object, staticObjectsDelay);
            }
        }
    }
    sinkBack();
    return arrivals.finished();
}

void ObjectsContainer::show(const GameObjectPtr& object) {
    addChild(object);
    sinkBack();
}

void ObjectsContainer::keepBehind(const DisplayObjectPtr& node) {
    back_ = node;
    sinkBack();
}

// Leaves a node alone that has expired or hangs elsewhere. If the node is the only child, the
// index falls to 0, since 1 would lie past the end.
void ObjectsContainer::sinkBack() {
    // The walls come first.
    if (const DisplayObjectPtr back = back_.lock(); back && back->parent() == this) {
        setChildIndex(*back, std::min(1, numChildren() - 1));
    }
}

void ObjectsContainer::flyIn(Timeline& arrivals, GameObjectBase& object, int placeInQueue) {
    const double seconds = FLIGHT_SECONDS + runtime().random().between(0, ARRIVAL_SPREAD_SECONDS);
    // The target is read while the object still stands in its cell, so this must come before
    // setPosition below. Place 2 in the queue starts after 0.06 seconds and flies for 1 to 1.5
    // seconds.
    arrivals.insert(placeInQueue * FLIGHT_SPACING_SECONDS, object, seconds)
        .position(object.position())
        .onStart([&object] {
            object.setVisible(true);
            object.move();
        })
        .onComplete([&object] { object.stay(); });
    object.setPosition(GRAVEYARD_GATE);
    object.setVisible(false);
}

void ObjectsContainer::growIn(Timeline& arrivals, GameObjectBase& object, double delay) {
    object.setScale(0);
    arrivals.insert(delay + runtime().random().between(0, ARRIVAL_SPREAD_SECONDS), object, GROWTH_SECONDS)
        .scale(1)
        .ease(Ease::BackOut);
}

} // namespace rollgrave::gameplay
