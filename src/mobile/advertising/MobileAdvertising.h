#pragma once

#include "engine/runtime/Scope.h"
#include "mobile/AbstractMobilePackage.h"
#include "mobile/advertising/AbstractMobileAdvertParnter.h"

#include <map>

namespace rollgrave::mobile {

/// Chooses the network that serves an advert, shows it, and tells how much of the screen the banner takes.
/// Whether the player may see an advert at all is for `model::UserAds` to say.
class MobileAdvertising final : public AbstractMobilePackage {
public:
    static constexpr int BANNER_HEIGHT_DP = 50;

    void onAppStart() override;
    void onPreloaderStarted() override;
    void onGameStart() override;
    void onActivate() override;
    void onDeactivate() override;

    /// Replaces the partner under one of `MobileAdvertPartnerType`; before `onPreloaderStarted`.
    void registerPartner(std::string_view key, std::unique_ptr<AbstractMobileAdvertParnter> partner);

    bool isInterstitialAvailable(const model::UserAdType& kind) const;
    void showInterstitial(const model::UserAdType& kind);
    /// Server time; 0 before the first.
    std::int64_t lastInterstitialTime() const { return lastInterstitialTime_; }

    bool isRewardAv(int kindId) const;
    /// Also asks the player's own gates.
    bool isRewardAvailable(const model::UserAdType& kind) const;
    /// `reward` runs once the advert was watched and the application is active again; else never.
    void getReward(int kindId, Callback reward);

    void showBanner();
    void hideBanner();
    /// Pixels of the stage. When one changes, the stage dispatches "resize".
    int getTopBannerHeight() const;
    int getBottomBannerHeight() const;
    static int getLeftBannerWidth() { return 0; }

    static bool isProblemDevice();
    void showMoreAps() {}

    bool VERBOSE_LOG_ENABLED = true;

private:
    using Partner = AbstractMobileAdvertParnter;
    using HasAdvert = bool (Partner::*)(const model::UserAdType&) const;
    using Keys = std::vector<std::string>;

    /// Null for a key without a partner.
    Partner* partnerOf(std::string_view key) const;
    /// In the order of priority.
    Keys partnersWith(HasAdvert hasAdvert, const model::UserAdType& kind) const;
    bool canServeReward(const model::UserAdType& kind, bool askPlayer) const;
    void showRewardFromStandartPriority(const model::UserAdType& kind, Callback reward);
    void showWhenSilent(Callback silence, std::function<bool()> stillLoaded, Callback show);
    void recordInterstitial();
    void updateBanner();
    int loadedBannerHeight() const;
    void logVerbose(const std::string& line) const;
    void logChoice(const model::UserAdType& kind, const Keys& withAdvert) const;

    std::map<std::string, std::unique_ptr<Partner>, std::less<>> partners_;
    std::int64_t lastInterstitialTime_ = 0;
    bool inited_ = false;
    Scope scope_;
};

} // namespace rollgrave::mobile
