#pragma once

#include "model/tables/levels/GameObjectType.h"

#include <optional>
#include <span>
#include <vector>

namespace rollgrave::gameplay {

using model::GameObjectType;

/// What can be said about a kind of field object without building one.
struct ObjectKind {
    enum class Role {
        Nothing,  ///< leaves its cell empty
        Zombie,   ///< solid, has hit points, must be cleared
        Obstacle, ///< solid, cannot be worn down
        Pickup,   ///< balls fly through it
        Trap,     ///< lies on the floor, outside the grid
    };

    GameObjectType type;
    Role role;
    bool movesDown = false;
    int width = 1;                     ///< cells
    int height = 1;                    ///< cells
    std::vector<int> legacyCodes = {}; ///< its numbers in the first level format

    int id() const { return static_cast<int>(type); }
};

namespace ObjectKinds {

/// All 44 kinds, in the order of the editor's palette.
std::span<const ObjectKind> all();
/// The kinds that the editor offers: all but the present, which the game places itself.
std::vector<GameObjectType> allEditor();

const ObjectKind& of(GameObjectType type);
/// Null when no kind has that id.
const ObjectKind* getById(int id);
/// The kind that a legacy code stands for, or null.
const ObjectKind* getByType(int legacyCode);
/// The large zombie that fills a trap of this size.
std::optional<GameObjectType> getLockerTypeBySize(int width, int height);

} // namespace ObjectKinds
} // namespace rollgrave::gameplay
