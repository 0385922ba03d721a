#pragma once

#include "model/tables/items/Items.h"
#include "model/tables/levels/GameObjectType.h"

#include <set>

namespace rollgrave::gameplay {
class GameContainer;
} // namespace rollgrave::gameplay

namespace rollgrave::model {

/// A head start that the roulette can grant before a level.
class Ability {
public:
    /// Places new objects on empty cells.
    static constexpr int ADD = 1;
    /// Turns blocks into objects of another kind.
    static constexpr int CHANGE = 2;
    /// Uses a boost for free.
    static constexpr int BOOST = 3;

    Ability(const Value& row, const Items& items);

    int getId() const { return id_; }
    int getType() const { return type_; }
    /// Null unless the type is BOOST.
    const Item* getBoost() const { return boost_; }
    /// How many objects are placed or changed.
    int getCount() const { return count_; }
    /// None for the type BOOST.
    std::optional<GameObjectType> getGameObject() const { return gameObject_; }
    /// The hit count of the objects placed.
    int getGameObjectCount() const { return gameObjectCount_; }
    std::string getName() const;
    /// An object's looks are borrowed from the play field; without one they are an empty clip.
    ClipPtr getIcon(gameplay::GameContainer* field) const;

private:
    int id_;
    int type_;
    int count_;
    const Item* boost_ = nullptr;
    std::optional<GameObjectType> gameObject_;
    int gameObjectCount_ = 0;
};

/// The table of abilities, and the levels on which their roulette is offered.
class Abilities : public Table<Ability> {
public:
    Abilities(const Value& table, const Value& levels, const Items& items);

    /// Independent picks, so an ability may come twice; nothing from an empty table.
    std::vector<const Ability*> getRandom(int count) const;
    bool isEnabledOnLevel(int levelId) const { return levels_.contains(levelId); }

private:
    std::set<int> levels_;
};

} // namespace rollgrave::model
