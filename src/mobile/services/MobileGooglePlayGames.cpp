/*
 * Passes the game's sign-in, leaderboard and achievement requests to the Google Play Games
 * extension, whose pointer is set in onAppStart. Until then isSigned answers false, so the methods
 * that show or report something do nothing, while signIn and signOut answer through a callback at
 * once. Changes of the sign-in state come back as an extension event and leave again as an event
 * on the game's bus.
 */
#include "mobile/services/MobileGooglePlayGames.h"

#include "core/Game.h"
#include "core/log/Log.h"
#include "core/settings/BuildConfig.h"
#include "extensions/services/GooglePlayGames.h"

namespace rollgrave::mobile {

std::string MobileGooglePlayGames::RATING_ID() {
    return core::BuildConfig::current().get("android.leaderboardId");
}

void MobileGooglePlayGames::onAppStart() {
    core::log("MobileGooglePlayGames onAppStart");
    ane_ = &extensions::GooglePlayGames::getInstance(false);
    // One extension event covers both directions, so the handler asks isSigned for the present
    // state to choose what to dispatch.
    scope_.listen(*ane_, extensions::GooglePlayGames::SIGN_IN_OR_OUT,
                  [this] { core::Game::getInstance().dispatchEventWith(isSigned() ? SIGN_IN : SIGN_OUT); });
}

void MobileGooglePlayGames::onGameStart() {
    core::log("MobileGooglePlayGames onGameStart");
}

bool MobileGooglePlayGames::isSigned() const {
    // True implies that ane_ is set, so methods that test this first use the pointer without a
    // null check of their own.
    return ane_ && ane_->isSigned();
}

void MobileGooglePlayGames::signIn(AnswerCallback success, AnswerCallback fail) {
    core::log("MobileGooglePlayGames signIn");
    if (ane_) {
        ane_->signIn(success, fail);
    } else {
        extensions::answer(fail, Value::object({{"result", "fail"}}));
    }
}

void MobileGooglePlayGames::signOut(AnswerCallback success) {
    if (ane_) {
        ane_->signOut(success);
    } else {
        // With no extension there is no session to end, so signing out counts as done.
        extensions::answer(success, Value::object({{"result", "ok"}}));
    }
}

void MobileGooglePlayGames::showAchievements() {
    if (isSigned()) {
        ane_->showAchievementsUI();
    }
}

void MobileGooglePlayGames::showRating() {
    if (isSigned()) {
        ane_->showLeaderboard(RATING_ID());
    }
}

void MobileGooglePlayGames::setRatingById(const std::string& ratingId, int value) {
    if (isSigned()) {
        // plain: a step
        core::log(fmt::format("[GP] change rating {} {}", ratingId, value));
        // The score goes to the board of RATING_ID() whichever id was passed; ratingId reaches
        // only the log.
        ane_->setRating(RATING_ID(), value);
    }
}

void MobileGooglePlayGames::unlockAchievementById(const std::string& achId) {
    if (isSigned() && !achId.empty()) {
        ane_->unlockAchievement(achId);
        // plain: a step
        core::log("[GP] increment achievement " + achId);
    }
}

} // namespace rollgrave::mobile
