/*
 * Relays the listed service-wide reports with their parsed JSON, and ties each advert to its
 * placement.
 */
#include "extensions/adverts/AudienceNetwork.h"

#include <algorithm>

namespace rollgrave::extensions::audienceNetwork {

void AudienceNetworkAds::onOwnStatus(const StatusEvent& event) {
    if (std::ranges::count(AudienceNetworkEvent::EVENT_TYPES, event.code) > 0) {
        dispatchEventWith(event.code, parseEventData(event));
    }
}

// The base is constructed before the member, so `placementId` is still intact when it is passed as
// an argument.
PlacedAd::PlacedAd(std::string_view kind, std::string placementId)
    : Ad({EXTENSION_ID, LOG_TAG, ".", AudienceNetworkEvent::AD_ERROR, AudienceAdEvent::EVENT_TYPES}, kind,
         {placementId}),
      placementId_(std::move(placementId)) {}

InterstitialAd* interstitial(const AdEvent& event) {
    // Another network's interstitial gives null too, being a different type.
    return dynamic_cast<InterstitialAd*>(&event.ad());
}

RewardVideoAd* reward(const AdEvent& event) {
    return dynamic_cast<RewardVideoAd*>(&event.ad());
}

} // namespace rollgrave::extensions::audienceNetwork
