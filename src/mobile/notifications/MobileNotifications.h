#pragma once

#include "engine/runtime/Scope.h"
#include "mobile/AbstractMobilePackage.h"
#include "mobile/notifications/MobileNotification.h"

namespace rollgrave::extensions {
class PushNotification;
} // namespace rollgrave::extensions

namespace rollgrave::mobile {

/// Registers the device for push messages, schedules local notifications while the game is away, and counts starts.
class MobileNotifications final : public AbstractMobilePackage {
public:
    /// Seconds.
    static constexpr int TIME_BETWEEN_NOTIFICATIONS = 10;

    MobileNotifications();

    void onResourcesLoaded() override;
    void onGameStart() override;
    void onActivate() override { clearNotifications(); }
    void onDeactivate() override { registerNotifications(); }
    void onLevelUp(int /*level*/) {}

    void clearNotifications();
    void registerNotifications();
    /// Moves the night's notifications to the morning, and keeps only the latest of those that would come together.
    static NotificationSchedules createConcreteSchedules(NotificationSchedules schedules);

    void enableRemoteNotification();
    bool isEnableRemoteNotification() const;
    /// Only iOS has to ask; on Android neither callback runs.
    void registerForRemoteNotification(Callback registrySuccess = {}, Callback registryUnsuccess = {});
    bool isRegistredForRemoteNotifications() const;

    int getStartGameCount() const;

    /// The kinds to schedule. The game defines none.
    std::vector<MobileNotification> allNotifications;

private:
    void send(const MobileNotificationSchedule& schedule) const;

    extensions::PushNotification* ane_;
    Scope scope_;
};

} // namespace rollgrave::mobile
