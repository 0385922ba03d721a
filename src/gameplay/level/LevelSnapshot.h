#pragma once

#include "gameplay/level/LevelRecord.h"
#include "gameplay/level/PlayProgress.h"

namespace rollgrave::gameplay {

/// A field between two turns: the content of the resume file, and what a paid revert goes back to.
struct LevelSnapshot {
    struct Boss {
        Point position; ///< of its bottom-left corner
        int lifes = 0;
    };

    /// The whole grid, the spare rows included, and the launcher's maximum.
    LevelRecord grid;
    std::optional<Boss> boss;
    PlayProgress progress;

    /// Throws `FormatError` for anything that no field could have written.
    static LevelSnapshot read(const Value& saved);
    Value toValue() const;
};

} // namespace rollgrave::gameplay
