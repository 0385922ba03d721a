/*
 * Translates game events into the names and parameters of each analytics service and hands them to
 * the two senders. The senders decide whether anything leaves the device, so most methods here
 * need no checks. The class also keeps the analytics user id, which it makes when none is stored
 * and then holds in memory.
 */
#include "mobile/analytics/MobileAnalytics.h"

#include "core/log/Log.h"
#include "core/util/DeviceTime.h"
#include "engine/base/Digest.h"
#include "extensions/networks/Facebook.h"
#include "extensions/published/AttributionExtension.h"
#include "mobile/Mobile.h"
#include "mobile/Player.h"
#include "mobile/analytics/AnalyticsNames.h"
#include "mobile/billing/MobileInAppProduct.h"
#include "mobile/system/MobileSystemUtils.h"

namespace rollgrave::mobile {

MobileAnalytics::MobileAnalytics()
    : facebook_(Mobile::getAne<extensions::Facebook>(MobileAnesType::FACEBOOK)),
      appsFlyer_(Mobile::getAne<extensions::AttributionExtension>(MobileAnesType::APPSFLYER)) {}

void MobileAnalytics::onAppStart() {
    // Called for its side effect: the id exists and is stored before tracking starts.
    getUserId();
    appsFlyer_.start();
}

void MobileAnalytics::onGameLoad() const {
    appsFlyer_.trackEvent("gl", Value::object({{"loadTime", core::DeviceTime::runMilliseconds()}}));
}

// Level 5 goes to Facebook as {"level": "5"}, since that sender makes texts, and to AppsFlyer as
// {"af_level": 5}.
void MobileAnalytics::onLevelup(int newLevel) const {
    core::log("Log levelup in Analytics");
    facebook_.logEvent(FacebookEvents::EVENT_NAME_ACHIEVED_LEVEL, 0,
                       Value::object({{FacebookParams::LEVEL, newLevel}}));
    appsFlyer_.trackEvent(AppsFlyerParams::EVENT_NAME_ACHIEVED_LEVEL,
                          Value::object({{AppsFlyerParams::LEVEL, newLevel}}));
}

// Of the store's record only the product id is used; revenue and currency come from the product
// catalogue.
void MobileAnalytics::onOrder(const Value& purchaseInfo, const Value& params) const {
    appsFlyer_.trackPurchase(purchaseInfo["productId"].textOr(), params);
}

void MobileAnalytics::onBuySuccess(const MobileInAppProduct& product) const {
    // logEvent would drop a tester's event anyway; returning here also keeps the purchase line out
    // of the log.
    if (isTester()) {
        return;
    }
    core::log("Log purchase in FacebookAnalytics");
    facebook_.logEvent(FacebookEvents::EVENT_NAME_PURCHASED, product.value(),
                       Value::object({{FacebookParams::EVENT_PARAM_CURRENCY, product.priceCurrencyCode()},
                                      {FacebookParams::EVENT_PARAM_CONTENT_TYPE, "product"},
                                      {FacebookParams::EVENT_PARAM_CONTENT, product.productId()}}));
}

const std::string& MobileAnalytics::getUserId() {
    using MobileSystemSettingsKeys::SETTING_ANALYTICS_USER_ID;
    // Looks in memory first, then in the device settings, and makes a new id only when both have
    // none.
    if (!userId_) {
        userId_ = Mobile::getSystemUtils().getSettings(SETTING_ANALYTICS_USER_ID);
    }
    if (!userId_) {
        // The salt sets apart two devices that get here in the same millisecond: time
        // 1700000000000 and salt 42 give the digest of "170000000000042".
        const int salt = runtime().cosmeticRandom().integer(0, std::numeric_limits<int>::max());
        userId_ = md5Hex(fmt::format("{}{}", runtime().host().unixMilliseconds(), salt));
        Mobile::getSystemUtils().saveSettings(SETTING_ANALYTICS_USER_ID, *userId_);
    }
    return *userId_;
}

} // namespace rollgrave::mobile
