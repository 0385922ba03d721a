/*
 * Runs one-off sights that clean up after themselves: `play` hands a clip to the toolkit for a set
 * number of rounds, while `lob` steers a missile with a tween and removes it on landing. If the
 * armature is missing, both return early and the callback does not run.
 */
#include "gameplay/field/FieldEffects.h"

#include "engine/animation/tween/Tween.h"
#include "gameplay/level/FieldGeometry.h"
#include "toolkit/Lookups.h"
#include "toolkit/tree/SpriteUtils.h"

namespace rollgrave::gameplay {
namespace {

/// px by which the middle of a lob's path may lie to the side.
constexpr double MAX_LOB_BEND = 100;

} // namespace

void FieldEffects::init() {
    Clip::init();
    setTouchable(false);
}

toolkit::ClipAnimPtr FieldEffects::play(std::string_view armature, std::string_view label, Point place, int times,
                                        Callback onEnd) {
    const auto effect = toolkit::makeAnimCached(armature, {}, label, false);
    if (!effect) {
        return nullptr;
    }
    if (!effect->hasAnimation(label)) { // it would never end
        runtime().reportMissing("label", std::string(armature) + ":" + std::string(label));
        effect->dispose();
        return nullptr;
    }
    effect->gotoAndPlay(label, times);
    return toolkit::SpriteUtils::playAndRemove(effect, this, place, std::move(onEnd));
}

void FieldEffects::lob(std::string_view armature, Point from, Point to, Callback onArrival) {
    const auto missile = toolkit::makeAnimNoCache(armature, 1, "idle");
    if (!missile) {
        return;
    }
    addChild(missile)->setPosition(from);
    // Only x is bent: a lob from (100, 800) to (300, 200) passes y 500 at an x between 100 and
    // 300.
    const Point bend{runtime().cosmeticRandom().between(-MAX_LOB_BEND, MAX_LOB_BEND), 0};
    tween(missile, LOB_SECONDS)
        .through({(from + to) / 2 + bend, to})
        .onUpdate([node = missile.get(), last = from]() mutable {
            // `last` lives in the callback from frame to frame. A frame without movement has no
            // direction, so the missile keeps its rotation.
            if (const Point step = node->position() - std::exchange(last, node->position()); step != Point{}) {
                // A step to the right has angle 0, and the quarter turn brings the upward nose
                // round to it.
                node->setRotation(step.angle() + 90 * DEGREE);
            }
        })
        .onComplete([node = missile.get(), onArrival = std::move(onArrival)] {
            if (onArrival) {
                onArrival();
            }
            node->removeFromParent(true);
        });
}

} // namespace rollgrave::gameplay
