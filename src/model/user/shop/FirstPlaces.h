#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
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

    /// Keeps `place` under `key`, unless a place is kept under it already; whether it kept it.
    bool addFirst(const Key& key, std::size_t place) {
        if (2 * (count_ + 1) > slots_.size()) {
            grow();
        }
        Slot& slot = slots_[slotOf(key)];
        if (slot.place != EMPTY) {
            return false;
        }
        slot = {key, static_cast<std::uint32_t>(place)};
        ++count_;
        return true;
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

/// The positions that an update built, side by side in one allocation that each of them keeps alive, and the place of
/// the first position of each id. It is never changed: copies of a shop or a bank share it, and the next update
/// replaces it.
template <class Position, class Key, class Hash>
struct PositionsById {
    std::vector<std::shared_ptr<const Position>> positions;
    /// A key may be a view of the id that its position holds.
    FirstPlaces<Key, Hash> byId;
    /// Whether each position is the first with its id, the one that `find` gives for it.
    std::vector<bool> first;

    /// Indexes each position of `held` by its id. It is full before: no id moves once it is a key.
    static std::shared_ptr<const PositionsById> index(const std::shared_ptr<const std::vector<Position>>& held) {
        auto built = std::make_shared<PositionsById>();
        built->byId = FirstPlaces<Key, Hash>(held->size());
        built->positions.reserve(held->size());
        built->first.reserve(held->size());
        for (const Position& position : *held) {
            built->first.push_back(built->byId.addFirst(Key(position.getId()), built->positions.size()));
            built->positions.emplace_back(held, &position);
        }
        return built;
    }

    /// The first position with the id, or null.
    std::shared_ptr<const Position> find(const Key& id) const {
        const std::optional<std::size_t> found = byId.find(id);
        return found ? positions[*found] : nullptr;
    }
    /// `find`, trying first the position at `near` and the one after it, which lie in memory that the last search
    /// brought in: positions are mostly asked for in their order, each more than once. `near` becomes the place found.
    std::shared_ptr<const Position> findNear(const Key& id, std::size_t& near) const {
        for (const std::size_t at : {near, near + 1}) {
            if (at < positions.size() && first[at] && Key(positions[at]->getId()) == id) {
                near = at;
                return positions[at];
            }
        }
        const std::optional<std::size_t> found = byId.find(id);
        if (!found) {
            return nullptr;
        }
        near = *found;
        return positions[*found];
    }
};

} // namespace rollgrave::model
