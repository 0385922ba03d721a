/*
 * Keeps the chain from the target up to its root and sends each touch event along it. Hovering and
 * pressing rebuild the chain; during a press it stays fixed.
 */
#include "engine/display/input/TouchProcessor.h"

#include "engine/display/Container.h"

namespace rollgrave::inline engine {

void TouchProcessor::move(Point position, DisplayObject* under) {
    if (!pressed_) {
        retarget(under);
        send(TouchPhase::Hover, position);
    } else if (position != position_) {
        send(TouchPhase::Moved, position);
    }
}

void TouchProcessor::press(Point position, DisplayObject* under) {
    retarget(under);
    pressed_ = true;
    position_ = position;
    send(TouchPhase::Began, position);
}

void TouchProcessor::release(Point position) {
    if (pressed_) {
        move(position, nullptr);
    }
    // Read again because a listener of the move above may have cancelled the press; cleared first,
    // so listeners of the end already see it released.
    if (std::exchange(pressed_, false)) {
        send(TouchPhase::Ended, position);
    }
}

void TouchProcessor::cancel() {
    pressed_ = false;
    retarget(nullptr);
}

void TouchProcessor::retarget(DisplayObject* node) {
    Chain entered;
    for (; node; node = node->parent()) {
        entered.push_back(node->shared_from_this());
    }
    // The new chain is in place before any listener runs, and the old one keeps its nodes alive
    // meanwhile.
    for (const auto& former : std::exchange(chain_, entered)) {
        if (std::ranges::find(entered, former) == entered.end()) {
            TouchEvent event({}, {});
            former->invokeListeners(event);
        }
    }
}

void TouchProcessor::send(TouchPhase phase, Point position) {
    const Point previous = std::exchange(position_, position);
    // The copy backs the event's span even if a listener changes `chain_`.
    const Chain chain = chain_;
    if (chain.empty()) {
        return;
    }
    TouchEvent event({phase, position, previous, chain.front()}, chain);
    for (const auto& node : chain) {
        if (!event.isPropagationStopped()) {
            node->invokeListeners(event);
        }
    }
}

} // namespace rollgrave::inline engine
