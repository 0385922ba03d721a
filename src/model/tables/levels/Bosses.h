#pragma once

#include "engine/base/Value.h"
#include "model/tables/Table.h"
#include "model/tables/levels/GameObjectType.h"

#include <map>
#include <string>

namespace rollgrave::model {

/// One thing that a boss may place on the field.
class BossGeneratedObjectType {
public:
    BossGeneratedObjectType(GameObjectType type, double probability, int minLifes, int maxLifes)
        : type_(type), probability_(probability), minLifes_(minLifes), maxLifes_(maxLifes) {}

    GameObjectType getType() const { return type_; }
    /// A fraction, not a percent.
    double getProbability() const { return probability_; }
    int getRandomLifes() const;

private:
    GameObjectType type_;
    double probability_;
    int minLifes_;
    int maxLifes_;
};

/// A boss: where it stands, how it behaves and what it spawns as it weakens.
class Boss {
public:
    static constexpr int TYPE_ONE = 1;
    static constexpr int TYPE_TWO = 2;
    static constexpr int TYPE_THREE = 3;

    explicit Boss(const Value& row);

    int getId() const { return id_; }
    int getLifes() const { return lifes_; }
    /// Type two: the percent of its count that a shot block is left with. Type three: the rows it keeps above the last.
    int getParam() const { return param_; }
    int getType() const { return type_; }
    int getBossLevel() const { return bossLevel_; }
    const std::string& getBossAnimName() const { return animName_; }
    std::string getName() const;

    /// How many objects the boss places in one move.
    int getRandomZombiesCount() const;
    /// Draws from the band that covers the share of lives lost; null when there is nothing to draw from.
    const BossGeneratedObjectType* getRandomGeneratedGameObject(int currentLives) const;

private:
    int id_;
    int lifes_;
    int param_;
    int minSpawns_;
    int maxSpawns_;
    int bossLevel_;
    int type_;
    std::string animName_;
    /// Spawn lists by the percent of lost lives up to which they apply.
    std::map<double, std::vector<BossGeneratedObjectType>> bands_;
};

/// The table of bosses.
class Bosses : public Table<Boss> {
public:
    explicit Bosses(const Value& table);

    const Boss* getByLevel(int levelId) const;
    /// The bosses that stand on the levels from `first` to `last`, both included.
    std::vector<const Boss*> getInRange(int first, int last) const;
};

} // namespace rollgrave::model
