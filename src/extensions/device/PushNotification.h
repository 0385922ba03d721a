/*
 * Declares the entry point to the push-and-device extension, shared through getInstance(). Short
 * operations are forwarded inline, while those that build arguments, check the platform or keep
 * results are defined separately. The settings store and full-screen helper are members that work
 * through this same object, so they share its context.
 */
#pragma once

#include "extensions/device/AndroidFullScreen.h"
#include "extensions/device/ApplicationSettings.h"
#include "extensions/device/DeviceInfo.h"
#include "extensions/device/PushNotificationEvent.h"

namespace rollgrave::extensions {

/// The push-and-device extension: notifications, the store's pages and facts about the device.
class PushNotification final : public ExtensionWrapper {
public:
    static constexpr std::string_view EXTENSION_ID = "com.tallowick.AirPushNotification";
    static constexpr std::string_view STORE_ORIGINAL = "original";
    static constexpr std::string_view STORE_AMAZON = "amazon";
    // Doubles as the mark for "no id": a notification with it is sent without an id, and
    // cancelling it passes no arguments.
    static constexpr int DEFAULT_LOCAL_NOTIFICATION_ID = 0;
    // Sent to the extension as an integer, so the order is part of the protocol: RECURRENCE_WEEK
    // goes out as 2. Do not reorder or insert values.
    enum Recurrence { RECURRENCE_NONE, RECURRENCE_DAILY, RECURRENCE_WEEK, RECURRENCE_MONTH, RECURRENCE_YEAR };
    // Also sent by number, from 0 for LOG_INFO to 2 for LOG_ERROR.
    enum NativeLogLevel { LOG_INFO, LOG_DEBUG, LOG_ERROR };

    using OptionalText = std::optional<std::string>;

    struct LocalNotification {
        std::string message;
        std::int64_t timestamp = 0; ///< Unix seconds.
        std::string title;
        Recurrence recurrenceType = RECURRENCE_NONE;
        // Leaving the default also leaves out the deep link and all the Android fields below.
        int notificationId = DEFAULT_LOCAL_NOTIFICATION_ID;
        OptionalText deepLinkPath;
        // The rest is for Android alone.
        OptionalText androidLargeIconResourceId;
        OptionalText androidSmallIconResourceId;
        // Both colours always have a value, so Android receives these defaults unless the caller
        // changes them.
        int colorRGB = 0x7CDD2D;
        int lightRGB = 0x00FF00;
        OptionalText group;
        OptionalText sound;
        OptionalText backgroundResourceId;
    };

    // rateApp() needs all five texts; if one is unset, the dialog is not requested.
    struct RateDialog {
        OptionalText titleText, messageText, rateNowText, rateLaterText, rateNeverText;
    };

    explicit PushNotification(SingletonKey);
    /// Recorded also without a context, so that a phone that lacks the extension asks its bridge once.
    static constexpr bool KEPT_WITHOUT_CONTEXT = true;
    static PushNotification& getInstance() { return SingletonKey::instance<PushNotification>(); }

    static bool isPushNotificationSupported() { return isSupported(); }
    ApplicationSettings& getApplicationSettings() { return applicationSettings_; }
    AndroidFullScreen& getAndroidFullScreen() { return androidFullScreen_; }

    bool notificationsEnabled() const { return call("getNotificationsEnabled").truthy(); }
    bool canSendUserToSettings() const { return call("getCanSendUserToSettings").truthy(); }
    void openDeviceNotificationSettings() const { call("openDeviceNotificationSettings"); }
    /// The token arrives later, as an event.
    void registerForPushNotification(const OptionalText& projectId = {}) const { call("registerPush", {projectId}); }
    void setBadgeNumberValue(int value) const { call("setBadgeNb", {value}); }
    void sendLocalNotification(const LocalNotification& notification) const;
    void cancelLocalNotification(int notificationId = DEFAULT_LOCAL_NOTIFICATION_ID) const;
    void cancelAllLocalNotifications() const { call("cancelAllLocalNotifications"); }
    void setIsAppInForeground(bool value) const { call("setIsAppInForeground", {value}); }
    /// Listens for the notification that started the application, and asks for it.
    Handle addListenerForStarterNotifications(Listener listener);

    // The const store operations return nothing, so a call dropped for a null argument shows only
    // in the console. For rateApp() the player's choice comes back as `RATE_APP_EVENT`.
    void rateApp(const OptionalText& appId, const RateDialog& dialog, std::string_view store = STORE_ORIGINAL) const;
    void rateAppForced(const OptionalText& appId, std::string_view store = STORE_ORIGINAL) const;
    void openGameStore(const OptionalText& appId, std::string_view store = STORE_ORIGINAL) const;

    OptionalText getIDFAorMAC() const;
    /// -1 when unknown.
    int getAndroidSDKVersion();
    // The reference points into this object and stays the same description after the first call.
    const DeviceInfo& getDeviceInfo();
    bool checkAppPermission(const std::vector<std::string>& permisions) const;
    // Returns nothing: the request is only passed on, and off Android it does nothing.
    void getAppPermissions(const std::vector<std::string>& permisions) const;
    void systemLog(std::string_view message, NativeLogLevel level = LOG_INFO) const;
    // Empty off Android or without a context.
    OptionalText getReferrer() const { return onAndroid() ? callForText("getReferrer") : std::nullopt; }
    OptionalText getLanguage() const;
    double getTotalMemory() const;
    void installReferrer(AnswerCallback onSuccess = {}, AnswerCallback onError = {});

private:
    // Stricter than isAndroid(): the extension must also have a context, so callers can use the
    // answer without checking again.
    bool onAndroid() const { return hasContext() && isAndroid(); }
    /// Calls unless an argument is null.
    void callStore(std::string_view operation, const Arguments& arguments, std::string_view complaint) const;
    void onStatus(const StatusEvent& event) override;

    // Both helpers keep a reference to this object, so they must not outlive it. They are bound
    // before the constructor opens the extension and may not call it until then.
    ApplicationSettings applicationSettings_{*this};
    AndroidFullScreen androidFullScreen_{*this};
    // Empty means not asked yet, which differs from a stored -1, meaning asked and unknown.
    std::optional<int> androidSDKVersion_;
    std::optional<DeviceInfo> deviceInfo_;
};

} // namespace rollgrave::extensions
