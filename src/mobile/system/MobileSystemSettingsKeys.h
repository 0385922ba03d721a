/*
 * Names the entries of the device's settings store, so that writers and readers share one
 * spelling. MobileSystemUtils takes such a key in getSettings and saveSettings, and hands values
 * over as text.
 */
#pragma once

#include <string_view>

namespace rollgrave::mobile {

/// The keys of the device's settings store. Devices hold them already, so the spelling stays.
namespace MobileSystemSettingsKeys {
// MobileSystemUtils::onAppStart overwrites this with the running version, so code that wants the
// previous one must read it earlier.
constexpr std::string_view OPENED_SETTING_APP_VERSION = "appVer";
// Written only when the game has been entered and the uid is not empty; until then an older value
// stays.
constexpr std::string_view OPENED_SETTING_USER_UID = "userUid";
constexpr std::string_view SETTING_RATE_US_COMPLETE = "RateUs";
constexpr std::string_view SETTING_LAST_DAY_VIEW_AD = "settingLastDayViewAd";
constexpr std::string_view PURCHASE_EXTRA = "purextra";
constexpr std::string_view SETTING_ENTER_GAME_COUNTER = "enterGameCounter";
constexpr std::string_view SETTING_START_GAME_COUNT = "startGameCount";
constexpr std::string_view SETTING_NOTIFICATIONS_ENABLED = "settingsNotificationsEnabled";
constexpr std::string_view SETTING_REGISTRED_FOR_REMOTE_NOTIFICATIONS = "registredForRemoteNotifiaction";
constexpr std::string_view SETTING_USER_LEVEL_ID = "userLevelId";
constexpr std::string_view SETTING_LEVEL_FAILED_COUNTER = "LevelFailedCounter";
constexpr std::string_view SETTING_GDPR = "gdpr";
constexpr std::string_view SETTING_ANALYTICS_USER_ID = "userId";
} // namespace MobileSystemSettingsKeys

} // namespace rollgrave::mobile
