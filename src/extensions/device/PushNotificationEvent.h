/*
 * Defines the event that carries push, permission and rating reports from the extension to
 * listeners. The type text decides which fields are meaningful, and the rest keep their empty
 * defaults.
 */
#pragma once

#include "engine/runtime/Event.h"

namespace rollgrave::extensions {

/// A report of the push-and-device extension. Which fields are filled depends on the type.
struct PushNotificationEvent final : Event {
    // The spelling and letter case differ from one type to the next, so listeners should use these
    // constants, not retype the text.
    static constexpr std::string_view PERMISSION_GIVEN_WITH_TOKEN_EVENT = "permissiongivenwithtokenevent";
    static constexpr std::string_view PERMISSION_REFUSED_EVENT = "permissionRefusedEvent";
    static constexpr std::string_view COMING_FROM_NOTIFICATION_EVENT = "comingFromNotificationEvent";
    static constexpr std::string_view APP_STARTING_FROM_NOTIFICATION_EVENT = "startingFromNotificationEvent";
    static constexpr std::string_view APP_BROUGHT_TO_FOREGROUND_FROM_NOTIFICATION_EVENT =
        "BroughtToForegroundFromNotificationEvent";
    static constexpr std::string_view APP_STARTED_IN_BACKGROUND_FROM_NOTIFICATION_EVENT =
        "StartedInBackgroundFromNotificationEvent";
    static constexpr std::string_view NOTIFICATION_RECEIVED_WHEN_IN_FOREGROUND_EVENT =
        "NotificationReceivedWhenInForegroundEvent";
    static constexpr std::string_view RATE_APP_EVENT = "RateAppEvent";
    // Both settings events carry no data; the type is the whole message.
    static constexpr std::string_view NOTIFICATION_SETTINGS_ENABLED = "notificationSettingsEnabled";
    static constexpr std::string_view NOTIFICATION_SETTINGS_DISABLED = "notificationSettingsDisabled";

    /// The "result" in the parameters of `RATE_APP_EVENT`.
    enum RateAppResult { RATE_APP_NOT_OPENED, RATE_APP_CHOICE_RATE, RATE_APP_CHOICE_LATER, RATE_APP_CHOICE_NEVER };

    using Event::Event;

    // Filled only for `PERMISSION_GIVEN_WITH_TOKEN_EVENT`, and empty even then if the status came
    // without text.
    std::optional<std::string> token;
    // Set with errorMessage for `PERMISSION_REFUSED_EVENT`. The code is a fixed text; the detail
    // is in the message.
    std::optional<std::string> errorCode;
    std::optional<std::string> errorMessage;
    // Holds the parsed JSON for notification events, or an object with "result" for rating.
    Value parameters;
};

} // namespace rollgrave::extensions
