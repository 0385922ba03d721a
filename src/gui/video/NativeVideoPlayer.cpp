/*
 * Plays a video by moving a `VideoView` through time with a tween. `play()` fetches the file,
 * `onFile()` opens it and starts picture and sound, and a few frames later `reveal()` swaps the
 * game for the video. A failure, a tap and the natural end all meet in `endVideo()`. `playback_`
 * holds what must stop with the video, while `listeners_` holds the taps and the resizing, which
 * `free()` drops separately.
 */
#include "gui/video/NativeVideoPlayer.h"

#include "core/Game.h"
#include "core/log/Log.h"
#include "core/ports/PlayerPort.h"
#include "core/settings/BuildSettings.h"
#include "engine/animation/tween/Tween.h"
#include "engine/display/Display.h"
#include "engine/display/assets/AssetFetch.h"
#include "engine/display/input/TouchEvent.h"
#include "engine/runtime/Host.h"
#include "engine/runtime/Runtime.h"
#include "gui/video/VideoView.h"
#include "mobile/Mobile.h"
#include "mobile/system/MobileSystemUtils.h"

namespace rollgrave::gui {
namespace {

// For this many frames after playback has begun the player is still invisible and the game stays
// in view.
constexpr int REVEAL_DELAY_FRAMES = 10;
constexpr double FADE_OUT_SECONDS = 1;

void logStatus(std::string_view status) {
    core::log("[Video] onNetStatus: " + std::string(status));
}

} // namespace

void NativeVideoPlayer::init() {
    setName("video");
    setVisible(false);
    listeners_.listen(core::Game::getStage(), Stage::RESIZE, [this] { onStageResize(); });
    if (skippable_) {
        listeners_.own(listenToTouches([this](TouchEvent& event) {
            if (event.getTouch(*this, TouchPhase::Ended)) {
                // plain: a tap
                core::log("[Video] onClick");
                endVideo();
            }
        }));
    }
    core::log("[Video] Create");
}

void NativeVideoPlayer::play(const std::string& url, Callback onStartPlay, Callback onComplete) {
    // Tests and marks in one step. A later call is ignored even after the video has ended, and its
    // callbacks are dropped.
    if (std::exchange(started_, true)) {
        return;
    }
    // Stored before the checks, because `endVideo()` reports a refusal through these callbacks
    // too.
    onStartPlay_ = std::move(onStartPlay);
    onComplete_ = std::move(onComplete);
    // The devices that fail at video fail on the hardware plane; without one the video object plays on them too.
    const bool onVideoPlane = core::BUILD_MOBILE() && runtime().host().device().videoPlanes > 0;
    if (!port<VideoCodec>() || (onVideoPlane && !mobile::Mobile::getSystemUtils().isAvailableVideoPlayer())) {
        // plain: a device without video skips the video, as it is meant to
        core::log("Video Player is Not Available");
        endVideo();
        return;
    }
    fetchAsset(playback_, url, [this](std::optional<Bytes> file) { onFile(std::move(file)); });
}

void NativeVideoPlayer::onFile(std::optional<Bytes> file) {
    // A file that did not arrive and one that the codec cannot open both end here as a null
    // stream. The codec itself was checked in `play()`.
    auto stream = file ? port<VideoCodec>()->open(std::move(*file)) : nullptr;
    if (!stream) {
        logStatus("no stream");
        core::logW("[Video] Stream not found");
        endVideo();
        return;
    }
    // Read now, because the next line gives the stream away to the view.
    const double seconds = stream->duration();
    video_ = addChild(create<VideoView>(std::move(stream)));
    // Resizes before this point had no picture to fit, so it is fitted now.
    onStageResize();
    logStatus("playback started");
    playSoundtrack();
    playback_.delayedFrames(REVEAL_DELAY_FRAMES, [this] { reveal(); });
    // The value runs from 0 to the duration in that same number of seconds, so 2 seconds in, the
    // picture of second 2 is shown. Any easing but a linear one would make the video speed up and
    // slow down.
    tweenValue(playback_, 0, seconds, seconds, [this](double time) { video_->setTime(time); })
        .ease(Ease::Linear)
        .onComplete([this] { onStreamEnded("playback stopped"); });
}

void NativeVideoPlayer::onStreamEnded(std::string_view status) {
    logStatus(status);
    endVideo();
}

// Without an audio port, with sound switched off or with a soundtrack that cannot be decoded, the
// video plays silently.
void NativeVideoPlayer::playSoundtrack() {
    Audio* audio = port<Audio>();
    if (!audio || !core::PlayerPort::get().isSound()) {
        return;
    }
    if (const SoundPtr sound = audio->decode("video", video_->stream().soundtrack())) {
        soundtrack_ = audio->play(sound, {});
        playback_.defer([channel = soundtrack_] { channel.stop(); });
        playback_.listen(runtime(), Runtime::DEACTIVATE, [this] { soundtrack_.stop(); });
    }
}

void NativeVideoPlayer::reveal() {
    reportStart();
    core::Game::getStage().setVisible(false);
    setVisible(true);
}

// Both `reveal()` and `endVideo()` come here; emptying the member first makes the callback run
// just once.
void NativeVideoPlayer::reportStart() {
    if (const Callback onStartPlay = std::exchange(onStartPlay_, nullptr)) {
        onStartPlay();
    }
}

// May be called at any stage, even before the file has arrived. Playback ends first, so a reveal
// that is still waiting cannot hide the game again after it has been shown. A player that was
// never revealed takes no time to fade. The start is reported before the end, and a repeated call
// finds both callbacks empty.
void NativeVideoPlayer::endVideo() {
    playback_.end();
    setTouchable(false);
    core::Game::getStage().setVisible(true);
    tween(this, visible() ? FADE_OUT_SECONDS : 0).alpha(0).onComplete([this] { removeFromParent(true); });
    reportStart();
    if (const Callback onComplete = std::exchange(onComplete_, nullptr)) {
        onComplete();
    }
}

void NativeVideoPlayer::onStageResize() {
    if (video_) {
        const Rect screen = Display::current().overlay().area();
        const VideoStream& stream = video_->stream();
        // The larger ratio fills the screen and crops the rest. A 500 by 500 video on a 1000 by
        // 2000 screen is scaled by 4 and starts at x = -500. The scale comes first, since the
        // position uses the scaled size.
        video_->setScale(std::max(screen.width / stream.width(), screen.height / stream.height()));
        video_->setPosition((screen.width - video_->width()) / 2, (screen.height - video_->height()) / 2);
    }
}

} // namespace rollgrave::gui
