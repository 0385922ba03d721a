#pragma once

#include "engine/runtime/Scope.h"

namespace rollgrave::core {
class IPreloader;
} // namespace rollgrave::core

namespace rollgrave::gui {

class MainContainer;
class NativeVideoPlayer;
class Preloader;

/// The road from an empty stage to the first screen: the loading screen, the consent, and then either the intro and
/// the first level, or the map with whatever greets a returning player.
class StartUp {
public:
    explicit StartUp(MainContainer& root) : root_(root) {}

    /// A second call loads again and chooses the first screen anew, but skips what is done once in a run.
    void start(Callback onPreloaderLoad);

    core::IPreloader* preloader() const;
    bool isPlayingIntro() const { return videoPlayer_ != nullptr; }
    void skipIntro();

private:
    void startLoader();
    void onLoadComplete();
    void onConsent();
    void greetNewPlayer();
    void greetReturningPlayer();
    void askToResume();
    void showStartPayWindow() const;
    void playVideo(Callback onComplete);

    MainContainer& root_;
    std::shared_ptr<Preloader> preloader_;
    std::shared_ptr<NativeVideoPlayer> videoPlayer_;
    Scope scope_;
};

} // namespace rollgrave::gui
