#pragma once

#include "engine/display/DisplayObject.h"

#include <span>

namespace rollgrave::inline engine {

/// Hover is a pointer that moves without being pressed.
enum class TouchPhase : std::uint8_t { Hover, Began, Moved, Ended };

/// The one finger or pointer at one moment.
struct Touch {
    TouchPhase phase = TouchPhase::Hover;
    Point position; ///< in stage coordinates
    Point previousPosition;
    DisplayObjectPtr target; ///< from a press to its release, the node that was pressed

    Point getLocation(const DisplayObject& space) const { return space.globalToLocal(position); }
    Point getPreviousLocation(const DisplayObject& space) const { return space.globalToLocal(previousPosition); }
    Point getMovement(const DisplayObject& space) const { return getLocation(space) - getPreviousLocation(space); }
};

/// Goes to the touched node and bubbles to the stage. A node that the touch has left gets one more event, in which
/// `getTouch` finds nothing for it.
class TouchEvent final : public Event {
public:
    static constexpr std::string_view TOUCH = "touch";

    /// `touched` holds the target and its ancestors, and must outlive the event.
    TouchEvent(Touch touch, std::span<const DisplayObjectPtr> touched)
        : Event(TOUCH, {}, true), touch_(std::move(touch)), touched_(touched) {}

    /// For listeners of `TOUCH`.
    static TouchEvent& from(Event& event) { return dynamic_cast<TouchEvent&>(event); }

    /// The touch if it is on the node or a descendant (and in that phase), else null.
    const Touch* getTouch(const DisplayObject& node, std::optional<TouchPhase> phase = {}) const {
        const bool onNode = node.stage() && std::ranges::count(touched_, &node, &DisplayObjectPtr::get) > 0;
        return onNode && phase.value_or(touch_.phase) == touch_.phase ? &touch_ : nullptr;
    }

private:
    Touch touch_;
    std::span<const DisplayObjectPtr> touched_;
};

} // namespace rollgrave::inline engine
