/*
 * Answers what is on the screen now and passes requests on to the windows and the running level.
 * Each call looks up the current containers afresh, so the questions can be asked before these
 * exist. The requests to close a window or leave a level do not check, and need `topWindow` or
 * `isLevelRunning` asked first.
 */
#include "gui/ports/MobileScreens.h"

#include "core/Game.h"
#include "gameplay/field/GameContainer.h"
#include "gameplay/ports/LevelWindows.h"
#include "gui/framework/WindowContainer.h"
#include "gui/screens/MainContainer.h"
#include "gui/windows/common/InfoWindow.h"
#include "gui/windows/common/LoaderWindow.h"
#include "gui/windows/common/RateUsWindow.h"

namespace rollgrave::gui {

bool MobileScreens::isPreloaderShowing() const {
    return MainContainer::current() && MainContainer::current()->getPreloader();
}

bool MobileScreens::isVideoPlaying() const {
    return MainContainer::current() && MainContainer::current()->isPlayingIntro();
}

bool MobileScreens::isLevelRunning() const {
    return MainContainer::current() && MainContainer::current()->getGameContainer();
}

// `NoLayer` means that there is no window layer at all, `None` that the layer has no window on
// top.
MobileScreens::TopWindow MobileScreens::topWindow() const {
    const auto layer = WindowContainer::current();
    if (!layer) {
        return TopWindow::NoLayer;
    }
    const CommonWindow* window = layer->getTopWindow();
    if (!window) {
        return TopWindow::None;
    }
    // Both must hold: a window that allows the back button still counts as `Staying` until its
    // opening tween is complete.
    return window->isBackBtnAvailable() && window->isShownAndCompleteTween() ? TopWindow::Closable : TopWindow::Staying;
}

void MobileScreens::hideTopWindow() {
    WindowContainer::current()->close();
}

void MobileScreens::askToLeaveLevel() {
    core::Game::getMainContainer().getGameContainer()->onExit();
}

void MobileScreens::showExitQuestion(const std::string& title, const std::string& text, Callback onExit) {
    // The intro hides the game, so a question asked now would stand unseen over the first level.
    if (isVideoPlaying()) {
        // The question is dropped here, not put off: `onExit` is not kept, so the caller has to
        // ask again once the intro is gone.
        core::Game::getMainContainer().skipIntro();
        return;
    }
    port<gameplay::LevelWindows>()->showExit({.title = title, .text = text, .onNo = [] {}, .onYes = std::move(onExit)});
}

void MobileScreens::showWarning(const std::string& title, const std::string& text) {
    InfoWindow::of(title, text, InfoWindow::RED);
}

void MobileScreens::showBusyOverlay() {
    LoaderWindow::show(true);
}

void MobileScreens::hideBusyOverlay() {
    LoaderWindow::hide();
}

bool MobileScreens::wasRateUsShown() const {
    return RateUsWindow::wasShowed();
}

void MobileScreens::showRateUs(mobile::RatingCallbacks callbacks) {
    // `send` is needed to make the window, yet has to reach that window later, so both share this
    // box, which is filled once the window exists. The pointer in it is weak, so that the callback
    // does not keep its own window alive.
    const auto window = std::make_shared<std::weak_ptr<RateUsWindow>>();
    const auto send = [window, onFeedback = callbacks.onFeedback](int stars, const auto& email, const auto& message) {
        // The thanks appear only if `onFeedback` returns true for what was sent.
        if (onFeedback(stars, email, message)) {
            window->lock()->showThanks();
        }
    };
    *window = RateUsWindow::of(callbacks.onFiveStars, send);
}

void MobileScreens::setRootVisible(bool visible) {
    if (MainContainer* root = MainContainer::current()) {
        root->setVisible(visible);
    }
}

} // namespace rollgrave::gui
