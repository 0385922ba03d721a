/*
 * Reaches the device through the push notification extension, which also carries the settings
 * store, the device facts, full screen and the rating dialogs. The constructor looks the extension
 * up once, and each method that uses it checks for null and falls back to an empty or default
 * answer. At start the app version is stored and the device described in the log. The referrer is
 * read at the preloader or once resources are loaded, and is then sent to the server.
 */
#include "mobile/system/MobileSystemUtils.h"

#include "core/log/Log.h"
#include "core/text/Localization.h"
#include "engine/base/Text.h"
#include "extensions/device/PushNotification.h"
#include "mobile/Mobile.h"
#include "mobile/Player.h"
#include "model/protocol/Queries.h"

#include <algorithm>

namespace rollgrave::mobile {
namespace {

struct DeviceModel {
    std::string_view brand;
    std::string_view model;
};

// Both parts must be in lower case, because isAvailableVideoPlayer lowers the device's own names
// before comparing.
constexpr auto DEVICES_WITH_VIDEO_PROBLEM =
    std::to_array<DeviceModel>({{"samsung", "gt-p5100"}, {"samsung", "gt-p5110"}, {"samsung", "gt-p5113"}});

// Empty when the build's parameters hold no store id, in which case neither rating method does
// anything.
std::optional<std::string> storeAppId() {
    return Mobile::getParams().get(MobileParamsType::STORE_APP_ID).toOptionalText();
}

void printFact(std::string_view name, const Value& value) {
    core::log(fmt::format("{}: {}", name, value.toText()));
}

} // namespace

MobileSystemUtils::MobileSystemUtils()
    : ane_(Mobile::getAne<extensions::PushNotification>(MobileAnesType::PUSH_NOTIFICATION)) {}

void MobileSystemUtils::onAppStart() {
    saveSettings(MobileSystemSettingsKeys::OPENED_SETTING_APP_VERSION, core::BuildSettings::current().getVersion());
    printDeviceInfo();
}

void MobileSystemUtils::onResourcesLoaded() {
    // Tries again in case the preloader stage found nothing; a referrer already read is kept.
    readReferrer();
    if (referrer_) {
        model::Queries::saveReferalFromMobile(*referrer_);
    }
}

std::optional<std::string> MobileSystemUtils::getSettings(std::string_view key) const {
    // A missing extension looks the same as an unset key, so getNumberSetting gives 0 for both.
    return ane_ ? ane_->getApplicationSettings().getSettings(key) : std::nullopt;
}

void MobileSystemUtils::saveSettings(std::string_view key, const std::string& value) {
    if (ane_) {
        ane_->getApplicationSettings().saveSettings(key, value);
    }
}

void MobileSystemUtils::saveSettingsDelta(std::string_view key, int delta) {
    // The sum is made in 64 bits, so it cannot overflow: 2147483647 plus 1 is stored as
    // "2147483648". An unset key counts as 0, so a delta of 1 stores "1".
    saveSettings(key, std::to_string(std::int64_t{getNumberSetting(key)} + delta));
}

void MobileSystemUtils::clearSettings() {
    if (ane_) {
        ane_->getApplicationSettings().clearSettings();
    }
}

int MobileSystemUtils::getAndroidSDKVersion() const {
    return ane_ ? ane_->getAndroidSDKVersion() : AndroidSDKVersion::UNKNOWN;
}

bool MobileSystemUtils::isOldAndroid() const {
    const int level = getAndroidSDKVersion();
    // UNKNOWN is -1 and would pass the second test, so it is ruled out first. Level 17 is old, 18
    // is not.
    return level != AndroidSDKVersion::UNKNOWN && level <= AndroidSDKVersion::JELLY_BEAN_MR1;
}

extensions::DeviceInfo MobileSystemUtils::getDeviceInfo() const {
    return ane_ ? ane_->getDeviceInfo() : extensions::DeviceInfo::ofDefault();
}

void MobileSystemUtils::printDeviceInfo() const {
    const DeviceFacts& device = runtime().host().device();
    core::log("DeviceInfo");
    printFact("Manufacturer", device.manufacturer);
    printFact("OS", device.os);
    // Tells how this program was built, not what the processor could run: a pointer takes 8 bytes
    // only in a 64-bit build.
    printFact("64Bit Support", sizeof(void*) == sizeof(std::int64_t));
    printFact("Architecture", device.architecture);
    if (core::BUILD_MOBILE()) {
        const extensions::DeviceInfo info = getDeviceInfo();
        // plain: a step
        core::log("DeviceInfo System");
        printFact("OS", info.os);
        printFact("OS Version Code", info.osVersionCode);
        printFact("OS Version", info.osVersion);
        printFact("Manufacturer", info.manufacturer);
        printFact("Brand", info.brand);
        printFact("Model", info.model);
    }
}

bool MobileSystemUtils::isAvailableVideoPlayer() const {
    // The limits below concern known Android devices only; everything else is taken to play video.
    if (!core::BUILD_MOBILE() || core::BUILD_IOS() || getAndroidSDKVersion() == AndroidSDKVersion::UNKNOWN) {
        return true;
    }
    const extensions::DeviceInfo info = getDeviceInfo();
    const auto isThisDevice = [&](const DeviceModel& device) {
        // A missing brand or model becomes empty text, which contains none of the listed names, so
        // such a device is not excluded.
        return contains(toLower(info.brand.value_or("")), device.brand) &&
               contains(toLower(info.model.value_or("")), device.model);
    };
    return !isOldAndroid() && std::ranges::none_of(DEVICES_WITH_VIDEO_PROBLEM, isThisDevice);
}

std::optional<std::string> MobileSystemUtils::getIDFAorMAC() const {
    return ane_ ? ane_->getIDFAorMAC() : std::nullopt;
}

void MobileSystemUtils::nativeFullScreen() {
    if (ane_) {
        extensions::AndroidFullScreen& screen = ane_->getAndroidFullScreen();
        // The screen is given the stage first, since fullScreen takes no argument of its own.
        screen.setStage(&runState<NativeStage>());
        screen.fullScreen();
    }
}

void MobileSystemUtils::rateAppForced() const {
    if (ane_ && storeAppId()) {
        ane_->rateAppForced(storeAppId());
    }
}

void MobileSystemUtils::showRateApp() const {
    using core::tr;
    if (ane_ && storeAppId()) {
        ane_->rateApp(storeAppId(), {tr("rate_us_title"), tr("rate_us_message"), tr("rate_us_rate"),
                                     tr("rate_us_remind"), tr("rate_us_declined")});
    }
}

void MobileSystemUtils::readReferrer() {
    // The first referrer found is kept for the whole run; the extension is asked again only while
    // there is none.
    if (ane_ && !referrer_) {
        referrer_ = ane_->getReferrer();
    }
}

void MobileSystemUtils::saveUserUid() {
    // Runs at game start and at each activation, so a uid that was still empty the first time can
    // be stored later.
    if (const std::string uid = social::Social::serverUid(); isGameEntered() && !uid.empty()) {
        saveSettings(MobileSystemSettingsKeys::OPENED_SETTING_USER_UID, uid);
    }
}

} // namespace rollgrave::mobile
