#pragma once

#include "core/settings/BuildConfig.h"

/// The constants of the mobile build; ids, keys and addresses come from the current `BuildConfig`.
namespace rollgrave::core::MobileSettings {

constexpr std::string_view API_ENTRY_POINT = "api.php";
constexpr int TEST = 1;
constexpr int RELEASE = 3;
constexpr int IDLE_TIMEOUT_MS = 7000;
constexpr int BAD_INTERNET_TIMEOUT_MS = 3000;

/// The constant mixed into every request signature.
inline std::string SECRET_KEY() {
    return BuildConfig::current().get("secretKey");
}
/// The game server's base address, ending in "/".
inline std::string getFBMobileAppUrl() {
    return BuildConfig::current().get("serverUrl");
}
inline std::string getFBMobileOgUrl() {
    return getFBMobileAppUrl() + "fb/api_og.php";
}
inline std::string getPartsUrl() {
    return getFBMobileAppUrl() + "swfparts/";
}
inline std::string getVkAppId() {
    return BuildConfig::current().get("vk.appId");
}
inline std::string getFBMobileAppId() {
    return BuildConfig::current().get("facebook.appId");
}
inline std::string getCommunityID() {
    return BuildConfig::current().get("vk.communityId");
}
inline std::string getFBMobileAppCanvas() {
    return "rollgrave";
}
inline std::string getFBViralCaption() {
    return "Rollgrave";
}
inline std::vector<std::string> getFBMobileExtendedPermissions() {
    return {"public_profile", "user_friends"};
}

} // namespace rollgrave::core::MobileSettings
