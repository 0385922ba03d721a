#pragma once

#include "toolkit/anim/ClipAnim.h"

namespace rollgrave::gameplay {

/// The layer of passing sights above the field's objects and under the launcher, cut to the field. Nothing in it
/// affects the game.
class FieldEffects final : public toolkit::Clip {
public:
    static constexpr double LOB_SECONDS = 0.5;

    /// Plays a label of an armature at a place on the field, and takes it away afterwards.
    /// The clip comes from a pool: adjust it at once or not at all. Null when the armature is missing.
    toolkit::ClipAnimPtr play(std::string_view armature, std::string_view label, Point place, int times = 1,
                              Callback onEnd = {});
    /// Flies an armature, drawn pointing up, nose first along a random curve.
    void lob(std::string_view armature, Point from, Point to, Callback onArrival = {});

private:
    void init() override;
};

} // namespace rollgrave::gameplay
