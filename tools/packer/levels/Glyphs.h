#pragma once

#include "gameplay/level/ObjectKinds.h"

namespace rollgrave::packer {

/// What one character of a level's drawing stands for.
struct Glyph {
    enum class Count {
        None,     ///< the kind has no count
        Strength, ///< `amount` times the level's life
        Plain,    ///< `amount` as it stands
    };

    char character;
    gameplay::GameObjectType type;
    Count count = Count::None;
    int amount = 0; ///< unless the level gives its own
};

/// Null for a character that stands for nothing.
const Glyph* findGlyph(char character);

} // namespace rollgrave::packer
