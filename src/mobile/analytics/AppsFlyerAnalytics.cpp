/*
 * Starts the attribution extension and passes it events as JSON. Custom events and purchases both
 * end in track(), where a missing extension or a tester stops them and where errors are caught.
 * start() sets up the listeners and the keys and is called from MobileAnalytics::onAppStart.
 */
#include "mobile/analytics/AppsFlyerAnalytics.h"

#include "core/log/Log.h"
#include "engine/base/Json.h"
#include "extensions/published/AttributionExtension.h"
#include "mobile/Mobile.h"
#include "mobile/Player.h"
#include "mobile/billing/MobileInAppProducts.h"

namespace rollgrave::mobile {

void AppsFlyerAnalytics::start() {
    using Extension = extensions::AttributionExtension;
    if (!extension_) {
        return;
    }
    // Listeners are in place before tracking starts, so an answer that comes during the start is
    // logged too.
    extension_->registerConversionListener();
    for (const std::string_view type :
         {Extension::INSTALL_CONVERSION_DATA_LOADED, Extension::INSTALL_CONVERSION_FAILURE,
          Extension::ATTRIBUTION_FAILURE, Extension::APP_OPEN_ATTRIBUTION}) {
        scope_.listen(*extension_, type, [](Event& event) { core::log(event.type(), event.data()); });
    }
    extension_->setDebug(true);
    const MobileParams& params = Mobile::getParams();
    extension_->startTracking(params.get(MobileParamsType::APPSFLYER_DEV_KEY).textOr(),
                              params.get(MobileParamsType::STORE_APP_ID).textOr());
    extension_->trackAppLaunch();
    core::log("AppsFlyer UID: " + extension_->getUid());
}

void AppsFlyerAnalytics::trackPurchase(const std::string& productId, const Value& params) const {
    MobileInAppProductPtr product = Mobile::getInAppProducts().getProduct(productId);
    // An id that the catalogue lacks still gets reported: a substitute product takes its revenue
    // from the price text "0" and has no currency code.
    if (!product) {
        product = MobileInAppProduct::ofDataObject(Value::object({{"productId", productId}, {"price", "0"}}));
    }
    // Null without a current user or a matching bank position; the quantity is then sent as -1
    // instead of the position's money.
    const model::UserBankItemPtr position = product->userBankItem();
    track("af_purchase",
          Value::object({{"af_revenue", product->value()},
                         {"af_content_id", productId},
                         {"af_quantity", position ? position->getFullMoney() : -1},
                         {"af_currency", product->priceCurrencyCode()},
                         {"af_content_type", params["ref"].toText()}}),
          "Purchase");
}

void AppsFlyerAnalytics::track(std::string_view eventName, const Value& params, std::string_view sort) const {
    // The JSON conversion is inside the try as well, so a standard exception from it or from the
    // extension costs one event and does not reach the caller. `sort` only labels the log line.
    try {
        if (extension_ && !isTester()) {
            extension_->trackEvent(std::string(eventName), toJson(params));
        }
    } catch (const std::exception& error) {
        core::logW(fmt::format("[AppsFlyerAnalytics] Error Track {}: {}", sort, error.what()));
    }
}

} // namespace rollgrave::mobile
