/*
 * Decides whether an advert may be shown now, has it shown and reports it to the server. The gate,
 * isAdAvailable, combines the counts from the server's answers, the readiness of the network or
 * portal and the times of earlier adverts. Past the gate, showAd reports an interstitial and calls
 * back at once; a rewarded advert waits for the network, renews the readiness and goes on to
 * reportReward, which calls back after the server's answer. Counts change only in update, so
 * showing an advert does not lower them by itself.
 */
#include "model/user/ads/UserAds.h"

#include "core/Game.h"
#include "core/GameEvents.h"
#include "core/GameTimer.h"
#include "core/log/Log.h"
#include "core/settings/BuildSettings.h"
#include "core/settings/Settings.h"
#include "core/sound/SoundController.h"
#include "core/text/Localization.h"
#include "core/util/DeviceTime.h"
#include "model/controllers/GameChecks.h"
#include "model/ports/AdvertNetwork.h"
#include "model/ports/Screens.h"
#include "model/ports/Windows.h"
#include "model/protocol/AMF.h"
#include "model/protocol/Queries.h"
#include "model/tables/StaticData.h"
#include "model/user/UserData.h"
#include "social/Social.h"
#include "social/adapter/actions/AdvertisingActions.h"

namespace rollgrave::model {

namespace {

using core::DeviceTime::runMilliseconds;

constexpr double REFRESH_SECONDS = 300;
constexpr std::int64_t NEVER_WATCHED = std::numeric_limits<int>::max();

} // namespace

void UserAds::start() {
    // Drops the interval of an earlier start, so that a repeated call does not leave two of them
    // running.
    scope_.clear();
    refreshReadiness({});
    scope_.setInterval(REFRESH_SECONDS, [this] {
        refreshReadiness([] { core::Game::getInstance().dispatchEventWith(core::UserDataEvent::UPDATE_OFFERS); });
    });
}

void UserAds::update(const Value& adverts) {
    if (adverts.isNone()) {
        return;
    }
    // Kinds that the answer leaves out keep their old count, so an open kind closes only on an
    // explicit count of 0 or less.
    for (const auto& [id, count] : adverts) {
        if (const UserAdType* kind = UserAdType::getById(parseId(id))) {
            counts_[kind->getId()] = count.toInt();
        }
    }
    core::Game::getInstance().dispatchEventWith(core::UserDataEvent::UPDATE_ADS);
}

int UserAds::getAvailableCount(const UserAdType& kind) const {
    const auto found = counts_.find(kind.getId());
    return found == counts_.end() ? 0 : found->second;
}

// The order matters: only a test that gets as far as the pause uses up a turn.
bool UserAds::isAdAvailable(const UserAdType& kind) const {
    return isReady(kind) && getAvailableCount(kind) > 0 && kind.checkPause() && kind.checkWeight() &&
           checkInterstitialTime(kind);
}

// Leaves out the readiness, pause and time tests, so asking uses up no turn.
bool UserAds::isInterstitialAvailable() const {
    return std::ranges::any_of(UserAdType::ALL, [this](const UserAdType* kind) {
        return kind->isInterstitial() && getAvailableCount(*kind) > 0 && kind->checkWeight();
    });
}

bool UserAds::isAdDisabled() const {
    const Item* noAds = core::Game::getStaticData().getItems().getNoAdItem();
    return core::Game::getUser().getItems().getCount(noAds) > 0 || !isInterstitialAvailable();
}

bool UserAds::checkInterstitialTime(const UserAdType& kind) const {
    if (!kind.isInterstitial()) {
        return true;
    }
    const core::Settings& settings = core::Settings::get();
    if (core::GameTimer::get() - AdvertNetwork::get().lastInterstitialTime() < settings.TIME_BETWEEN_INTERSTITIAL) {
        return false;
    }
    // A missing design row or a quiet time of 0 switches this test off. With a quiet time of
    // 60000, a listed reward finished 45000 ms ago blocks the interstitial, and so does one
    // finished exactly 60000 ms ago. Ids that name no kind are passed over.
    const Advert* advert = kind.getAdvert();
    const int quietTime = advert ? advert->getTimePastFromReward() : 0;
    return quietTime == 0 || std::ranges::all_of(settings.REWARDS_DISABLE_INTERSTITIAL, [&](int rewardId) {
               const UserAdType* reward = UserAdType::getById(rewardId);
               return !reward || getLastRewardTimePast(*reward) > quietTime;
           });
}

std::int64_t UserAds::getLastRewardTimePast(const UserAdType& kind) const {
    const auto found = lastRewardTimes_.find(kind.getId());
    return found == lastRewardTimes_.end() ? NEVER_WATCHED : runMilliseconds() - found->second;
}

void UserAds::showAd(const UserAdType& kind, ResultCallback callback, bool needReadAmf, const Value& otherData,
                     toolkit::Clip* initClip) {
    // Taken before the advert opens. For a rewarded advert the reported duration also takes in the
    // readiness refresh that runs before the report.
    const std::int64_t startTime = runMilliseconds();
    // This asks the gate itself, so a caller that tests an interstitial first spends one turn
    // more.
    if (!isAdAvailable(kind)) {
        showNoAdInfoText(kind.isReward() ? initClip : nullptr);
    } else if (kind.isInterstitial()) {
        AdvertNetwork::get().showInterstitial(kind);
        Queries::adFinished(kind.getId(), runMilliseconds() - startTime,
                            needReadAmf ? AMF::readThen() : AnswerCallback());
        notify(callback, true, Value());
    } else if (kind.isReward()) {
        // The kind is captured by reference, which relies on kinds being static constants that
        // outlive the callback.
        AdvertNetwork::get().getReward(kind, scope_.guard([=, this, &kind] {
            if (core::Game::hasSoundController()) {
                core::Game::getSoundController().onActivate();
            }
            // The prepared portal advert is spent, so the gate stays shut until the portal has
            // another. The report follows whether that request succeeds or fails.
            portalAdvertReady_ = false;
            refreshReadiness([=, this, &kind] { reportReward(kind, startTime, otherData, needReadAmf, callback); });
        }));
    }
}

void UserAds::buyAd(const UserAdType& kind, ResultCallback callback, bool needReadAmf) {
    // A purchase needs neither views left nor a ready advert, and it starts no quiet time for
    // interstitials.
    const Advert* advert = kind.isReward() ? kind.getAdvert() : nullptr;
    if (!advert || !advert->getPrice() || !core::Game::getChecks().price(*advert->getPrice())) {
        notify(callback, false, Value());
        return;
    }
    Queries::adFinishForMoney(kind.getId(), [callback = std::move(callback), needReadAmf](const Value& data) {
        const Value answer = AMF::read(data, needReadAmf);
        notify(callback, AMF::isSuccess(answer), answer);
    });
}

Promise UserAds::forceUpdateAd(const UserAdType& kind, int count, double delay) {
    if (!core::BUILD_MOBILE() || getAvailableCount(kind) <= 0) {
        return Promise::resolved(false);
    }
    const Deferred result;
    pollNetwork(kind, count, delay, result);
    return result.promise();
}

void UserAds::showNoAdInfoText(toolkit::Clip* anchor) {
    if (anchor) {
        Screens::get().showNoAdInfoText(*anchor);
    }
}

void UserAds::showAdNotAvailable() {
    Windows::get().showMessage(core::tr("attention"), core::tr("no_reward_text"));
}

bool UserAds::isReady(const UserAdType& kind) const {
    if (kind.getAdType() == UserAdType::BANNER) {
        return true;
    }
    if (!core::BUILD_MOBILE()) {
        // The portal's single flag serves rewarded adverts and interstitials alike.
        return portalAdvertReady_;
    }
    AdvertNetwork& network = AdvertNetwork::get();
    return kind.isReward() ? network.isRewardAv(kind) : network.isInterstitialAvailable(kind);
}

void UserAds::refreshReadiness(Callback done) {
    if (core::BUILD_MOBILE()) {
        notify(done);
        return;
    }
    const auto settle = [this, done = std::move(done)](bool ready) {
        portalAdvertReady_ = ready;
        core::log(ready ? "Ad enabled" : "Ad disabled");
        notify(done);
    };
    const Value params = Value::object({{"ref", "OKAdvShow"}, {"lvl", core::Game::getUser().getLevel()}});
    social::Social::request(social::Advertising(social::Advertising::PREPARE, params),
                            scope_.guard([settle](const social::SocialResult& answer) { settle(answer.truthy()); }),
                            scope_.guard([settle] { settle(false); }));
}

void UserAds::reportReward(const UserAdType& kind, std::int64_t startTime, const Value& otherData, bool needReadAmf,
                           ResultCallback callback) {
    // Recorded before the server answers, so even a refused reward holds back interstitials.
    lastRewardTimes_[kind.getId()] = runMilliseconds();
    Screens::get().onAdWatched(kind);
    const auto onAnswer = [callback = std::move(callback), needReadAmf](const Value& data) {
        const Value answer = AMF::read(data, needReadAmf);
        const bool granted = AMF::isSuccess(answer);
        if (!granted) {
            showAdNotAvailable();
        }
        notify(callback, granted, answer);
    };
    Queries::adFinished(kind.getId(), runMilliseconds() - startTime, onAnswer, otherData);
}

// Resolves with the last reading. With a count of 5 and a delay of 2 it asks at 0, 2, 4, 6 and 8
// seconds, then gives up with false; a count of 0 still asks once.
void UserAds::pollNetwork(const UserAdType& kind, int count, double delay, const Deferred& result) {
    const bool ready = AdvertNetwork::get().isRewardAv(kind);
    if (ready || count <= 1) {
        result.resolve(ready);
    } else {
        scope_.delayedCall(delay, [=, this, &kind] { pollNetwork(kind, count - 1, delay, result); });
    }
}

} // namespace rollgrave::model
