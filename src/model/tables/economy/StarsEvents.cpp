/*
 * Keeps the events sorted by id, so the first one above the completed id is also the nearest.
 */
#include "model/tables/economy/StarsEvents.h"

namespace rollgrave::model {

StarsEvents::StarsEvents(const Value& table) {
    for (const auto& [key, row] : table) {
        rows_.emplace_back(row);
    }
    std::ranges::stable_sort(rows_, {}, &StarsEvent::getId);
}

// With ids 1, 2 and 5: after 2 comes 5, after 5 comes 5 again, and after 7 comes 1.
const StarsEvent* StarsEvents::getNextAvailable(int lastCompletedId) const {
    if (const StarsEvent* next = find([=](const StarsEvent& event) { return event.getId() > lastCompletedId; })) {
        return next;
    }
    if (const StarsEvent* same = getById(lastCompletedId)) {
        return same;
    }
    return rows_.empty() ? nullptr : &rows_.front();
}

} // namespace rollgrave::model
