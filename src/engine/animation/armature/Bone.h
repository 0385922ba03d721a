#pragma once

#include "engine/animation/armature/SkeletonData.h"

namespace rollgrave::inline engine {

class Slot;

/// A moving point of an armature, which carries slots and other bones.
class Bone {
public:
    explicit Bone(const BoneData& data) : data_(&data) {}

    const std::string& name() const { return data_->name; }
    /// In drawing order.
    const std::vector<Slot*>& slots() const { return slots_; }

    /// From the bone to the armature.
    const Matrix& matrix() const { return matrix_; }
    /// With the alphas of the bones that carry it.
    double alpha() const { return alpha_; }

private:
    friend class Armature;

    void rest();
    void move(Channel channel, double value);
    void settle(const Bone* parent);

    const BoneData* data_;
    std::vector<Slot*> slots_;
    BonePose pose_;
    bool alphaMoved_ = false;
    Matrix matrix_;
    double alpha_ = 1;
};

} // namespace rollgrave::inline engine
