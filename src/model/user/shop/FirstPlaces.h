#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace rollgrave::model {

/// The place in a list of the first entry of each key, in one table of slots rather than a node for each key: a shop or
/// a bank can hold tens of thousands of positions, and building, copying and freeing the index then costs one
/// allocation. `Hash` mixes every bit of a key into its low bits, which pick the slot.
template <class Key, class Hash>
class FirstPlaces {
public:
    /// With room for `count` keys before it grows.
    explicit FirstPlaces(std::size_t count = 0) { makeRoom(count); }

    /// Keeps `place` under `key`, unless a place is kept under it already.
    void addFirst(const Key& key, std::size_t place) {
        if (2 * (count_ + 1) > slots_.size()) {
            grow();
        }
        Slot& slot = slots_[slotOf(key)];
        if (slot.place == EMPTY) {
            slot = {key, static_cast<std::uint32_t>(place)};
            ++count_;
        }
    }

    std::optional<std::size_t> find(const Key& key) const {
        if (slots_.empty()) {
            return std::nullopt;
        }
        const Slot& slot = slots_[slotOf(key)];
        return slot.place == EMPTY ? std::nullopt : std::optional<std::size_t>(slot.place);
    }

private:
    static constexpr std::uint32_t EMPTY = UINT32_MAX;
    struct Slot {
        Key key{};
        std::uint32_t place = EMPTY;
    };

    /// At least twice as many slots as keys, so that a search mostly ends at the first or second slot that it tries.
    void makeRoom(std::size_t count) { slots_.assign(count == 0 ? 0 : std::bit_ceil(2 * count), Slot()); }

    void grow() {
        std::vector<Slot> kept = std::exchange(slots_, {});
        makeRoom(std::max<std::size_t>(4, kept.size()));
        for (Slot& slot : kept) {
            if (slot.place != EMPTY) {
                slots_[slotOf(slot.key)] = std::move(slot);
            }
        }
    }

    /// The slot of the key, or the empty one where it would go. There is always an empty slot.
    std::size_t slotOf(const Key& key) const {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t at = Hash()(key) & mask;; at = (at + 1) & mask) {
            if (const Slot& slot = slots_[at]; slot.place == EMPTY || slot.key == key) {
                return at;
            }
        }
    }

    std::vector<Slot> slots_;
    std::size_t count_ = 0;
};

} // namespace rollgrave::model
