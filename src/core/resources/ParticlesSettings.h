#pragma once

#include <span>
#include <string_view>

namespace rollgrave::core {

/// The particle effects compiled into the game. An armature places one by naming a bone after it.
class ParticlesSettings {
public:
    struct Entry {
        std::string_view name;
        std::string_view xml; ///< In the format of `ParticleDefinition`.
    };

    static std::span<const Entry> all();
};

} // namespace rollgrave::core
