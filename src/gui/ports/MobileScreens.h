/*
 * Declares the calls through which the mobile services ask what the game is showing, such as the
 * preloader, a video or the top window, and tell it to open or hide windows. The class adds no
 * fields, so its answers come from state kept elsewhere.
 */
#pragma once

#include "mobile/GameScreens.h"

namespace rollgrave::gui {

/// The screens and windows as the mobile services see them.
class MobileScreens final : public mobile::GameScreens {
public:
    bool isPreloaderShowing() const override;
    bool isVideoPlaying() const override;
    bool isLevelRunning() const override;
    TopWindow topWindow() const override;

    void hideTopWindow() override;
    void askToLeaveLevel() override;
    void showExitQuestion(const std::string& title, const std::string& text, Callback onExit) override;
    void showWarning(const std::string& title, const std::string& text) override;
    void showBusyOverlay() override;
    void hideBusyOverlay() override;
    bool wasRateUsShown() const override;
    void showRateUs(mobile::RatingCallbacks callbacks) override;
    void setRootVisible(bool visible) override;
};

} // namespace rollgrave::gui
