/*
 * Turns calls into extension operations and the extension's status reports into typed events.
 * Outgoing calls mostly pass straight through, with platform checks and argument lists built here.
 * Incoming statuses arrive in onStatus(), which runs saved callbacks, looks the code up in a
 * table, dispatches the matching event and lastly informs the full-screen helper. The SDK version
 * and device description are fetched once and kept.
 */
#include "extensions/device/PushNotification.h"

#include "core/log/Redactor.h"
#include "engine/base/Json.h"
#include "engine/base/Text.h"

#include <algorithm>

namespace rollgrave::extensions {

namespace {

// Tells makePushEvent() how to read the status's level text and which event fields to fill from
// it.
enum class PushContent { Nothing, Token, Error, Parameters, RateResult };

struct PushStatus {
    std::string_view code;
    std::string_view eventType;
    PushContent content;
};

using PushEvent = PushNotificationEvent;

// Maps each native status code to the event type it is dispatched as and to the way its level is
// read. To support another status, add a row; a new kind of content also needs a case in
// makePushEvent().
constexpr PushStatus PUSH_STATUSES[] = {
    {"TOKEN_SUCCESS", PushEvent::PERMISSION_GIVEN_WITH_TOKEN_EVENT, PushContent::Token},
    {"TOKEN_FAIL", PushEvent::PERMISSION_REFUSED_EVENT, PushContent::Error},
    {"COMING_FROM_NOTIFICATION", PushEvent::COMING_FROM_NOTIFICATION_EVENT, PushContent::Parameters},
    {"APP_STARTING_FROM_NOTIFICATION", PushEvent::APP_STARTING_FROM_NOTIFICATION_EVENT, PushContent::Parameters},
    {"APP_BROUGHT_TO_FOREGROUND_FROM_NOTIFICATION", PushEvent::APP_BROUGHT_TO_FOREGROUND_FROM_NOTIFICATION_EVENT,
     PushContent::Parameters},
    {"APP_STARTED_IN_BACKGROUND_FROM_NOTIFICATION", PushEvent::APP_STARTED_IN_BACKGROUND_FROM_NOTIFICATION_EVENT,
     PushContent::Parameters},
    {"NOTIFICATION_RECEIVED_WHEN_IN_FOREGROUND", PushEvent::NOTIFICATION_RECEIVED_WHEN_IN_FOREGROUND_EVENT,
     PushContent::Parameters},
    {"NOTIFICATION_SETTINGS_ENABLED", PushEvent::NOTIFICATION_SETTINGS_ENABLED, PushContent::Nothing},
    {"NOTIFICATION_SETTINGS_DISABLED", PushEvent::NOTIFICATION_SETTINGS_DISABLED, PushContent::Nothing},
    {"RATE_APP", PushEvent::RATE_APP_EVENT, PushContent::RateResult},
};

PushEvent makePushEvent(const PushStatus& status, const std::optional<std::string>& level) {
    PushEvent event(status.eventType);
    switch (status.content) {
    case PushContent::Nothing: break;
    case PushContent::Token:
        // Registered before the event is dispatched, so the redactor knows the token by the time
        // listeners can log it.
        core::rememberSecret(level.value_or(""));
        event.token = level;
        break;
    case PushContent::Error:
        event.errorCode = "NativeCodeError";
        event.errorMessage = level;
        break;
    case PushContent::Parameters:
        // Text that does not parse is printed and the event still goes out, with its parameters
        // left unset. A missing level is skipped without a message.
        if (const auto parameters = tryParseJson(level.value_or(""))) {
            event.parameters = *parameters;
        } else if (level) {
            printToConsole("[PushNotification Error] cannot parse the other string " + *level);
        }
        break;
    // The level arrives as text and is stored as a number, so "2" becomes 2, which is
    // RATE_APP_CHOICE_LATER.
    case PushContent::RateResult: event.parameters.set("result", Value(level).toInt()); break;
    }
    return event;
}

} // namespace

PushNotification::PushNotification(SingletonKey) {
    open(EXTENSION_ID);
    if (isSupported() && !hasContext()) {
        printToConsole("extCtx is null.");
    }
    // Must follow open(), since start() does nothing until the extension has a context.
    androidFullScreen_.start();
}

void PushNotification::sendLocalNotification(const LocalNotification& notification) const {
    // The extension receives a positional list whose length varies. With the default id it has
    // four entries, and the deep link and Android fields are not sent. With another id, Android
    // gets 4 + 1 + 8 = 13 entries, unset texts included so that later ones keep their places.
    // Other platforms get five, or six with a deep link.
    Arguments arguments{notification.message, notification.timestamp, notification.title,
                        static_cast<int>(notification.recurrenceType)};
    if (notification.notificationId != DEFAULT_LOCAL_NOTIFICATION_ID) {
        arguments.emplace_back(notification.notificationId);
        if (isAndroid()) {
            arguments.insert(arguments.end(),
                             {notification.deepLinkPath, notification.androidLargeIconResourceId,
                              notification.androidSmallIconResourceId, notification.colorRGB, notification.lightRGB,
                              notification.group, notification.sound, notification.backgroundResourceId});
        } else if (notification.deepLinkPath) {
            arguments.emplace_back(notification.deepLinkPath);
        }
    }
    call("sendLocalNotification", arguments);
}

void PushNotification::cancelLocalNotification(int notificationId) const {
    // The default id is sent as an empty argument list, not as the number 0.
    call("cancelLocalNotification",
         notificationId == DEFAULT_LOCAL_NOTIFICATION_ID ? Arguments() : Arguments{Value(notificationId)});
}

Handle PushNotification::addListenerForStarterNotifications(Listener listener) {
    if (!hasContext()) {
        return {};
    }
    // The listener is added before the fetch, so an answer that comes during the call still
    // reaches it. Without a context nothing is registered and the returned handle is empty.
    const Handle added = addEventListener(PushEvent::APP_STARTING_FROM_NOTIFICATION_EVENT, std::move(listener));
    call("fetchStarterNotification");
    return added;
}

void PushNotification::rateApp(const OptionalText& appId, const RateDialog& dialog, std::string_view store) const {
    callStore("rateApp",
              {appId, dialog.titleText, dialog.messageText, dialog.rateNowText, dialog.rateLaterText,
               dialog.rateNeverText, store},
              "RateApp error other");
}

void PushNotification::rateAppForced(const OptionalText& appId, std::string_view store) const {
    callStore("rateAppForced", {appId, store}, "RateApp error other");
}

void PushNotification::openGameStore(const OptionalText& appId, std::string_view store) const {
    callStore("openGameStore", {appId, store}, "Open GameStore error other");
}

void PushNotification::callStore(std::string_view operation, const Arguments& arguments,
                                 std::string_view complaint) const {
    // One null argument, such as a missing appId or dialog text, cancels the whole call. The
    // complaint is printed only where the extension is supported.
    if (std::ranges::none_of(arguments, &Value::isNull)) {
        call(operation, arguments);
    } else if (isSupported()) {
        printToConsole(complaint);
    }
}

PushNotification::OptionalText PushNotification::getIDFAorMAC() const {
    const OptionalText id = callForText("getIDFA");
    // Registers the identifier with the redactor before the caller gets it.
    core::rememberSecret(id.value_or(""));
    return id;
}

int PushNotification::getAndroidSDKVersion() {
    if (!androidSDKVersion_) {
        // The answer is kept, -1 included, so a failed first query is not repeated. A version must
        // be a whole number: 33 is stored as 33, anything else as -1.
        const Value level = onAndroid() ? call("getAndroidSDKVersion") : Value();
        androidSDKVersion_ = level == level.toInt() ? level.toInt() : -1;
    }
    return *androidSDKVersion_;
}

const DeviceInfo& PushNotification::getDeviceInfo() {
    if (!deviceInfo_) {
        // Off Android, or when the text is not valid JSON, there is no object and ofDeviceObject()
        // falls back to the defaults. That result is kept as well.
        const auto description = onAndroid() ? tryParseJson(call("getDeviceInfo").toText()) : std::nullopt;
        deviceInfo_ = DeviceInfo::ofDeviceObject(description);
    }
    return *deviceInfo_;
}

bool PushNotification::checkAppPermission(const std::vector<std::string>& permisions) const {
    // Off Android the permissions count as granted. The names travel as one text, so {"a", "b"} is
    // sent as "a|b".
    return !onAndroid() || call("checkAppPermissions", {join(permisions, "|")}).truthy();
}

void PushNotification::getAppPermissions(const std::vector<std::string>& permisions) const {
    if (onAndroid()) {
        call("getAppPermissions", {join(permisions, "|")});
    }
}

void PushNotification::systemLog(std::string_view message, NativeLogLevel level) const {
    if (onAndroid()) {
        // The message is redacted before it leaves for the device log, and an empty one is sent as
        // the word "null".
        call("log", {static_cast<int>(level), message.empty() ? "null" : core::redact(message)});
    }
}

PushNotification::OptionalText PushNotification::getLanguage() const {
    return onAndroid() ? callForText("getLanguage") : runtime().host().device().language;
}

double PushNotification::getTotalMemory() const {
    constexpr double ASSUMED_MEMORY = 1024;
    // Off Android the assumed figure is returned. On Android an answer that is not a number gives
    // 0.
    const Value memory = onAndroid() ? call("getTotalMemory") : Value(ASSUMED_MEMORY);
    return memory.isNumber() ? memory.toNumber() : 0;
}

void PushNotification::installReferrer(AnswerCallback onSuccess, AnswerCallback onError) {
    request("installReferrer", {}, std::move(onSuccess), std::move(onError), "installReferrer");
}

void PushNotification::onStatus(const StatusEvent& event) {
    // Callbacks run before the event is dispatched, so a request's own answer is handled ahead of
    // general listeners. A status can do both.
    callbacksController_.checkAndCallCallback(event);
    const auto status = std::ranges::find(PUSH_STATUSES, event.code, &PushStatus::code);
    if (status != std::end(PUSH_STATUSES)) {
        dispatchEvent(makePushEvent(*status, event.level));
    } else if (event.code == STATUS_LOGGING) {
        printToConsole(event.code + " " + event.level.value_or("null"));
    }
    // Every status is passed on; the helper itself picks out the window-focus codes.
    androidFullScreen_.onStatus(event);
}

} // namespace rollgrave::extensions
