#pragma once

#include <memory>
#include <vector>

namespace rollgrave::inline engine {

/// The objects of which a run has one, found by their type: each layer's run-wide state, and the ports.
class Services {
public:
    Services() = default;
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;
    ~Services() { clear(); }

    template <class T>
    T& state() {
        if (void* existing = find(slotOf<T>())) {
            return *static_cast<T*>(existing);
        }
        const auto made = std::make_shared<T>();
        put(slotOf<T>(), made);
        return *made;
    }

    template <class Port>
    Port* port() const {
        return static_cast<Port*>(find(slotOf<Port*>()));
    }

    template <class Port>
    void provide(std::shared_ptr<Port> implementation) {
        put(slotOf<Port*>(), std::move(implementation));
    }

    /// Destroys the newest first, so that a destructor can still reach whatever was there before its object.
    void clear();

private:
    template <class T>
    static std::size_t slotOf() {
        static const std::size_t SLOT = newSlot();
        return SLOT;
    }
    static std::size_t newSlot();

    void* find(std::size_t slot) const { return slot < objects_.size() ? objects_[slot].get() : nullptr; }
    void put(std::size_t slot, std::shared_ptr<void> object);

    std::vector<std::shared_ptr<void>> objects_; ///< By slot.
    std::vector<std::size_t> order_;             ///< The filled slots, oldest first.
};

} // namespace rollgrave::inline engine
