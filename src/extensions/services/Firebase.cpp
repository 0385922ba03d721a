#include "extensions/services/Firebase.h"

#include "engine/base/Json.h"

namespace rollgrave::extensions {

Firebase::Firebase(SingletonKey) : ExtensionWrapper("Firebase") {
    open(EXTENSION_ID);
    call("init");
}

void Firebase::init(AnswerCallback onTokenRefreshCallback, AnswerCallback onMessageReceiveCallback) {
    onTokenRefresh_ = std::move(onTokenRefreshCallback);
    onMessageReceive_ = std::move(onMessageReceiveCallback);
}

void Firebase::sendAnalyticsEvent(std::string_view eventId, const Value& params) const {
    call("sendAnalyticsEvent", {eventId, toJson(params)});
}

void Firebase::checkInvite(AnswerCallback success, AnswerCallback error) {
    request("checkInvite", {}, std::move(success), std::move(error));
}

void Firebase::invite(const Invitation& invitation, AnswerCallback success, AnswerCallback error) {
    const auto& [title, message, deepLink, imageUrl, actionLabel] = invitation;
    request("invite", {title, message, deepLink, imageUrl, actionLabel}, std::move(success), std::move(error));
}

void Firebase::fcmCheckOnCreate(std::string_view channelId, std::string_view channelName, AnswerCallback success,
                                AnswerCallback error) {
    request("fcmCheckOnCreate", {channelId, channelName}, std::move(success), std::move(error));
}

void Firebase::fcmGetToken(AnswerCallback success, AnswerCallback error) {
    request("fcmGetToken", {}, std::move(success), std::move(error));
}

void Firebase::getAdvertId(AnswerCallback success, AnswerCallback error) {
    request("getAdvertId", {}, std::move(success), std::move(error));
}

void Firebase::fcmSubscribeToTopic(std::string_view topic, AnswerCallback success, AnswerCallback error) {
    request("fcmSubscribeToTopic", {topic}, std::move(success), std::move(error));
}

void Firebase::registerPush(AnswerCallback success, AnswerCallback error) {
    if (isIOS()) {
        request("registerPushNotif", {}, std::move(success), std::move(error));
    }
}

void Firebase::onOwnStatus(const StatusEvent& event) {
    if (event.code == EVENT_FCM_RECEIVE) {
        handOver(event, onMessageReceive_);
    } else if (event.code == EVENT_FCM_TOKEN_REFRESH) {
        handOver(event, onTokenRefresh_);
    }
}

void Firebase::handOver(const StatusEvent& event, const AnswerCallback& receiver) const {
    // Text that is no JSON, a receiver not yet set and a receiver that throws all lose the event in the same way.
    try {
        receiver(parseJson(event.level.value_or("")));
    } catch (const std::exception&) {
        debugLog("Error Parse JSON from " + event.code);
    }
}

} // namespace rollgrave::extensions
