#pragma once

#include "engine/animation/armature/Track.h"
#include "engine/base/Geometry.h"
#include "engine/base/Value.h"
#include "engine/display/Color.h"

namespace rollgrave::inline engine {

/// Where a bone or slot stands. The rotation is in radians.
struct BonePose {
    double x = 0;
    double y = 0;
    double rotation = 0;
    double scaleX = 1;
    double scaleY = 1;
    double alpha = 1;
};

struct BoneData {
    std::string name;
    std::optional<std::size_t> parent; ///< Always an earlier bone.
    BonePose rest;
};

struct SlotData {
    enum class Shows { Nothing, Image, Armature };

    std::string name;
    std::size_t bone = 0;
    Shows shows = Shows::Nothing;
    std::string source; ///< The name of the texture or the nested armature.
    std::string label;  ///< What a nested armature plays; empty for its default.
    Matrix matrix;      ///< From what is shown to the bone.
    double alpha = 1;
    Color color = WHITE;
    bool additive = false;
};

struct AnimationData {
    std::string name;
    double duration = 1; ///< Seconds.
    int playTimes = 1;   ///< 0 is without end.
    std::vector<Track> tracks;
};

struct ArmatureData {
    std::string name;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;           ///< In drawing order.
    std::vector<AnimationData> animations; ///< The first is the default.

    /// Null when it has no animation of that label.
    const AnimationData* getAnimation(std::string_view label) const;
};

/// The armatures of one skeletal set.
struct SkeletonData {
    std::string name;
    std::vector<ArmatureData> armatures;

    /// Throws `FormatError` for what is no skeleton, or refers to a bone that it lacks.
    static SkeletonData read(const Value& stored);

    const ArmatureData* getArmature(std::string_view armatureName) const;
};

} // namespace rollgrave::inline engine
