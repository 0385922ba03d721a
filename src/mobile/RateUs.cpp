/*
 * Decides when to ask for a rating and handles the answer. `showRateUs` repeats the test of
 * `needShowRateUs` and hands the window two callbacks, one for five stars and one for fewer. Both
 * report to the server and store a setting that stops further requests.
 */
#include "core/analytics/ServerLogs.h"
#include "core/log/Log.h"
#include "core/log/Redactor.h"
#include "core/settings/Settings.h"
#include "mobile/GameScreens.h"
#include "mobile/Mobile.h"
#include "mobile/Player.h"
#include "mobile/system/MobileSystemUtils.h"

#include <algorithm>

namespace rollgrave::mobile {
namespace {

using MobileSystemSettingsKeys::SETTING_RATE_US_COMPLETE;

constexpr int BEST_RATING = 5;

void reportRating(const Value& feedback) {
    // Stored only once an answer arrives, so a window that closes without calling back leaves the
    // setting empty.
    Mobile::getSystemUtils().saveSettings(SETTING_RATE_US_COMPLETE, "1");
    core::ServerLogs::feedback(feedback);
}

void onBestRating() {
    reportRating(Value::object({{"star", BEST_RATING}}));
    Mobile::getSystemUtils().rateAppForced();
}

bool onLowerRating(int stars, const std::string& email, const std::string& message) {
    // The log tells only whether text was entered; the text itself goes to the server's feedback.
    core::log(fmt::format("Rate email: {}", email.empty() ? "" : core::REDACTED));
    core::log(fmt::format("Rate message: {}", message.empty() ? "" : core::REDACTED));
    reportRating(Value::object({{"star", stars}, {"val", message}, {"email", email}}));
    // Tells the window whether the player wrote anything.
    return !email.empty() || !message.empty();
}

} // namespace

bool Mobile::needShowRateUs(int levelId) {
    const core::Settings& settings = core::Settings::get();
    // `currentUser()` must be tested before the timer is read, because it is null until the
    // player's data arrives.
    return core::BUILD_MOBILE() && !GameScreens::get().wasRateUsShown() &&
           getSystemUtils().getSettings(SETTING_RATE_US_COMPLETE).value_or("").empty() && currentUser() &&
           std::ranges::count(settings.RATE_US_LEVELS, levelId) > 0 &&
           currentUser()->getTimerFromRegistration() >= settings.RATE_US_TIME_FROM_REGISTRATION;
}

bool Mobile::showRateUs(int levelId) {
    if (!needShowRateUs(levelId)) {
        return false;
    }
    GameScreens::get().showRateUs({onBestRating, onLowerRating});
    return true;
}

} // namespace rollgrave::mobile
