#pragma once

#include "engine/animation/armature/ArmatureFactory.h"
#include "engine/display/assets/AssetManager.h"

namespace rollgrave::app {

/// The armatures and symbols that the build ships and that the game loads before it shows the map, read from the
/// packed screens by the game's own readers, once a run. A design names art that the field and the map look up by name;
/// it is judged by what these hold, whether or not the run has loaded them yet.
class ShippedArt {
public:
    static const ShippedArt& get();

    /// Each is null for a name that the game's lookups would not find.
    const ArmatureData* armature(std::string_view name) const;
    const Value* symbol(std::string_view name) const;

private:
    void read();

    bool read_ = false;
    ArmatureFactory armatures_;
    AssetManager symbols_;
};

} // namespace rollgrave::app
