/*
 * Declares the adapters through which the core and the model reach the phone's services without
 * knowing about Mobile. None of them has a field, so whatever must last between calls is held by
 * the services behind them.
 */
#pragma once

#include "core/ports/MobilePort.h"
#include "model/ports/AdvertNetwork.h"
#include "model/ports/Analytics.h"
#include "model/ports/Store.h"

// The ports of the core and the model that lead to the `Mobile` registry.

namespace rollgrave::app {

// Passes the application's life cycle on to Mobile and answers questions about the device and its
// settings.
class PhoneSystem final : public core::MobilePort {
public:
    void onAppStart() override;
    void onUserInfoLoaded(const social::Profile* profile) override;
    void onActivate() override;
    void onDeactivate() override;
    void onExiting() override;
    // Gives an empty object in a build that is not for mobile.
    Value getDeviceInfo() override;
    bool hasNetwork() override;
    std::optional<std::string> getSettings(std::string_view key) override;
    void clickBackButton() override;
    void rateAppForced() override;
};

class PhoneAdverts final : public model::AdvertNetwork {
public:
    bool isInterstitialAvailable(const model::UserAdType& kind) override;
    bool isRewardAv(const model::UserAdType& kind) override;
    std::int64_t lastInterstitialTime() const override;
    void showInterstitial(const model::UserAdType& kind) override;
    // The callback is handed to the advertising service; nothing in this class calls it.
    void getReward(const model::UserAdType& kind, const Callback& onWatched) override;
};

// Looks a product up anew at each call and keeps none.
class PhoneStore final : public model::Store {
public:
    std::string bankPrefix() const override;
    void setBankPrefix(const std::string& prefix) override;
    std::optional<model::StoreProduct> getProduct(const std::string& productId) override;
    void whenProductsKnown(const Callback& callback) override;
    void makePurchase(const std::string& productId, const Callback& onCredited, const Value& reference) override;
};

// Spreads events over several services. Ratings and achievements need Google Play Games and do
// nothing without it.
class PhoneAnalytics final : public model::Analytics {
public:
    void onGameLoad() override;
    std::string installReferrer() override;
    void sendAttributionEvent(const std::string& name, const Value& data) override;
    void sendFacebookEvent(const std::string& name, const Value& data) override;
    void sendFirebaseEvent(const std::string& name, const Value& data) override;
    void setRatingById(const std::string& id, int score) override;
    void unlockAchievementById(const std::string& id) override;
};

} // namespace rollgrave::app
