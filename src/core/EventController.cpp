/*
 * Passes listeners on to their targets and, while debug mode and the matching switch are both on,
 * keeps shared records of them. Registration and removal work the same without records; the
 * records serve the log, the comparison with an earlier copy and calls by hand. A registration
 * refers to its record weakly, so forgetting the records leaves the listener in place.
 */
#include "core/EventController.h"

#include "core/log/Log.h"
#include "engine/runtime/Runtime.h"

#include <algorithm>

namespace rollgrave::core {
namespace {

void logTracked(std::string_view verb, const EventDescription& record, std::size_t count) {
    log(fmt::format("{} listener {} on {}; listeners {}", verb, record.type, fmt::ptr(record.target), count));
}

// The event made here has the type but no payload, so a listener that expects a derived event may
// throw. Exceptions not derived from `std::exception` still pass through.
void callByHand(const EventDescription& record) {
    try {
        Event event(record.type);
        record.listener(event);
    } catch (const std::exception&) {
        // A listener may well fail on an event that is not real.
    }
}

} // namespace

EventController& EventController::instance() {
    return runState<EventController>();
}

EventController::Registration EventController::addEventListener(EventDispatcher& target, std::string_view type,
                                                                Listener listener, int id, int priority) {
    Record record;
    if (debug_ && trackAdd_) {
        // The listener is copied here because it is moved into the target below. Without an id of
        // their own, records get 0, 1, 2 and so on; a given id does not advance that counter and
        // may repeat one.
        record =
            std::make_shared<EventDescription>(&target, std::string(type), listener, id == NEXT_ID ? nextId_++ : id);
        records_.push_back(record);
        logTracked("add", *record, records_.size());
    }
    return {target.addEventListener(type, std::move(listener), priority), record};
}

void EventController::removeEventListener(const Registration& registration) {
    registration.cancel();
    const Record record = registration.record.lock();
    // An expired record locks to null, which equals nothing in the list, so the erase count stays
    // 0 and `*record` is not reached.
    if (debug_ && trackRemove_ && std::erase(records_, record) > 0) {
        logTracked("remove", *record, records_.size());
    }
}

std::optional<std::map<std::string, EventController::Records>> EventController::getDifference() {
    const std::optional<Records> before = std::exchange(copy_, std::nullopt);
    if (!before) {
        return std::nullopt;
    }
    std::map<std::string, Records> added;
    for (const Record& record : records_) {
        // Records are compared by identity, not content. With A and B copied and A, B and C
        // recorded now, the result holds C alone; a record dropped since the copy is not reported.
        if (std::ranges::count(*before, record) == 0) {
            added[record->type].push_back(record);
        }
    }
    return added;
}

void EventController::removeAllListeners() {
    if (debug_) {
        // plain: a switch that asks for more lines
        log(fmt::format("REMOVE ALL listeners. Was count: {}", records_.size()));
        records_.clear();
    }
}

void EventController::runNext() {
    if (!records_.empty()) {
        // Held and taken off the list before the call, since the listener may itself add or remove
        // records.
        const Record oldest = records_.front();
        records_.erase(records_.begin());
        callByHand(*oldest);
    }
}

void EventController::checkListeners(std::string_view type) const {
    // Walks a copy, because a called listener may change `records_` and invalidate the iteration.
    for (const Record& record : Records(records_)) {
        if (record->type == type) {
            callByHand(*record);
        }
    }
}

void EventController::swapTracking(bool& tracking, std::string_view what) {
    if (debug_) {
        tracking = !tracking;
        // plain: a switch that asks for more lines
        log(fmt::format("{} {} listeners! Count: {}", tracking ? "TRUE" : "FALSE", what, records_.size()));
    }
}

} // namespace rollgrave::core
