#pragma once

#include "engine/runtime/Callback.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Handle.h"

namespace rollgrave::inline engine {

/// A function that takes the event, or nothing.
class Listener {
public:
    template <class Function>
    Listener(Function function) requires(std::is_invocable_v<Function&, Event&> || std::is_invocable_v<Function&>)
        : function_([function = std::move(function)](Event& event) mutable { invokeLoosely(function, event); }) {}

    void operator()(Event& event) const { function_(event); }

private:
    std::function<void(Event&)> function_;
};

/// A source of events. Listeners run by falling priority, then in the order of adding.
///
/// A dispatch walks a snapshot: a listener added meanwhile waits for the next event, one removed meanwhile is skipped,
/// and a listener may destroy the dispatcher.
class EventDispatcher {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher();

    /// Cancel the handle to remove the listener. Prefer `Scope::listen`, which does that for you.
    Handle addEventListener(std::string_view type, Listener listener, int priority = 0);
    bool hasEventListener(std::string_view type) const;
    void removeEventListeners(std::string_view type);
    void removeAllEventListeners();

    /// Dispatchers that form a tree override this to let events bubble.
    virtual void dispatchEvent(Event& event) { invokeListeners(event); }
    void dispatchEvent(Event&& event) { dispatchEvent(event); }
    void dispatchEventWith(std::string_view type, Value data = {}) { dispatchEvent(Event(type, std::move(data))); }

protected:
    /// Runs this dispatcher's own listeners, and makes it the event's target if it has none yet.
    void invokeListeners(Event& event);

private:
    struct Registration;
    using Registrations = std::vector<std::shared_ptr<Registration>>;

    void forget(const Registration& registration);

    Registrations registrations_;
};

} // namespace rollgrave::inline engine
