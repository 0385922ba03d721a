#pragma once

#include "extensions/bridge/ExtensionWrapper.h"

namespace rollgrave::extensions {

/// The Firebase extension: cloud messages, analytics, invitations and the advertising id. Without the extension no
/// operation does anything, and none calls back.
class Firebase final : public ExtensionWrapper {
public:
    static constexpr std::string_view EXTENSION_ID = "com.vostrel.libs.ane.AirFirebase";
    static constexpr std::string_view EVENT_FCM_RECEIVE = "fcm_receive_event";
    static constexpr std::string_view EVENT_FCM_TOKEN_REFRESH = "fcm_token_refresh";

    struct Invitation {
        std::string title, message, deepLink, imageUrl, actionLabel;
    };

    explicit Firebase(SingletonKey);
    static Firebase& getInstance() { return SingletonKey::instance<Firebase>(); }

    /// Sets the receivers of what the extension sends unasked.
    void init(AnswerCallback onTokenRefreshCallback, AnswerCallback onMessageReceiveCallback);

    void sendAnalyticsEvent(std::string_view eventId, const Value& params) const;
    void checkInvite(AnswerCallback success, AnswerCallback error);
    void invite(const Invitation& invitation, AnswerCallback success, AnswerCallback error);
    /// Answers the data of the notification that opened the application.
    void fcmCheckOnCreate(std::string_view channelId, std::string_view channelName, AnswerCallback success,
                          AnswerCallback error);
    /// Answers "token".
    void fcmGetToken(AnswerCallback success, AnswerCallback error);
    /// Answers "advertId".
    void getAdvertId(AnswerCallback success, AnswerCallback error);
    void fcmSubscribeToTopic(std::string_view topic, AnswerCallback success, AnswerCallback error);
    /// Asks for the permission to push; on iOS only.
    void registerPush(AnswerCallback success, AnswerCallback error);

private:
    void onOwnStatus(const StatusEvent& event) override;
    void handOver(const StatusEvent& event, const AnswerCallback& receiver) const;

    AnswerCallback onTokenRefresh_;
    AnswerCallback onMessageReceive_;
};

} // namespace rollgrave::extensions
