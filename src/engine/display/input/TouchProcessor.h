#pragma once

#include "engine/display/input/TouchEvent.h"

namespace rollgrave::inline engine {

/// Turns what one pointer does into touch events. A press captures the pointer: its moves and its release go to the
/// pressed node and to the ancestors that it had then, wherever the pointer is.
class TouchProcessor {
public:
    /// `under` is the node at the position, or null; a move ignores it during a press.
    void move(Point position, DisplayObject* under);
    void press(Point position, DisplayObject* under);
    void release(Point position);
    void cancel();

    bool isPressed() const { return pressed_; }
    Point position() const { return position_; }

private:
    using Chain = std::vector<DisplayObjectPtr>;

    /// Makes `node` the target, and tells the nodes that the touch thereby leaves.
    void retarget(DisplayObject* node);
    void send(TouchPhase phase, Point position);

    Chain chain_; ///< the target, then its ancestors
    Point position_;
    bool pressed_ = false;
};

} // namespace rollgrave::inline engine
