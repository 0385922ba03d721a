#pragma once

#include "model/Fields.h"

namespace rollgrave::model {

/// The levels on which keys can be found.
class KeyLevels {
public:
    explicit KeyLevels(const Value& table) : levels_(keysAsIds(table)) {}

    bool isEnabledOnLevel(int levelId) const { return levels_.contains(levelId); }

private:
    std::set<int> levels_;
};

} // namespace rollgrave::model
