/*
 * Computes a bone's matrix and alpha for one pose, in a fixed order: back to rest, then the moves
 * of the tracks, then settling onto a parent that has itself been settled.
 */
#include "engine/animation/armature/Bone.h"

namespace rollgrave::inline engine {

void Bone::rest() {
    pose_ = data_->rest;
    alphaMoved_ = false;
}

void Bone::move(Channel channel, double value) {
    switch (channel) {
    case Channel::X: pose_.x += value; break;
    case Channel::Y: pose_.y += value; break;
    case Channel::Rotation: pose_.rotation += value; break;
    case Channel::ScaleX: pose_.scaleX *= value; break;
    case Channel::ScaleY: pose_.scaleY *= value; break;
    // The first alpha track replaces the rest alpha and later ones multiply: rest 0.8 with tracks
    // of 0.5 and 0.4 gives 0.2.
    case Channel::Alpha: pose_.alpha = std::exchange(alphaMoved_, true) ? pose_.alpha * value : value; break;
    }
}

void Bone::settle(const Bone* parent) {
    const Point turn = pose_.rotation == 0 ? Point{1, 0} : Point::polar(1, pose_.rotation);
    matrix_ = {
        turn.x * pose_.scaleX, turn.y * pose_.scaleX, -turn.y * pose_.scaleY, turn.x * pose_.scaleY, pose_.x, pose_.y};
    alpha_ = std::clamp(pose_.alpha, 0.0, 1.0);
    if (parent) {
        matrix_ = matrix_.then(parent->matrix_);
        alpha_ *= parent->alpha_;
    }
}

} // namespace rollgrave::inline engine
