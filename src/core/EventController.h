#pragma once

#include "engine/runtime/EventDispatcher.h"

#include <map>

namespace rollgrave::core {

/// The record of one listener that was added while tracking.
struct EventDescription {
    const EventDispatcher* target = nullptr;
    std::string type;
    Listener listener;
    int id = 0;
};

/// Adds and removes listeners, and in debug mode keeps records of them for hunting leaks.
/// A listener that belongs to an object is given to that object's scope: `scope.own(addEventListener(...))`.
class EventController {
public:
    using Record = std::shared_ptr<const EventDescription>;
    using Records = std::vector<Record>;

    /// What removes a listener again.
    struct Registration : Handle {
        std::weak_ptr<const EventDescription> record;
    };

    static constexpr int NEXT_ID = -1;

    explicit EventController(bool debug = false) : debug_(debug) {}
    /// The run's registry; its debug mode is off.
    static EventController& instance();

    Registration addEventListener(EventDispatcher& target, std::string_view type, Listener listener, int id = NEXT_ID,
                                  int priority = 0);
    /// Does nothing when the listener or its target has gone.
    void removeEventListener(const Registration& registration);

    bool isDebug() const { return debug_; }
    void setDebug(bool debug) { debug_ = debug; }
    void swapTrackAddListeners() { swapTracking(trackAdd_, "ADD"); }
    void swapTrackRemoveListeners() { swapTracking(trackRemove_, "REMOVE"); }

    const Records& getAll() const { return records_; }
    void copyListeners() { copy_ = records_; }
    /// The records made since `copyListeners`, by event type. It uses the copy up; none without one.
    std::optional<std::map<std::string, Records>> getDifference();
    /// Forgets the records; the listeners stay.
    void removeAllListeners();

    /// Takes the oldest record off the list and calls its listener. This and `checkListeners` swallow errors.
    void runNext();
    /// Calls every recorded listener of the type.
    void checkListeners(std::string_view type) const;

private:
    void swapTracking(bool& tracking, std::string_view what);

    Records records_;
    std::optional<Records> copy_;
    int nextId_ = 0;
    bool debug_;
    bool trackAdd_ = false;
    bool trackRemove_ = false;
};

} // namespace rollgrave::core
