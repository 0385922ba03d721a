#pragma once

#include "core/util/IFinalizable.h"
#include "engine/base/Bytes.h"
#include "engine/display/Sprite.h"
#include "engine/runtime/Audio.h"

namespace rollgrave::gui {

class VideoView;

/// Plays one video over the whole screen, with the game hidden meanwhile; add it to the display's overlay. At the end
/// the game is back at once, and the player fades out and removes itself. A video that cannot be played ends at once.
class NativeVideoPlayer final : public Sprite, public core::IFinalizable {
public:
    /// A tap ends a skippable one.
    explicit NativeVideoPlayer(bool skippable) : skippable_(skippable) {}

    /// Only the first call counts. Each callback runs once: `onStartPlay` when the video shows, or else just before
    /// `onComplete`.
    void play(const std::string& url, Callback onStartPlay, Callback onComplete);
    void endVideo();
    /// Stops listening to taps and to the screen's size; the video goes on.
    void free() override { listeners_.clear(); }

private:
    void init() override;
    void onFile(std::optional<Bytes> file);
    void onStreamEnded(std::string_view status);
    void reveal();
    void playSoundtrack();
    void reportStart();
    void onStageResize();

    bool skippable_;
    bool started_ = false;
    Callback onStartPlay_;
    Callback onComplete_;
    std::shared_ptr<VideoView> video_;
    SoundChannel soundtrack_;
    Scope listeners_;
    Scope playback_;
};

} // namespace rollgrave::gui
