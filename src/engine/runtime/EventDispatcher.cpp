/*
 * Keeps listeners in one vector sorted by falling priority, each held as a shared registration
 * that is also the task behind the returned handle. Cancelling a registration leads back here and
 * erases it from the vector, so code that cancels or calls listeners walks a copy, never the live
 * vector.
 */
#include "engine/runtime/EventDispatcher.h"

#include <algorithm>

namespace rollgrave::inline engine {

struct EventDispatcher::Registration final : Task {
    Registration(EventDispatcher& owner, std::string_view type, Listener listener, int priority)
        : owner(owner), type(type), listener(std::move(listener)), priority(priority) {}

    // Whoever cancels holds a reference of their own, so this does not destroy the registration under them.
    void onCancel() override { owner.forget(*this); }

    EventDispatcher& owner;
    std::string type;
    Listener listener;
    int priority;
};

EventDispatcher::~EventDispatcher() {
    removeAllEventListeners();
}

Handle EventDispatcher::addEventListener(std::string_view type, Listener listener, int priority) {
    const auto registration = std::make_shared<Registration>(*this, type, std::move(listener), priority);
    // The first place with a strictly lower priority, so equals keep their order of adding: with
    // 5, 0, 0 present, a new 5 goes second and a new 0 last.
    const auto place = std::ranges::upper_bound(registrations_, priority, std::greater(), &Registration::priority);
    registrations_.insert(place, registration);
    return Handle(registration);
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    return std::ranges::find(registrations_, type, &Registration::type) != registrations_.end();
}

void EventDispatcher::removeEventListeners(std::string_view type) {
    // Each cancel erases from the member vector, which would invalidate a loop over it.
    for (const auto& registration : Registrations(registrations_)) {
        if (registration->type == type) {
            registration->cancel();
        }
    }
}

void EventDispatcher::removeAllEventListeners() {
    // The member is emptied first, so `forget` finds nothing to erase.
    for (const auto& registration : std::exchange(registrations_, {})) {
        registration->cancel();
    }
}

void EventDispatcher::invokeListeners(Event& event) {
    if (!event.target_) {
        event.target_ = this;
    }
    // The shared pointers keep the registrations alive; the loop that calls them touches no
    // member, as a listener may have destroyed the dispatcher.
    Registrations snapshot;
    for (const auto& registration : registrations_) {
        if (registration->type == event.type()) {
            snapshot.push_back(registration);
        }
    }
    for (const auto& registration : snapshot) {
        if (registration->isLive() && !event.immediatelyStopped_) {
            registration->listener(event);
        }
    }
}

void EventDispatcher::forget(const Registration& registration) {
    std::erase_if(registrations_, [&](const auto& candidate) { return candidate.get() == &registration; });
}

} // namespace rollgrave::inline engine
