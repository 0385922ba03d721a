#pragma once

#include "engine/runtime/Callback.h"
#include "extensions/bridge/CallbacksController.h"
#include "mobile/AbstractMobilePackage.h"

namespace rollgrave::extensions {
class Firebase;
} // namespace rollgrave::extensions

namespace rollgrave::mobile {

/// Hands the device's push token and advertising id to the game server, and the server's events to Firebase.
class MobileFirebase final : public AbstractMobilePackage {
public:
    void onAppStart() override;
    void onGameStart() override;

    void sendCustomEvent(std::string_view event, const Value& data) const;
    /// Only iOS has to ask; elsewhere neither callback runs.
    void registerForPushNotification(Callback registrySuccess = {}, Callback registryUnsuccess = {});
    void invite(extensions::AnswerCallback success = {}, extensions::AnswerCallback fail = {});

private:
    void requestToken();
    void onToken(const Value& answer);
    void findOpeningNotification();
    void reportAdvertId();
    void reportRetention() const;

    extensions::Firebase* ane_ = nullptr;
    std::string token_;      ///< The last that the server was told.
    Value notificationData_; ///< Of the notification that opened the application, until it is reported.
};

} // namespace rollgrave::mobile
