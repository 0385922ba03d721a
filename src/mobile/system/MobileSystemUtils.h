#pragma once

#include "extensions/device/DeviceInfo.h"
#include "mobile/AbstractMobilePackage.h"
#include "mobile/system/AndroidSDKVersion.h"
#include "mobile/system/MobileSystemSettingsKeys.h"

namespace rollgrave::extensions {
class PushNotification;
} // namespace rollgrave::extensions

namespace rollgrave::mobile {

/// The device's settings store, the facts about the device, and the store's rating page. Without the device extension
/// it stores nothing and knows nothing.
class MobileSystemUtils final : public AbstractMobilePackage {
public:
    MobileSystemUtils();

    void onAppStart() override;
    void onPreloaderStarted() override { readReferrer(); }
    void onResourcesLoaded() override;
    void onGameStart() override { saveUserUid(); }
    void onActivate() override { saveUserUid(); }

    std::optional<std::string> getSettings(std::string_view key) const;
    /// 0 when the key is unset or holds no number.
    int getNumberSetting(std::string_view key) const { return Value(getSettings(key)).toInt(); }
    void saveSettings(std::string_view key, const std::string& value);
    void saveSettingsDelta(std::string_view key, int delta);
    void clearSettings();

    /// `AndroidSDKVersion::UNKNOWN` off Android.
    int getAndroidSDKVersion() const;
    /// Too old for adverts and video.
    bool isOldAndroid() const;
    extensions::DeviceInfo getDeviceInfo() const;
    void printDeviceInfo() const;
    bool isAvailableVideoPlayer() const;
    std::optional<std::string> getIDFAorMAC() const;
    const std::optional<std::string>& getReferrer() const { return referrer_; }
    void nativeFullScreen();

    /// Opens the store's rating page.
    void rateAppForced() const;
    /// Asks for a rating in the system's own dialog.
    void showRateApp() const;

private:
    void readReferrer();
    void saveUserUid();

    extensions::PushNotification* ane_;
    std::optional<std::string> referrer_;
};

} // namespace rollgrave::mobile
