/*
 * Drives an armature from the world clock and reports the end of its animations through one
 * replaceable callback. Two states decide whether it moves: playing_ belongs to the clip, while
 * isPlaying() asks the armature's animation. Sequences and random play are chains in which each
 * completion starts the next label and sets the callback anew.
 */
#include "toolkit/anim/ClipAnim.h"

#include "engine/base/Text.h"
#include "engine/runtime/Runtime.h"
#include "toolkit/anim/ClipAnimInternal.h"
#include "toolkit/anim/ClipParticle.h"

namespace rollgrave::toolkit {

ClipAnim::Settings& ClipAnim::settings() {
    return runState<Settings>();
}

ClipAnim::ClipAnim(std::shared_ptr<Armature> armature, AnimCallback onComplete, std::string_view currentAnim)
    : armature_(armature ? std::move(armature) : create<Armature>()), onComplete_(std::move(onComplete)),
      label_(currentAnim) {}

// Defined here because the header only declares the attachment types, which must be complete to be
// destroyed.
ClipAnim::~ClipAnim() = default;

void ClipAnim::init() {
    addChild(armature_);
    begin(label_);
    checkParticles();
    checkBlendModes();
    checkColors();
    // Stays last, as it tests just once whether there are attachments to step.
    listen();
}

void ClipAnim::init(std::string_view currentAnim) {
    if (isDisposed()) {
        return;
    }
    // With a callback the label plays once, so that it can complete; otherwise the armature's own
    // count applies. The listeners from the first start remain and are not added again.
    begin(currentAnim, onComplete_ ? std::optional(1) : std::nullopt);
    checkParticles();
    checkBlendModes();
    WorldClock::get().add(*this);
}

void ClipAnim::begin(std::string_view label, std::optional<int> times) {
    animation().play(hasAnimation(label) ? label : "", times);
    // Keeps the label asked for even when the default animation plays in its place.
    label_ = std::string(label);
}

void ClipAnim::listen() {
    scope().listen(*this, ADDED_TO_STAGE, [this] { WorldClock::get().add(*this); });
    scope().listen(*this, REMOVED_FROM_STAGE, [this] { WorldClock::get().remove(*this); });
    // The last run of an animation ends with both events, and must count once.
    scope().listen(*armature_, Armature::COMPLETE, [this] { onAnimationComplete(); });
    // With the loop switch on, three plays give three completions: two from here and the last from
    // COMPLETE, when the animation no longer plays.
    scope().listen(*armature_, Armature::LOOP_COMPLETE, [this] {
        if (needLoopListener_ && isPlaying()) {
            onAnimationComplete();
        }
    });
    if (!particles_.empty() || !anims_.empty()) {
        everyFrame([this](double) {
            std::ranges::for_each(particles_, &ClipParticle::step);
            std::ranges::for_each(anims_, &ClipAnimInternal::step);
        });
    }
}

void ClipAnim::dispose() {
    WorldClock::get().remove(*this);
    onComplete_ = {};
    disposeAttachments();
    Clip::dispose();
}

void ClipAnim::advanceTime(double seconds) {
    // Time that passes while the clip is held, hidden or off the stage is dropped, so it resumes
    // where it stood.
    if (playing_ && stage() && (playOnInvisible_ || visible())) {
        armature_->advanceTime(seconds);
    }
}

std::vector<std::string> ClipAnim::getAnimations(std::string_view part) const {
    std::vector<std::string> labels = animation().animationNames();
    std::erase_if(labels, [part](const std::string& label) { return !engine::contains(label, part); });
    return labels;
}

void ClipAnim::gotoAndPlay(std::string_view label, int times) {
    if (isDisposed()) {
        return;
    }
    label_ = std::string(label);
    // This asks the armature, so a clip held by stopAnimation() in mid-play takes the new label
    // but stays held.
    if (!isPlaying()) {
        playing_ = true;
        WorldClock::get().add(*this);
    }
    animation().play(label_, times);
    dispatchEventWith(EVENT_START_PLAY, label_);
}

void ClipAnim::gotoAndStop(std::string_view label) {
    if (isDisposed()) {
        return;
    }
    label_ = std::string(label);
    animation().stop(label_);
    std::ranges::for_each(anims_, &ClipAnimInternal::stop);
}

void ClipAnim::playSequence(std::vector<std::string> labels, bool lastOneTime, bool randomFrameLast) {
    if (labels.size() == 1) {
        gotoAndPlay(labels.front(), lastOneTime ? 1 : ENDLESS);
        if (randomFrameLast) {
            gotoRandomFrame();
        }
        return;
    }
    // For a, b, c this plays a once and leaves b, c to the callback; the final call has one label
    // and takes the branch above. An empty list throws here.
    gotoAndPlay(labels.at(0), 1);
    labels.erase(labels.begin());
    setOnComplete([=, this] { playSequence(labels, lastOneTime, randomFrameLast); });
}

void ClipAnim::playRandom(std::vector<std::string> labels) {
    // Both bounds can be drawn, hence the minus one: three labels give 0 to 2. The same label may
    // come twice running.
    const int drawn = runtime().cosmeticRandom().integer(0, static_cast<int>(labels.size()) - 1);
    gotoAndPlay(labels.at(static_cast<std::size_t>(drawn)), 1);
    setOnComplete([this, labels = std::move(labels)] { playRandom(labels); });
}

void ClipAnim::playNext(std::string label) {
    setOnComplete([this, label = std::move(label)] { gotoAndPlay(label); });
}

void ClipAnim::play() {
    if (!isDisposed()) {
        playing_ = true;
        WorldClock::get().add(*this);
        animation().play();
    }
}

void ClipAnim::stop() {
    playing_ = false;
    WorldClock::get().remove(*this);
    animation().stop();
}

void ClipAnim::setOnComplete(AnimCallback callback) {
    if (!isDisposed()) {
        onComplete_ = std::move(callback);
    }
}

void ClipAnim::onAnimationComplete() {
    // The callback is taken out before it runs, so that it can set its successor without
    // destroying itself or having the new one cleared afterwards.
    const AnimCallback callback = needRemoveCallbackOnComplete_ ? std::exchange(onComplete_, {}) : onComplete_;
    callback(*this);
}

void ClipAnim::setTime(double seconds, bool needStop) {
    animation().setCurrentTime(seconds);
    if (needStop) {
        animation().stop();
    }
}

void ClipAnim::goToTime(double fraction) {
    if (fraction >= 0 && fraction <= 1) {
        // For an animation of 4 seconds, 0.25 goes to second 1.
        setTime(fraction * getTotalTime());
    }
}

void ClipAnim::gotoRandomFrame() {
    goToTime(runtime().cosmeticRandom().next());
}

void ClipAnim::stopOnTime(double fraction) {
    if (animation().lastAnimation()) {
        // Played first, because getTotalTime() measures the animation played last.
        animation().play(hasAnimation("idle") ? "idle" : "");
        setTime(fraction * getTotalTime(), true);
    }
}

} // namespace rollgrave::toolkit
