#pragma once

#include "engine/base/Value.h"
#include "model/tables/Table.h"

namespace rollgrave::model {

/// A short ticket-collecting level that opens after a common level.
class BonusLevel {
public:
    /// The turns that a bonus level lasts.
    static constexpr int MOVES = 3;

    explicit BonusLevel(const Value& row) : id_(row["id"].toInt()), levelPast_(row["level_past"].toInt()) {}

    int getId() const { return id_; }
    int getLevelPast() const { return levelPast_; }

private:
    int id_;
    int levelPast_;
};

/// The table of bonus levels.
class BonusLevels : public Table<BonusLevel> {
public:
    explicit BonusLevels(const Value& table) {
        for (const auto& [key, row] : table) {
            rows_.emplace_back(row);
        }
    }

    const BonusLevel* getByPastLevelId(int levelId) const {
        return find([levelId](const BonusLevel& level) { return level.getLevelPast() == levelId; });
    }
};

} // namespace rollgrave::model
