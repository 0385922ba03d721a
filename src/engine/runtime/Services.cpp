#include "engine/runtime/Services.h"

#include <utility>

namespace rollgrave::inline engine {

std::size_t Services::newSlot() {
    static std::size_t slotCount = 0;
    return slotCount++;
}

void Services::put(std::size_t slot, std::shared_ptr<void> object) {
    if (slot >= objects_.size()) {
        objects_.resize(slot + 1);
    }
    std::erase(order_, slot);
    if (object) {
        order_.push_back(slot);
    }
    // The replaced object is destroyed only after the new one is in place.
    std::exchange(objects_[slot], std::move(object)).reset();
}

void Services::clear() {
    while (!order_.empty()) {
        put(order_.back(), nullptr);
    }
}

} // namespace rollgrave::inline engine
