#pragma once

#include <optional>
#include <span>

namespace rollgrave::model {

/// The kinds of field objects. The ids are stored in levels, boss spawn tables and abilities.
/// Two digits after a name are its width and height in cells; turnstiles add their blades and direction.
enum class GameObjectType {
    EMPTY = 0,
    LOCKER_MOVABLE = 1,
    LOCKER_NOT_MOVABLE = 2,
    TRIANGLE_TYPE_1 = 3,
    TRIANGLE_TYPE_2 = 4,
    TRIANGLE_TYPE_3 = 5,
    TRIANGLE_TYPE_4 = 6,
    BONUS_BALLS = 7,
    MOVABLE_PROTECTED_CLOSE = 8,
    MOVABLE_PROTECTED_OPEN = 9,
    HORIZONTAL_BOMB = 10,
    VERTICAL_BOMB = 11,
    UPPER = 12,
    UNREMOVABLE_RECT = 13,
    LOCKER_BOMB_9 = 14,
    LOCKER_BOMB_HORIZONTAL = 15,
    LOCKER_BOMB_VERTICAL = 16,
    LOCKER_RECT_BALLS_BONUS = 17,
    LOCKER_CIRCLE = 18,
    LOCKER_RHOMB = 19,
    LOCKER_HEXAGON = 20,
    LOCKER_MOVABLE_21 = 21,
    LOCKER_MOVABLE_12 = 22,
    LOCKER_MOVABLE_22 = 23,
    TRAP_12 = 101,
    TRAP_21 = 102,
    TRAP_22 = 103,
    TURNSTILE_11_2_C = 110,
    TURNSTILE_11_2_CC = 111,
    TURNSTILE_22_2_C = 112,
    TURNSTILE_22_2_CC = 113,
    TURNSTILE_11_4_C = 114,
    TURNSTILE_11_4_CC = 115,
    TURNSTILE_22_4_C = 116,
    TURNSTILE_22_4_CC = 117,
    PORTAL_IN = 120,
    PORTAL_OUT = 121,
    ROTATABLE_ROCKET = 131,
    ROCKET_GENERATOR = 132,
    FREEZE_GENERATOR = 133,
    PRIZE_INGAME = 201,
    KEY_INGAME = 202,
    TICKET_INGAME = 203,
    TICKET_INGAME_MOVABLE = 204,
};

/// The kind with that id, when there is one.
constexpr std::optional<GameObjectType> gameObjectTypeById(int id) {
    using enum GameObjectType;
    const auto kind = static_cast<GameObjectType>(id);
    const auto within = [kind](GameObjectType first, GameObjectType last) { return kind >= first && kind <= last; };
    if (within(EMPTY, LOCKER_MOVABLE_22) || within(TRAP_12, TRAP_22) || within(TURNSTILE_11_2_C, TURNSTILE_22_4_CC) ||
        within(PORTAL_IN, PORTAL_OUT) || within(ROTATABLE_ROCKET, FREEZE_GENERATOR) ||
        within(PRIZE_INGAME, TICKET_INGAME_MOVABLE)) {
        return kind;
    }
    return std::nullopt;
}

} // namespace rollgrave::model
