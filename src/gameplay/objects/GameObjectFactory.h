#pragma once

#include "gameplay/objects/GameObjectBase.h"

namespace rollgrave::gameplay {

class CountLabel;
class GameObjectTrap;

/// Makes the objects of one play field from a kind and a count.
class GameObjectFactory {
public:
    /// The art of an object on its own, for the editor and the ability roulette.
    struct Picture {
        /// Null for a kind that builds nothing. Its origin is the centre of the anchor cell.
        toolkit::ClipPtr clip;
        /// The zombie's number inside the clip; null for other kinds.
        std::shared_ptr<CountLabel> label;
    };

    explicit GameObjectFactory(GameContainer& field) : field_(field) {}

    /// A new, unplaced object. Null for an empty cell and a trap; null, with a log line, for a kind without a class.
    GameObjectPtr getObject(int id, int count) const;
    GameObjectPtr getObject(GameObjectType type, int count) const { return getObject(static_cast<int>(type), count); }
    /// A new object that belongs to no field, to judge a level by before one is built. It must not be shown, hit or
    /// placed on a field; dispose it after use. Null as for `getObject`, without the log line.
    static GameObjectPtr getDetachedObject(int id, int count);
    /// Whether the kind lies on the floor, outside the grid.
    static bool isTrap(int id);
    /// Null unless the kind is a trap.
    static std::shared_ptr<GameObjectTrap> getTrap(int id, int count);
    /// An object that a resume or a revert does not bring back.
    GameObjectPtr getTransientObject(GameObjectType type) const;

    /// Draws any kind, traps included, without letting it act. It does not need the field afterwards.
    Picture getPicture(int id, int count) const;

private:
    /// `field` is null for a detached object.
    static GameObjectPtr construct(const ObjectKind& kind, int count, const GameContainer* field);

    GameContainer& field_;
};

} // namespace rollgrave::gameplay
