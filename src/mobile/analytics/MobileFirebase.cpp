/*
 * Connects the Firebase extension with the game server: push token, advertising id, opening
 * notification and retention events. onAppStart must run first, because it sets the extension
 * pointer; until then the public methods do nothing. What arrives before the game is loaded cannot
 * be reported yet, so onGameStart asks for the token again and sends the notification kept since
 * the start.
 */
#include "mobile/analytics/MobileFirebase.h"

#include "core/analytics/ServerLogs.h"
#include "core/log/Log.h"
#include "core/log/ObjectLog.h"
#include "core/log/Redactor.h"
#include "core/settings/BuildConfig.h"
#include "core/settings/Settings.h"
#include "core/text/Localization.h"
#include "extensions/services/Firebase.h"
#include "mobile/Player.h"
#include "model/protocol/Queries.h"

#include <algorithm>

namespace rollgrave::mobile {
namespace {

constexpr std::array RETENTION_DAYS{1, 3, 7};

// Wraps a callback so that its log line comes first; the answer itself is dropped. `line` is kept
// as a bare pointer, so pass string literals only.
extensions::AnswerCallback logging(const char* line, Callback next = {}) {
    return [line, next = std::move(next)](const Value&) {
        core::log(line);
        model::notify(next);
    };
}

} // namespace

void MobileFirebase::onAppStart() {
    ane_ = &extensions::Firebase::getInstance();
    ane_->init([this](const Value& answer) { onToken(answer); }, logging("onMessageReceiveCallback"));
    // Uses the pointer without a check, as do the other private requests, so it has to follow the
    // assignment above.
    requestToken();
    findOpeningNotification();
}

void MobileFirebase::onGameStart() {
    if (!ane_) {
        return;
    }
    // A token that came before the game was loaded was not kept, so it has to be asked for again.
    requestToken();
    reportAdvertId();
    reportRetention();
    if (!notificationData_.isNone()) {
        // The exchange empties the field, so a later game start does not report the same
        // notification twice.
        core::ServerLogs::notificationOpen(std::exchange(notificationData_, {}));
    }
}

void MobileFirebase::requestToken() {
    ane_->fcmGetToken([this](const Value& answer) { onToken(answer); }, logging("Firebase error get token"));
}

void MobileFirebase::onToken(const Value& answer) {
    const std::string token = answer["token"].textOr();
    // The same token can come from the init callback and from either request; the server is told
    // once.
    if (token.empty() || token == token_) {
        return;
    }
    core::rememberSecret(token);
    core::log("Firebase token refreshed");
    // The token is remembered only together with sending it. Were it stored earlier, the repeated
    // answer after loading would count as known and the server would never get it.
    if (core::Game::isLoaded()) {
        token_ = token;
        model::Queries::saveFCMToken(token);
    }
}

void MobileFirebase::findOpeningNotification() {
    const auto onData = [this](const Value& data) {
        core::log("fcmCheckOnCreate");
        core::ObjectLog::of(data);
        // Data without a "type" is only logged, so onGameStart has nothing to report for it.
        if (data["type"].truthy()) {
            notificationData_ = data;
        }
    };
    const std::string& packageId = core::BuildConfig::current().get("android.storeAppId");
    ane_->fcmCheckOnCreate(packageId + "_channel_id", packageId + "_channel_name", onData,
                           logging("Firebase error fcmCheckOnCreate"));
}

void MobileFirebase::reportAdvertId() {
    const auto onAnswer = [](const Value& answer) {
        core::log("advId recieved");
        if (const std::string id = answer["advertId"].textOr(); !id.empty()) {
            core::rememberSecret(id);
            // plain: a step
            core::log(fmt::format("advertId = {}", core::REDACTED));
            model::Queries::saveAdvertId(id);
        }
    };
    ane_->getAdvertId(onAnswer, logging("advId false"));
}

void MobileFirebase::reportRetention() const {
    // Without a user the day counts as 0, which is not in the list. On day 3 "retention_3" is
    // sent, at every game start of that day; on day 4 nothing is.
    if (const int day = currentUser() ? currentUser()->getCurDay() : 0; std::ranges::count(RETENTION_DAYS, day) > 0) {
        sendCustomEvent(fmt::format("retention_{}", day), Value::object());
    }
}

void MobileFirebase::sendCustomEvent(std::string_view event, const Value& data) const {
    if (ane_) {
        ane_->sendAnalyticsEvent(event, data);
    }
}

void MobileFirebase::registerForPushNotification(Callback registrySuccess, Callback registryUnsuccess) {
    if (ane_ && core::BUILD_IOS()) {
        // Each outcome is logged before the caller's own callback is notified.
        ane_->registerPush(logging("Firebase registration push success", std::move(registrySuccess)),
                           logging("Firebase error registration push", std::move(registryUnsuccess)));
    }
}

void MobileFirebase::invite(extensions::AnswerCallback success, extensions::AnswerCallback fail) {
    using core::tr;
    if (ane_) {
        const core::Settings& settings = core::Settings::get();
        ane_->invite({tr("fcm_invite_title"), tr("fcm_invite_msg"), settings.FCM_INVITE_URL, settings.FCM_INVITE_IMG,
                      tr("fcm_action_label")},
                     std::move(success), std::move(fail));
    }
}

} // namespace rollgrave::mobile
