#pragma once

#include "core/ports/OptionalPort.h"

#include <cstdint>
#include <functional>

namespace rollgrave::model {

class UserAdType;

/// Port: where adverts come from.
class AdvertNetwork : public core::OptionalPort<AdvertNetwork> {
public:
    virtual bool isInterstitialAvailable(const UserAdType& /*kind*/) { return false; }
    virtual bool isRewardAv(const UserAdType& /*kind*/) { return false; }
    /// The server time of the last interstitial shown; 0 before the first.
    virtual std::int64_t lastInterstitialTime() const { return 0; }

    virtual void showInterstitial(const UserAdType& /*kind*/) {}
    /// Shows a rewarded advert and calls back only when it was watched to the end. The network releases any touch lock
    /// that it takes for this; the model releases none.
    virtual void getReward(const UserAdType& /*kind*/, const std::function<void()>& /*onWatched*/) {}
};

} // namespace rollgrave::model
