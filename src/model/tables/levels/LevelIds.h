#pragma once

/// Where each kind of level finds its id in the table of levels. Common levels count up from 1 below the first
/// range; a boss or bonus level lies strictly inside its range; the levels of an offer against time lie above both.
/// How many of each the game ships is content: ask the design tables and the table of levels.
namespace rollgrave::model::LevelIds {

/// Boss levels lie strictly between this and this plus `RANGE`.
inline constexpr int BOSS_AFTER = 10000;
/// Bonus levels lie strictly between this and this plus `RANGE`.
inline constexpr int BONUS_AFTER = 20000;
/// How far each range of special levels reaches.
inline constexpr int RANGE = 1000;
/// The levels of an offer lie above this, clear of the map's.
inline constexpr int OFFER_AFTER = BONUS_AFTER + RANGE;
/// Level group g finds its variant of level n under (g - 1) * GROUP_SPAN + n.
inline constexpr int GROUP_SPAN = 100000;

constexpr bool isInRange(int id, int after) {
    return id > after && id < after + RANGE;
}
constexpr bool isBoss(int id) {
    return isInRange(id, BOSS_AFTER);
}
constexpr bool isBonus(int id) {
    return isInRange(id, BONUS_AFTER);
}
/// A level of the map's path, which a win moves on from.
constexpr bool isCommon(int id) {
    return id > 0 && id < BOSS_AFTER;
}

} // namespace rollgrave::model::LevelIds
