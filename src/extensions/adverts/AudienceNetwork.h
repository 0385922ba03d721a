#pragma once

#include "extensions/adverts/Ad.h"

/// The Audience Network advert service.
namespace rollgrave::extensions::audienceNetwork {

constexpr std::string_view EXTENSION_ID = "com.vostrel.libs.ane.AudienceNetwork";
constexpr std::string_view LOG_TAG = "AudienceNetworkAds";

/// The service-wide events, whose data is the native side's JSON.
namespace AudienceNetworkEvent {
constexpr std::string_view AD_DISPLAYED = "AudienceStatusDisplayed";
constexpr std::string_view AD_DISMISSED = "AudienceStatusDismissed";
constexpr std::string_view AD_ERROR = "AudienceStatusError";
constexpr std::string_view AD_LOADED = "AudienceStatusAdLoaded";
constexpr std::string_view AD_CLICKED = "AudienceStatusAdClicked";
constexpr std::string_view REWARD_AD_COMPLETED = "AudienceStatusRewardAdCompleted";
constexpr std::string_view REWARD_AD_CLOSED = "AudienceStatusRewardAdClosed";
inline constexpr std::string_view EVENT_TYPES[] = {AD_DISPLAYED, AD_DISMISSED,        AD_ERROR,        AD_LOADED,
                                                   AD_CLICKED,   REWARD_AD_COMPLETED, REWARD_AD_CLOSED};
} // namespace AudienceNetworkEvent

/// The types of an advert's `AdEvent`s; its `ErrorAdEvent` has the type `AudienceNetworkEvent::AD_ERROR`.
namespace AudienceAdEvent {
using AudienceNetworkEvent::AD_CLICKED;
using AudienceNetworkEvent::AD_DISMISSED;
using AudienceNetworkEvent::AD_LOADED;
constexpr std::string_view AD_COMPLETED = AudienceNetworkEvent::REWARD_AD_COMPLETED;
constexpr std::string_view AD_CLOSED = AudienceNetworkEvent::REWARD_AD_CLOSED;
inline constexpr std::string_view EVENT_TYPES[] = {AD_LOADED, AD_CLICKED, AD_COMPLETED, AD_CLOSED, AD_DISMISSED};
} // namespace AudienceAdEvent

/// Starts the service and hears its service-wide events.
class AudienceNetworkAds final : public ExtensionWrapper {
public:
    explicit AudienceNetworkAds(SingletonKey) : ExtensionWrapper(LOG_TAG) { open(EXTENSION_ID, "AudienceNetworkAds"); }
    /// Recorded also without a context, so that a phone that lacks the extension asks its bridge once.
    static constexpr bool KEPT_WITHOUT_CONTEXT = true;
    static AudienceNetworkAds& getInstance() { return SingletonKey::instance<AudienceNetworkAds>(); }

    void initialize() const { call("AudienceNetworkAds.initialize"); }

private:
    void onOwnStatus(const StatusEvent& event) override;
};

/// An advert for one placement.
class PlacedAd : public Ad {
public:
    bool show() const { return callOwn("show").truthy(); }
    bool isAdLoaded() const { return callOwn("isAdLoaded").truthy(); }
    bool isAdInvalidated() const { return callOwn("isAdInvalidated").truthy(); }
    /// Empty without the extension.
    std::string getPlacementId() const { return hasContext() ? placementId_ : ""; }

protected:
    PlacedAd(std::string_view kind, std::string placementId);

private:
    std::string placementId_;
};

class RewardVideoAd final : public PlacedAd {
public:
    explicit RewardVideoAd(std::string placementId) : PlacedAd("RewardVideoAd", std::move(placementId)) {}

    int getVideoDuration() const { return callOwn("getVideoDuration").toInt(); }
};

class InterstitialAd final : public PlacedAd {
public:
    explicit InterstitialAd(std::string placementId) : PlacedAd(INTERSTITIAL, std::move(placementId)) {}
};

/// The event's advert when it is of that kind, else null.
InterstitialAd* interstitial(const AdEvent& event);
RewardVideoAd* reward(const AdEvent& event);

} // namespace rollgrave::extensions::audienceNetwork
