/*
 * Carries the calls of four ports, for the system, adverts, the store and analytics, to the
 * services behind Mobile. Most methods pass their arguments straight on. The rest adapt what they
 * get: they turn absent services and values into plain answers, resolve product ids to products,
 * or hand over an advert kind's id in place of the kind.
 */
#include "app/ports/PhoneServices.h"

#include "core/settings/BuildSettings.h"
#include "extensions/networks/SocialExtension.h"
#include "mobile/Mobile.h"
#include "mobile/advertising/MobileAdvertising.h"
#include "mobile/analytics/MobileAnalytics.h"
#include "mobile/analytics/MobileFirebase.h"
#include "mobile/billing/MobileInAppProducts.h"
#include "mobile/billing/MobilePurchases.h"
#include "mobile/services/AbstractGamePlayService.h"
#include "mobile/system/MobileSystemUtils.h"
#include "model/user/ads/UserAdType.h"

namespace rollgrave::app {

using mobile::Mobile;

void PhoneSystem::onAppStart() {
    Mobile::getInstance().onAppStart();
}

void PhoneSystem::onUserInfoLoaded(const social::Profile* profile) {
    Mobile::getInstance().onUserInfoLoaded(profile);
}

void PhoneSystem::onActivate() {
    Mobile::getInstance().onActivate();
}

void PhoneSystem::onDeactivate() {
    Mobile::getInstance().onDeactivate();
}

void PhoneSystem::onExiting() {
    Mobile::getInstance().onExiting();
}

Value PhoneSystem::getDeviceInfo() {
    // Checked before the system utils are touched, so a build that is not for mobile answers an
    // empty object, without any of the keys below.
    if (!core::BUILD_MOBILE()) {
        return Value::object();
    }
    const extensions::DeviceInfo info = Mobile::getSystemUtils().getDeviceInfo();
    return Value::object({{"os", info.os},
                          {"osVersionCode", info.osVersionCode},
                          {"osVersion", info.osVersion},
                          {"manufacturer", info.manufacturer},
                          {"brand", info.brand},
                          {"model", info.model}});
}

bool PhoneSystem::hasNetwork() {
    const auto reportsNetwork = [](std::string_view type) {
        const auto* network = Mobile::getAne<extensions::SocialExtension>(type);
        // An extension that is absent counts as reporting no network.
        return network && network->hasNetwork();
    };
    // One network is enough: VKontakte's extension is asked only when Facebook's is absent or
    // reports none. With neither present the answer is false, whatever the device's own
    // connection.
    return reportsNetwork(mobile::MobileAnesType::FACEBOOK) || reportsNetwork(mobile::MobileAnesType::VKONTAKTE);
}

std::optional<std::string> PhoneSystem::getSettings(std::string_view key) {
    return Mobile::getSystemUtils().getSettings(key);
}

void PhoneSystem::clickBackButton() {
    mobile::MobileUtils::clickBackButton();
}

void PhoneSystem::rateAppForced() {
    Mobile::getSystemUtils().rateAppForced();
}

bool PhoneAdverts::isInterstitialAvailable(const model::UserAdType& kind) {
    return Mobile::getAdvertising().isInterstitialAvailable(kind);
}

bool PhoneAdverts::isRewardAv(const model::UserAdType& kind) {
    // Rewarded adverts are addressed by the kind's id, here and in getReward, while interstitials
    // take the kind itself.
    return Mobile::getAdvertising().isRewardAv(kind.getId());
}

std::int64_t PhoneAdverts::lastInterstitialTime() const {
    return Mobile::getAdvertising().lastInterstitialTime();
}

void PhoneAdverts::showInterstitial(const model::UserAdType& kind) {
    Mobile::getAdvertising().showInterstitial(kind);
}

void PhoneAdverts::getReward(const model::UserAdType& kind, const Callback& onWatched) {
    Mobile::getAdvertising().getReward(kind.getId(), onWatched);
}

std::string PhoneStore::bankPrefix() const {
    // The prefix lives behind static functions of MobileInAppProducts, not in this object, so one
    // set through any PhoneStore is shared by the others.
    return mobile::MobileInAppProducts::BANK_ITEM_ID_PREFIX();
}

void PhoneStore::setBankPrefix(const std::string& prefix) {
    mobile::MobileInAppProducts::setBankItemIdPrefix(prefix);
}

std::optional<model::StoreProduct> PhoneStore::getProduct(const std::string& productId) {
    const mobile::MobileInAppProductPtr product = Mobile::getInAppProducts().getProduct(productId);
    if (!product) {
        // Empty means that the product list gave nothing for this id at the time of the call.
        return std::nullopt;
    }
    // The values go in by position, so their order has to follow StoreProduct's: formatted price,
    // value, currency code.
    return model::StoreProduct{product->getFormattedPrice(), product->value(), product->priceCurrencyCode()};
}

void PhoneStore::whenProductsKnown(const Callback& callback) {
    Mobile::getInAppProducts().whenInited(callback);
}

void PhoneStore::makePurchase(const std::string& productId, const Callback& onCredited, const Value& reference) {
    // The purchase service takes a product, not an id, so the id is looked up in the same list
    // that getProduct reads.
    Mobile::getPurchases().makePurchase(Mobile::getInAppProducts().getProduct(productId), onCredited, reference);
}

void PhoneAnalytics::onGameLoad() {
    Mobile::getAnalytics().onGameLoad();
}

std::string PhoneAnalytics::installReferrer() {
    // An absent referrer becomes an empty string, so a caller cannot tell the two apart.
    return Mobile::getSystemUtils().getReferrer().value_or("");
}

// Attribution events go to AppsFlyer and Facebook events to Facebook through the one analytics
// service; Firebase events have a service of their own.
void PhoneAnalytics::sendAttributionEvent(const std::string& name, const Value& data) {
    Mobile::getAnalytics().onCustomAppsFlyerEvent(name, data);
}

void PhoneAnalytics::sendFacebookEvent(const std::string& name, const Value& data) {
    Mobile::getAnalytics().onCustomFacebookEvent(name, data);
}

void PhoneAnalytics::sendFirebaseEvent(const std::string& name, const Value& data) {
    Mobile::getFirebase().sendCustomEvent(name, data);
}

void PhoneAnalytics::setRatingById(const std::string& id, int score) {
    // Google Play Games may be absent. The score is then dropped: it is neither kept for later nor
    // reported to the caller.
    if (mobile::AbstractGamePlayService* service = Mobile::getGooglePlayGames()) {
        service->setRatingById(id, score);
    }
}

void PhoneAnalytics::unlockAchievementById(const std::string& id) {
    // As with ratings, an unlock without the service is lost silently.
    if (mobile::AbstractGamePlayService* service = Mobile::getGooglePlayGames()) {
        service->unlockAchievementById(id);
    }
}

} // namespace rollgrave::app
