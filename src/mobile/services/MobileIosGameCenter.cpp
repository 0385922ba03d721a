/*
 * Runs sign-in and the achievements screen through the Game Center extension, which
 * onPreloaderStarted fetches. An attempt sets isSigningIn_, listens for the two possible outcomes
 * and then starts authentication. Each outcome, as well as a thrown error, goes through endSignIn,
 * which makes the next attempt possible.
 */
#include "mobile/services/MobileIosGameCenter.h"

#include "core/Game.h"
#include "core/log/Log.h"
#include "core/text/Localization.h"
#include "engine/runtime/Runtime.h"
#include "extensions/published/GameCenterExtension.h"

namespace rollgrave::mobile {
namespace {

using extensions::GameCenterExtension;

void logGameCenterError(const std::exception& error) {
    core::logW(fmt::format("[MobileIosGameCenter] Error: {}", error.what()));
}

} // namespace

void MobileIosGameCenter::onPreloaderStarted() {
    core::log("GameCenter onPreloaderStarted");
    ane_ = port<GameCenterExtension>();
}

std::string MobileIosGameCenter::mobOnText() const {
    return core::tr("mob_gc_on");
}

std::string MobileIosGameCenter::mobOffText() const {
    return core::tr("mob_gc_off");
}

bool MobileIosGameCenter::isSupported() const {
    return ane_ && ane_->isSupported();
}

bool MobileIosGameCenter::isSigned() const {
    return ane_ && ane_->isAuthenticated();
}

void MobileIosGameCenter::signIn(AnswerCallback success, AnswerCallback fail) {
    if (!ane_) {
        extensions::answer(fail, {});
        return;
    }
    // The exchange sets the flag and returns its old value, so a call during a running attempt
    // leaves here and adds no second pair of listeners.
    if (std::exchange(isSigningIn_, true)) {
        return;
    }
    // Both listeners are added before authentication starts, so an outcome reported during that
    // call is caught too.
    signIn_.listen(*ane_, GameCenterExtension::AUTHENTICATED, [this, success] {
        endSignIn();
        extensions::answer(success, {});
        core::Game::getInstance().dispatchEventWith(SIGN_IN);
    });
    signIn_.listen(*ane_, GameCenterExtension::NOT_AUTHENTICATED, [this, fail] {
        endSignIn();
        extensions::answer(fail, {});
    });
    try {
        ane_->authenticateLocalPlayer();
    } catch (const std::exception& error) {
        // Without this reset the flag would stay true after a throw and later calls to signIn
        // would be dropped.
        endSignIn();
        logGameCenterError(error);
    }
}

void MobileIosGameCenter::endSignIn() {
    isSigningIn_ = false;
    signIn_.clear();
}

void MobileIosGameCenter::signOut(AnswerCallback /*success*/) {
    core::Game::getInstance().dispatchEventWith(SIGN_OUT);
}

void MobileIosGameCenter::showAchievements() {
    try {
        // Being signed in implies a non-null pointer. The test sits inside the try, so a throw
        // from it is logged as well.
        if (isSigned()) {
            ane_->showStandardAchievements();
        }
    } catch (const std::exception& error) {
        logGameCenterError(error);
    }
}

} // namespace rollgrave::mobile
