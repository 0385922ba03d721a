#pragma once

#include "core/ports/OptionalPort.h"

namespace rollgrave::mobile {

/// What the player did in the rating window.
struct RatingCallbacks {
    Callback onFiveStars;
    /// A lower rating was sent; either text may be empty. True asks the window to show its thanks.
    std::function<bool(int stars, const std::string& email, const std::string& message)> onFeedback;
};

/// Port: the screens and windows, as far as the mobile services need them.
class GameScreens : public core::OptionalPort<GameScreens> {
public:
    /// The busy overlay does not count as a window.
    enum class TopWindow {
        NoLayer, ///< The window layer does not exist yet.
        None,
        Staying, ///< It refuses the back key, or is still opening.
        Closable,
    };

    virtual bool isPreloaderShowing() const { return false; }
    virtual bool isVideoPlaying() const { return false; }
    virtual bool isLevelRunning() const { return false; }
    virtual TopWindow topWindow() const { return TopWindow::NoLayer; }

    virtual void hideTopWindow() {}
    /// Pauses the running level and asks whether to leave it.
    virtual void askToLeaveLevel() {}
    /// The exit question, without a replay button; continuing only closes it.
    virtual void showExitQuestion(const std::string& /*title*/, const std::string& /*text*/, Callback /*onExit*/) {}
    /// The message window with a red title, the close button and no other.
    virtual void showWarning(const std::string& /*title*/, const std::string& /*text*/) {}

    /// `LoaderWindow::show(true)` and `hide`.
    virtual void showBusyOverlay() {}
    virtual void hideBusyOverlay() {}

    /// Whether the rating window was opened in this run.
    virtual bool wasRateUsShown() const { return false; }
    virtual void showRateUs(RatingCallbacks /*callbacks*/) {}

    /// Of the root container, if there is one.
    virtual void setRootVisible(bool /*visible*/) {}
};

} // namespace rollgrave::mobile
