/*
 * Schedules the game's local notifications, counts game starts and keeps the state of remote
 * registration in the system settings. registerNotifications rebuilds the local set from nothing:
 * it cancels what was scheduled, gathers the entries of all kinds, lets createConcreteSchedules
 * thin and space them, and sends the rest. Scheduling and cancelling do nothing without the
 * extension or before the game is entered, while counting goes on without the extension.
 */
#include "mobile/notifications/MobileNotifications.h"

#include "core/log/Log.h"
#include "core/text/Localization.h"
#include "engine/base/Text.h"
#include "extensions/device/PushNotification.h"
#include "mobile/Mobile.h"
#include "mobile/Player.h"
#include "mobile/analytics/MobileFirebase.h"
#include "mobile/system/MobileSystemUtils.h"

#include <algorithm>

namespace rollgrave::mobile {
namespace {

using namespace MobileSystemSettingsKeys;

constexpr int MORNING_HOUR = 8;
constexpr double STARTER_NOTIFICATION_DELAY = 1;
constexpr int NOTIFICATION_COLOR = 0x009CFF;
constexpr int NOTIFICATION_LIGHT = 0xFFFF00;

void onNotificationOpened() {
    runtime().runWhenActive([] { core::log("OnLOCNotification"); });
}

/// A stored day that lies ahead, because the clock was set back, goes on counting.
void countTodaysStart() {
    MobileSystemUtils& system = Mobile::getSystemUtils();
    const int today = MobileUtils::getDayNumber();
    const std::vector<std::string> stored = split(system.getSettings(SETTING_ENTER_GAME_COUNTER).value_or(""), ":");
    // The setting has the form day:count. On day 120 a stored "120:2" becomes "120:3", and on day
    // 121 it becomes "121:1". A missing or malformed setting starts at one.
    const bool continues = stored.size() == 2 && Value(stored[0]).toInt() >= today;
    const std::int64_t count = continues ? Value(stored[1]).toInt() : 0;
    system.saveSettings(SETTING_ENTER_GAME_COUNTER, fmt::format("{}:{}", today, count + 1));
}

std::int64_t notAtNight(std::int64_t timestamp) {
    const std::tm time = MobileUtils::toLocalTime(timestamp);
    // At 03:20:15 this is ((8 - 3) * 60 - 20) * 60 - 15 = 16785 seconds, which leads to 08:00:00.
    // From eight o'clock on it is zero or negative, so late evening hours stay as they are.
    const int untilMorning = ((MORNING_HOUR - time.tm_hour) * 60 - time.tm_min) * 60 - time.tm_sec;
    return timestamp + std::max(0, untilMorning);
}

// The result is saved before the next callback runs, so that callback already reads the new state.
// The flag is kept as a bare pointer and must outlive the callback, as a string literal does.
Callback recordingRegistration(const char* flag, Callback next) {
    return [flag, next = std::move(next)] {
        Mobile::getSystemUtils().saveSettings(SETTING_REGISTRED_FOR_REMOTE_NOTIFICATIONS, flag);
        model::notify(next);
    };
}

} // namespace

MobileNotifications::MobileNotifications()
    : ane_(Mobile::getAne<extensions::PushNotification>(MobileAnesType::PUSH_NOTIFICATION)) {}

// The token that this brings is of no use: the server gets Firebase's.
void MobileNotifications::onResourcesLoaded() {
    if (!ane_) {
        return;
    }
    ane_->setIsAppInForeground(true);
    if (core::BUILD_ANDROID()) {
        ane_->registerForPushNotification(
            Mobile::getParams().get(MobileParamsType::GOOGLE_PLAY_GAMES_ID).toOptionalText());
    }
}

void MobileNotifications::onGameStart() {
    if (ane_) {
        scope_.listen(*ane_, extensions::PushNotificationEvent::APP_BROUGHT_TO_FOREGROUND_FROM_NOTIFICATION_EVENT,
                      onNotificationOpened);
        scope_.delayedCall(STARTER_NOTIFICATION_DELAY,
                           [this] { scope_.own(ane_->addListenerForStarterNotifications(onNotificationOpened)); });
    }
    clearNotifications();
    // Stands outside the check for the extension, so that starts are counted without it too.
    Mobile::getSystemUtils().saveSettingsDelta(SETTING_START_GAME_COUNT, 1);
    countTodaysStart();
}

void MobileNotifications::clearNotifications() {
    if (!ane_ || !isGameEntered()) {
        return;
    }
    if (!core::BUILD_ANDROID()) {
        ane_->cancelAllLocalNotifications();
        return;
    }
    // Android notifications are cancelled id by id, so this reaches just the ids that the present
    // kinds produce. A kind's id or repeat count therefore decides what can still be cancelled
    // later.
    for (const MobileNotification& kind : allNotifications) {
        for (const int id : kind.getIds()) {
            ane_->cancelLocalNotification(id);
        }
    }
}

void MobileNotifications::registerNotifications() {
    if (!ane_ || !isGameEntered()) {
        return;
    }
    // Needed although ids are reused: createConcreteSchedules may drop an entry this time, and
    // nothing would then replace the old notification with that id.
    clearNotifications();
    NotificationSchedules schedules;
    for (const MobileNotification& kind : allNotifications) {
        std::ranges::move(kind.getSchedules(), std::back_inserter(schedules));
    }
    for (const MobileNotificationSchedule& schedule : createConcreteSchedules(std::move(schedules))) {
        send(schedule);
    }
    ane_->setBadgeNumberValue(0);
}

// Keeps at most one entry for each window of TIME_BETWEEN_NOTIFICATIONS counted from now. With a
// spacing of 100 seconds and daytime entries 30, 80 and 250 seconds ahead, the windows are 0, 0
// and 2. The second entry replaces the first, and is then moved to 100, while the last stays at
// 250.
NotificationSchedules MobileNotifications::createConcreteSchedules(NotificationSchedules schedules) {
    // Equal times keep the order of allNotifications, so among them the later kind wins.
    std::ranges::stable_sort(schedules, {}, &MobileNotificationSchedule::timestamp);
    const std::int64_t now = MobileNotification::getTimeNow();
    const auto windowOf = [now](const MobileNotificationSchedule& schedule) {
        // Times already past count as window 0.
        return std::max<std::int64_t>(0, schedule.timestamp - now) / TIME_BETWEEN_NOTIFICATIONS;
    };

    NotificationSchedules result;
    for (MobileNotificationSchedule& schedule : schedules) {
        // Moved before the windows are compared, so that entries of one night that land on the
        // same morning hour are merged.
        schedule.timestamp = notAtNight(schedule.timestamp);
        if (!result.empty() && windowOf(result.back()) == windowOf(schedule)) {
            result.pop_back();
        }
        result.push_back(std::move(schedule));
    }
    // Each but the last keeps its distance from now.
    for (std::size_t place = 1; place < result.size(); ++place) {
        std::int64_t& timestamp = result[place - 1].timestamp;
        timestamp = std::max(timestamp, now + static_cast<std::int64_t>(place) * TIME_BETWEEN_NOTIFICATIONS);
    }
    return result;
}

// Uses the extension without a check, relying on the one in registerNotifications.
void MobileNotifications::send(const MobileNotificationSchedule& schedule) const {
    core::log(fmt::format("Notification registred: id {} group: {}  {}", schedule.notificationId, schedule.groupId,
                          MobileUtils::getDateFormat(schedule.timestamp)));
    extensions::PushNotification::LocalNotification notification;
    notification.message = schedule.message;
    notification.timestamp = schedule.timestamp;
    notification.title = core::tr("game_name");
    notification.notificationId = schedule.notificationId;
    notification.androidSmallIconResourceId = "ic_stat_onesignal_default";
    notification.colorRGB = NOTIFICATION_COLOR;
    notification.lightRGB = NOTIFICATION_LIGHT;
    notification.group = schedule.groupId;
    ane_->sendLocalNotification(notification);
}

void MobileNotifications::enableRemoteNotification() {
    Mobile::getSystemUtils().saveSettings(SETTING_NOTIFICATIONS_ENABLED, "1");
}

bool MobileNotifications::isEnableRemoteNotification() const {
    // A setting that was never saved compares unequal to "1", so the default is off.
    return Mobile::getSystemUtils().getSettings(SETTING_NOTIFICATIONS_ENABLED) == "1";
}

void MobileNotifications::registerForRemoteNotification(Callback registrySuccess, Callback registryUnsuccess) {
    // Saved before the outcome is known: it stays on when registration fails, and the outcome goes
    // into a setting of its own.
    enableRemoteNotification();
    Mobile::getFirebase().registerForPushNotification(recordingRegistration("1", std::move(registrySuccess)),
                                                      recordingRegistration("0", std::move(registryUnsuccess)));
}

bool MobileNotifications::isRegistredForRemoteNotifications() const {
    // On Android the stored outcome is not consulted, so a recorded "0" does not change the answer
    // there.
    return core::BUILD_ANDROID() ||
           Mobile::getSystemUtils().getSettings(SETTING_REGISTRED_FOR_REMOTE_NOTIFICATIONS) == "1";
}

int MobileNotifications::getStartGameCount() const {
    return Mobile::getSystemUtils().getNumberSetting(SETTING_START_GAME_COUNT);
}

} // namespace rollgrave::mobile
