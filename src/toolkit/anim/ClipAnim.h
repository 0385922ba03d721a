#pragma once

#include "engine/animation/armature/Armature.h"
#include "engine/animation/armature/WorldClock.h"
#include "toolkit/clips/Clip.h"

namespace rollgrave::toolkit {

class ClipAnimInternal;
class ClipParticle;

using AnimCallback = NodeCallback<ClipAnim>;

/// A clip that shows an armature and plays its animations by label. It moves only while it is on the stage and
/// visible. Bones named "particle_…" emit particles, and those named "anim_ARMATURE:LABEL" show another armature.
class ClipAnim : public Clip, public Animatable {
public:
    /// Sent by `gotoAndPlay`; the data is the label.
    static constexpr std::string_view EVENT_START_PLAY = "start_play";
    /// The label that a clip starts on. An armature that lacks its first label plays its default animation.
    static constexpr std::string_view DEFAULT_ANIM = "cur";
    /// The play count of an animation that repeats until another is played. It never completes.
    static constexpr int ENDLESS = AnimationController::FOREVER;

    /// Read when a clip is made.
    struct Settings {
        bool NEED_LOOP_LISTENER = true;   ///< The end of every loop counts as a completion.
        bool NEED_REMOVE_CALLBACK = true; ///< A completion callback runs once.
        bool CHECK_BLEND_MODE = true;     ///< Bones named "a_…" are drawn adding, "m_…" multiplying.
        bool RESET_BLEND_MODE = false;    ///< All other bones are drawn normally.
    };

    static Settings& settings();

    /// Without an armature the clip is empty. See `makeAnim` for building one by name.
    explicit ClipAnim(std::shared_ptr<Armature> armature, AnimCallback onComplete = {},
                      std::string_view currentAnim = DEFAULT_ANIM);
    ~ClipAnim() override;

    /// Starts over on a label, which plays once if a completion callback is set.
    void init(std::string_view currentAnim);
    void dispose() override;
    /// Whether the clip and all its ancestors are visible.
    bool visible() const override { return isVisibleInTree(); }

    bool hasAnimation(std::string_view label) const { return animation().hasAnimation(label); }
    /// The labels that contain `part`.
    std::vector<std::string> getAnimations(std::string_view part = {}) const;
    /// The label last asked for.
    const std::string& getLabel() const { return label_; }

    /// A label that the armature lacks is reported as missing content.
    void gotoAndPlay(std::string_view label, int times = ENDLESS);
    /// Freezes the label that is playing, and the nested armatures.
    void gotoAndStop(std::string_view label);
    /// Each label once, but the last one without end unless `lastOneTime`. Takes over the completion callback.
    void playSequence(std::vector<std::string> labels, bool lastOneTime = false, bool randomFrameLast = false);
    /// One label after another, drawn at random, for ever. Takes over the completion callback.
    void playRandom(std::vector<std::string> labels);
    /// Plays `label` without end once the present animation completes.
    void playNext(std::string label);
    /// Resumes the animation.
    void play();
    void stop();
    bool isPlaying() const { return animation().isPlaying(); }
    /// Holds and releases the clip's time without the armature noticing.
    void stopAnimation() { playing_ = false; }
    void playAnimation() { playing_ = true; }
    void setPlayOnInvisible(bool play) { playOnInvisible_ = play; }

    /// Runs once, when an animation has played its count; it may set the next callback. Null removes it.
    void setOnComplete(AnimCallback callback);
    void setNeedLoopListener(bool need) { needLoopListener_ = need; }

    /// Seconds of the last animation played; 0 without one.
    double getTime() const { return animation().currentTime(); }
    double getTotalTime() const { return animation().totalTime(); }
    void setTime(double seconds, bool needStop = false);
    /// A fraction outside 0 to 1 is ignored.
    void goToTime(double fraction);
    void gotoRandomFrame();
    /// Stands still at that fraction of "idle", or of the default animation.
    void stopOnTime(double fraction);
    void advanceTime(double seconds) override;

    Armature& getArmature() const { return *armature_; }
    const Bone* getBone(std::string_view name) const { return armature_->getBone(name); }
    std::vector<const Bone*> getBonesByName(std::string_view prefix) const;
    /// What the bone's first slot shows, or null.
    DisplayObjectPtr getBoneContent(std::string_view name) const;
    DisplayObjectPtr getSlotContent(std::string_view name) const;
    /// What all slots of the bones with that prefix show; entries may be null.
    std::vector<DisplayObjectPtr> getBoneContentsByName(std::string_view prefix) const;
    void setVisibleByName(std::string_view prefix, bool visible);
    /// Shows `display` in the bone's first slot, which then places it. Does nothing if that slot shows nothing.
    void replaceBone(std::string_view name, DisplayObjectPtr display, bool destroyOldDisplay = true);
    void replaceSlot(std::string_view name, DisplayObjectPtr display);
    const std::vector<std::unique_ptr<ClipParticle>>& getParticles() const { return particles_; }

protected:
    void init() override;
    /// Starts playing `label`, or the default animation without it; by default as often as the armature says.
    void begin(std::string_view label, std::optional<int> times = {});
    /// Follows the stage and the armature's completions until the scope ends.
    void listen();
    void showInSlot(Slot& slot, DisplayObjectPtr display, bool destroyOldDisplay);
    /// Whether what a slot shows must survive being replaced.
    virtual bool keepsDisplayOf(const Slot&) const { return false; }

private:
    AnimationController& animation() const { return armature_->animation(); }
    Slot* firstSlotOf(std::string_view bone) const;
    void onAnimationComplete();
    void checkParticles();
    void disposeAttachments();
    void checkBlendModes();
    void checkColors();

    std::shared_ptr<Armature> armature_;
    AnimCallback onComplete_;
    std::string label_;
    std::vector<std::unique_ptr<ClipParticle>> particles_;
    std::vector<std::unique_ptr<ClipAnimInternal>> anims_;
    bool playing_ = true;
    bool playOnInvisible_ = false;
    bool needLoopListener_ = settings().NEED_LOOP_LISTENER;
    bool needRemoveCallbackOnComplete_ = settings().NEED_REMOVE_CALLBACK;
};

} // namespace rollgrave::toolkit
