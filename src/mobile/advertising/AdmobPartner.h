#pragma once

#include "engine/runtime/Scope.h"
#include "extensions/published/AdmobExtension.h"
#include "mobile/advertising/AbstractMobileAdvertParnter.h"
#include "mobile/advertising/AdmobNativeAdData.h"

#include <set>

namespace rollgrave::mobile {

/// Keeps one interstitial and one rewarded video of the AdMob extension loaded, and reports each banner.
class AdmobPartner final : public AbstractMobileAdvertParnter {
public:
    std::string name() const override { return "Admob"; }
    void init(bool enabled) override;

    bool hasInterstitial(const model::UserAdType& /*kind*/) const override { return isLoaded(Format::Interstitial); }
    void showInterstitial(const model::UserAdType& /*kind*/) override { show(Format::Interstitial, {}); }

    void showBanner() override;
    void hideBanner() override;
    bool isBannerLoaded() const override { return isLoaded(Format::Banner); }

    bool hasReward(const model::UserAdType& /*kind*/) const override { return isLoaded(Format::RewardVideo); }
    void showReward(const model::UserAdType& kind, Callback reward) override;

    /// The game has no place for native adverts, so it loads none.
    std::optional<AdmobNativeAdData> getNativeAd() const { return std::nullopt; }

private:
    using Extension = extensions::AdmobExtension;
    using Format = Extension::Format;

    bool isLoaded(Format format) const { return loaded_.contains(format); }
    void listenToExtension();
    void prepare(Format format, std::string_view unitParameter, double firstLoadDelay);
    void prepareBanner();
    void loadAfter(Format format, double seconds);
    void show(Format format, Callback reward);
    void endShow(Format format);

    void onLoaded(const Value& data);
    void onLoadFailed(const Value& data);
    void onRewarded(const Value& data);
    void onClosed(const Value& data);

    Extension* extension_ = nullptr;
    std::set<Format> loaded_;
    std::optional<Format> showing_;
    Callback rewardCallback_; ///< Of the video on the screen, until it is earned.
    Callback wasRewarded_;    ///< The same, from then until the video closes.
    Scope scope_;
};

} // namespace rollgrave::mobile
