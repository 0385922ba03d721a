#pragma once

#include "engine/display/input/TouchEvent.h"

namespace rollgrave::toolkit {

/// An optional callback that takes nothing, the node, or the node and the touch. The touch is null where there is none.
template <class Node>
class NodeCallback {
public:
    NodeCallback() = default;
    NodeCallback(std::nullptr_t) {}
    template <class Function>
    requires(!std::same_as<Function, NodeCallback>) &&
        (std::invocable<Function&> || std::invocable<Function&, Node&> ||
         std::invocable<Function&, Node&, const Touch*>)NodeCallback(Function function) {
        if constexpr (requires { function.target_type(); }) {
            if (!function) {
                return;
            }
        }
        function_ = [function = std::move(function)]([[maybe_unused]] Node& node,
                                                     [[maybe_unused]] const Touch* touch) mutable {
            if constexpr (std::invocable<Function&>) {
                function();
            } else if constexpr (std::invocable<Function&, Node&>) {
                function(node);
            } else {
                function(node, touch);
            }
        };
    }

    explicit operator bool() const { return static_cast<bool>(function_); }

    /// Does nothing when empty. The callback may replace itself while it runs.
    void operator()(Node& node, const Touch* touch = nullptr) const {
        if (const auto running = function_) {
            running(node, touch);
        }
    }

private:
    std::function<void(Node&, const Touch*)> function_;
};

} // namespace rollgrave::toolkit
