/*
 * Keeps the size of the root node, announces changes to it, and makes the stage the fallback
 * target of touches inside its area.
 */
#include "engine/display/Stage.h"

namespace rollgrave::inline engine {

Stage::Stage(int width, int height) : width_(width), height_(height) {
    stage_ = this;
}

void Stage::resize(int width, int height) {
    // Stored in a statement of its own: joined by || in one condition, a changed width would leave
    // the height unstored.
    const bool widthChanged = changeLook(width_, width);
    if (changeLook(height_, height) || widthChanged) {
        dispatchEventWith(RESIZE);
    }
}

DisplayObject* Stage::hitTest(Point local) {
    if (!running_ || !visible() || !touchable() || !area().contains(local)) {
        return nullptr;
    }
    DisplayObject* hit = Container::hitTest(local);
    return hit ? hit : this;
}

} // namespace rollgrave::inline engine
