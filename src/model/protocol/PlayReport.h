#pragma once

#include "engine/base/Value.h"

#include <optional>

namespace rollgrave::model {

/// What the server is told about one play of a level. Its start reports only the level and the offer.
struct PlayReport {
    int levelId = 0;
    /// Set when the level belongs to an offer.
    std::optional<int> offerId{};
    /// 0 exit, 1 win, 2 lose.
    int result = 0;
    int areaId = 0;
    int stars = 0;
    int score = 0;
    int tickets = 0;
    int keys = 0;
    /// The per-turn statistics.
    Value serverStats{};
};

} // namespace rollgrave::model
