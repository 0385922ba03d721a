/*
 * Derives the phone's start-up settings from the current BuildConfig and passes them to Main
 * together with the mobile data loader. The helpers run while the arguments of the base
 * constructor are evaluated, so the configuration must already be current by then. The locale is
 * settled afterwards, in the constructor body, still ahead of the posted Main::onInit.
 */
#include "app/MainMobile.h"

#include "app/loading/DataLoaderMobile.h"
#include "core/log/Log.h"
#include "core/settings/MobileSettings.h"
#include "core/settings/Settings.h"
#include "engine/runtime/Runtime.h"
#include "social/transport/AbstractServiceProvider.h"

#include <algorithm>

namespace rollgrave::app {
namespace {

using core::BuildType;

std::vector<std::string> extensionNames(BuildType type) {
    if (type == BuildType::MOBILE_IOS) {
        return {"pushnotification", "inapppurchase", "facebook", "admob", "vkontakte", "appsflyer", "ironsource"};
    }
    return {"pushnotification", "onesignal", "inapppurchase", "facebook",
            "appsflyer",        "vkontakte", "admob",         "ironsource"};
}

Value mobileParameters(const core::BuildConfig& config) {
    Value parameters = Value::object({
        {"facebookAppId", core::MobileSettings::getFBMobileAppId()},
        {"facebookAppUrl", core::MobileSettings::getFBMobileAppUrl()},
        {"vkontakteAppId", core::MobileSettings::getVkAppId()},
        {"appsflyerDevKey", config.get("appsflyerDevKey")},
    });
    const bool android = config.buildType() == BuildType::MOBILE_ANDROID;
    if (android || config.buildType() == BuildType::MOBILE_IOS) {
        parameters.set("BankPrefix", config.get("bankPrefix")).set("ironsourceAppId", config.get("ironsourceAppId"));
        // These are stored per platform in the configuration but handed on without the prefix: on
        // Android "storeAppId" is read from "android.storeAppId", on iOS from "ios.storeAppId".
        for (const char* name :
             {"storeAppId", "admobAppId", "admobRewardId", "admobInterstitialId", "admobBannerAdId"}) {
            parameters.set(name, config.get(fmt::format("{}.{}", android ? "android" : "ios", name)));
        }
    }
    if (android) {
        parameters.set("googlePlayPublicKey", config.get("android.googlePlayPublicKey"));
        parameters.set("googlePlayGamesId", config.get("android.googlePlayGamesId"));
    }
    return parameters;
}

core::BuildSettings mobileBuildSettings() {
    const core::BuildConfig& config = core::BuildConfig::current();
    const BuildType type = config.buildType();
    // The build types are taken to count from 1 while TYPES is indexed from 0, hence the
    // subtraction; a type of value 0 would index out of range.
    core::log(fmt::format("Run in {} configuration", core::BuildSettings::TYPES[static_cast<std::size_t>(type) - 1]));
    core::BuildSettings settings(type, true, {extensionNames(type), mobileParameters(config)});
    settings.setVersion(config.get("version"));
    return settings;
}

void chooseLocale() {
    const std::string& language = runtime().host().device().language;
    core::log("Device language : " + language);
    // The device's language must match an entry of LANG_AVAILABLE exactly; whatever else it
    // reports falls back to "en".
    core::Settings::get().LOCALE = std::ranges::count(core::Settings::LANG_AVAILABLE, language) > 0 ? language : "en";
}

} // namespace

MainMobile::MainMobile() : Main(mobileBuildSettings(), {std::make_shared<DataLoaderMobile>()}, Value::object()) {
    social::AbstractServiceProvider::settings().NEED_OCTET_STREAM_CONTENT_TYPE = true;
    chooseLocale();
}

} // namespace rollgrave::app
