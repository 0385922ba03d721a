#pragma once

#include "engine/runtime/Promise.h"
#include "engine/runtime/Scope.h"
#include "model/Callbacks.h"
#include "model/ports/Art.h"
#include "model/user/ads/UserAdType.h"

#include <cstdint>
#include <map>

namespace rollgrave::model {

/// The one gate in front of every advert, and the views of each kind that the player has left today.
class UserAds {
public:
    /// The answer is undefined when there was none.
    using ResultCallback = std::function<void(bool granted, const Value& answer)>;

    /// Starts the periodic refresh of the offers and, in web builds, of the portal's advert.
    void start();
    /// Dispatches "update ads".
    void update(const Value& adverts);

    int getAvailableCount(const UserAdType& kind) const;
    /// Whether the kind can be shown now. Asking about an interstitial uses up one of its turns (see checkPause).
    bool isAdAvailable(const UserAdType& kind) const;
    bool needShowRewardButton(const UserAdType& kind) const { return isAdAvailable(kind); }
    /// Whether the player sees interstitials at all.
    bool isInterstitialAvailable() const;
    /// Whether there are no adverts left to buy off.
    bool isAdDisabled() const;
    /// Whether enough time has passed since the last interstitial and the last rewarded advert.
    bool checkInterstitialTime(const UserAdType& kind) const;
    /// Milliseconds since the kind's last completed rewarded advert; the largest 32-bit integer without one.
    std::int64_t getLastRewardTimePast(const UserAdType& kind) const;

    /// An interstitial calls back at once, a rewarded advert after its answer. Neither calls back when the gate is shut
    /// or the advert is closed early. Without `needReadAmf` the caller applies the answer's player data itself.
    /// When a rewarded advert is not available, a note floats up from `initClip`.
    void showAd(const UserAdType& kind, ResultCallback callback = {}, bool needReadAmf = true,
                const Value& otherData = {}, toolkit::Clip* initClip = nullptr);
    /// Buys a rewarded advert's reward without watching it.
    void buyAd(const UserAdType& kind, ResultCallback callback = {}, bool needReadAmf = true);
    /// Asks the network up to `count` times, `delay` seconds apart, whether it has a rewarded advert ready.
    Promise forceUpdateAd(const UserAdType& kind, int count = 5, double delay = 2);

    static void showNoAdInfoText(toolkit::Clip* anchor);
    static void showAdNotAvailable();

private:
    bool isReady(const UserAdType& kind) const;
    void refreshReadiness(Callback done);
    void reportReward(const UserAdType& kind, std::int64_t startTime, const Value& otherData, bool needReadAmf,
                      ResultCallback callback);
    void pollNetwork(const UserAdType& kind, int count, double delay, const Deferred& result);

    std::map<int, int> counts_;
    /// Milliseconds of the run's clock, by kind id.
    std::map<int, std::int64_t> lastRewardTimes_;
    bool portalAdvertReady_ = false;
    Scope scope_;
};

} // namespace rollgrave::model
