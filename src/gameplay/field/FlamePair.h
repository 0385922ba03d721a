#pragma once

#include "gameplay/field/Axis.h"
#include "gameplay/field/FieldEffects.h"

namespace rollgrave::gameplay {

/// Two flames that run from one place to both ends of a row or column.
class FlamePair {
public:
    /// The armature runs to the right in its label "fire". Its name must be a constant.
    FlamePair(std::string_view armature, Axis axis) : armature_(armature), axis_(axis) {}

    /// Field px from the origin to the tip of a flame's armature, as drawn.
    static constexpr double JET_LENGTH = 1280;

    /// Each flame runs from `place` to the field's frame. Does nothing while the last pair still burns.
    void ignite(FieldEffects& effects, Point place, int times = 1);

private:
    std::string_view armature_;
    Axis axis_;
    std::shared_ptr<bool> burning_ = std::make_shared<bool>(false); ///< shared with the flames, which may outlive us
};

} // namespace rollgrave::gameplay
