#pragma once

#include "extensions/bridge/CallbacksController.h"
#include "mobile/AbstractMobilePackage.h"

namespace rollgrave::mobile {

/// The platform's game service. What is asked of it while the player is not signed in is dropped.
class AbstractGamePlayService : public AbstractMobilePackage {
public:
    using AnswerCallback = extensions::AnswerCallback;

    /// Dispatched on the game's bus.
    static constexpr std::string_view SIGN_IN = "gg_sign_in";
    static constexpr std::string_view SIGN_OUT = "gg_sign_out";

    /// The labels of a sign-in switch.
    virtual std::string mobOnText() const { return {}; }
    virtual std::string mobOffText() const { return {}; }
    virtual bool isSupported() const { return false; }

    virtual void onStartSign() {}
    virtual bool isSigned() const { return false; }
    virtual void signIn(AnswerCallback /*success*/, AnswerCallback /*fail*/) {}
    virtual void signOut(AnswerCallback /*success*/) {}

    virtual void showAchievements() {}
    virtual void showRating() {}
    virtual void setRatingById(const std::string& /*ratingId*/, int /*value*/) {}
    virtual void unlockAchievementById(const std::string& /*achId*/) {}
};

} // namespace rollgrave::mobile
