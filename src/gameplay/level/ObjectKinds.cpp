/*
 * Keeps one static table of object kinds and answers each lookup with a linear search through it.
 * The table is built on the first call of all() and not changed afterwards, so the spans, pointers
 * and references handed out stay valid while the program runs. The level rules take role, size and
 * movement from here, which makes a changed row change what counts as a valid level.
 */
#include "gameplay/level/ObjectKinds.h"

#include <algorithm>

namespace rollgrave::gameplay::ObjectKinds {

std::span<const ObjectKind> all() {
    using enum GameObjectType;
    using enum ObjectKind::Role;
    constexpr bool MOVES = true;
    constexpr bool STAYS = false;
    // A row that stops early takes the defaults of ObjectKind: TURNSTILE_11_2_C stays put, covers
    // one cell and has no legacy codes. Types and legacy codes must not repeat across rows, as the
    // lookups stop at the first match.
    static const std::vector<ObjectKind> kinds{
        {EMPTY, Nothing, STAYS, 1, 1, {0}},
        {LOCKER_MOVABLE, Zombie, MOVES, 1, 1, {1, 2, 31, 32, 33, 34, 35, 36, 37, 38}},
        {LOCKER_NOT_MOVABLE, Zombie, STAYS, 1, 1, {11}},
        {TRIANGLE_TYPE_1, Zombie, MOVES, 1, 1, {3, 40, 44, 42}},
        {TRIANGLE_TYPE_2, Zombie, MOVES, 1, 1, {4, 47, 51}},
        {TRIANGLE_TYPE_3, Zombie, MOVES, 1, 1, {6, 61, 65, 63}},
        {TRIANGLE_TYPE_4, Zombie, MOVES, 1, 1, {5, 54, 58}},
        {BONUS_BALLS, Pickup, MOVES, 1, 1, {21, 22, 23}},
        {MOVABLE_PROTECTED_CLOSE, Zombie, MOVES, 1, 1, {12, 16, 18}},
        {MOVABLE_PROTECTED_OPEN, Zombie, MOVES, 1, 1, {13, 17, 19}},
        {HORIZONTAL_BOMB, Pickup, MOVES, 1, 1, {7}},
        {VERTICAL_BOMB, Pickup, MOVES, 1, 1, {8}},
        {UPPER, Pickup, MOVES, 1, 1, {24}},
        {UNREMOVABLE_RECT, Obstacle, STAYS, 1, 1, {20}},
        {LOCKER_BOMB_9, Zombie, MOVES, 1, 1, {29}},
        {LOCKER_BOMB_HORIZONTAL, Zombie, MOVES, 1, 1, {9}},
        {LOCKER_BOMB_VERTICAL, Zombie, MOVES, 1, 1, {30}},
        {LOCKER_RECT_BALLS_BONUS, Zombie, MOVES, 1, 1, {26, 27, 28}},
        {LOCKER_CIRCLE, Zombie, MOVES},
        {LOCKER_MOVABLE_21, Zombie, MOVES, 2, 1},
        {LOCKER_MOVABLE_12, Zombie, MOVES, 1, 2},
        {LOCKER_MOVABLE_22, Zombie, MOVES, 2, 2},
        {LOCKER_RHOMB, Zombie, MOVES},
        {LOCKER_HEXAGON, Zombie, MOVES},
        {TRAP_12, Trap, STAYS, 1, 2},
        {TRAP_21, Trap, STAYS, 2, 1},
        {TRAP_22, Trap, STAYS, 2, 2},
        {PRIZE_INGAME, Zombie, MOVES},
        {TURNSTILE_11_2_C, Obstacle},
        {TURNSTILE_11_2_CC, Obstacle},
        {TURNSTILE_22_2_C, Obstacle, STAYS, 2, 2},
        {TURNSTILE_22_2_CC, Obstacle, STAYS, 2, 2},
        {TURNSTILE_11_4_C, Obstacle},
        {TURNSTILE_11_4_CC, Obstacle},
        {TURNSTILE_22_4_C, Obstacle, STAYS, 2, 2},
        {TURNSTILE_22_4_CC, Obstacle, STAYS, 2, 2},
        {PORTAL_IN, Pickup},
        {PORTAL_OUT, Pickup},
        {ROTATABLE_ROCKET, Zombie, MOVES},
        {ROCKET_GENERATOR, Zombie, MOVES},
        {FREEZE_GENERATOR, Zombie, MOVES},
        {KEY_INGAME, Pickup, MOVES},
        {TICKET_INGAME, Pickup},
        {TICKET_INGAME_MOVABLE, Nothing},
    };
    return kinds;
}

std::vector<GameObjectType> allEditor() {
    std::vector<GameObjectType> types;
    for (const ObjectKind& kind : all()) {
        if (kind.type != GameObjectType::PRIZE_INGAME) {
            types.push_back(kind.type);
        }
    }
    return types;
}

// The type must have a row in the table, since the search result is dereferenced at once.
const ObjectKind& of(GameObjectType type) {
    return *std::ranges::find(all(), type, &ObjectKind::type);
}

const ObjectKind* getById(int id) {
    // Both calls of all() give a span over the same vector, so the iterator of one can be compared
    // with the end of the other.
    const auto found = std::ranges::find(all(), id, &ObjectKind::id);
    return found == all().end() ? nullptr : &*found;
}

// Several codes can lead to one kind: 1, 2 and 31 all give LOCKER_MOVABLE. A code that no row
// lists, such as 10, gives null.
const ObjectKind* getByType(int legacyCode) {
    const auto found = std::ranges::find_if(
        all(), [&](const ObjectKind& kind) { return std::ranges::count(kind.legacyCodes, legacyCode) > 0; });
    return found == all().end() ? nullptr : &*found;
}

std::optional<GameObjectType> getLockerTypeBySize(int width, int height) {
    using enum GameObjectType;
    // Only these three types are tried, so 2 by 1 gives LOCKER_MOVABLE_21, while 1 by 1 gives
    // nothing although many kinds have that size.
    for (const GameObjectType type : {LOCKER_MOVABLE_12, LOCKER_MOVABLE_21, LOCKER_MOVABLE_22}) {
        if (of(type).width == width && of(type).height == height) {
            return type;
        }
    }
    return std::nullopt;
}

} // namespace rollgrave::gameplay::ObjectKinds
