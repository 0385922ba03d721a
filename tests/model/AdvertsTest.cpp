/*
 * Checks when the player's adverts may be shown, what a watched or bought one sends to the server,
 * and what the caller hears back. The fixture puts a scripted advert network behind the model and
 * then loads the game, so a test steers availability with a flag and ends a rewarded advert by
 * running the stored callback. A server query stays open until the test answers it.
 */
#include "core/settings/Settings.h"
#include "model/ModelTest.h"
#include "model/ports/AdvertNetwork.h"
#include "social/adapter/actions/AdvertisingActions.h"
#include "support/ExpectedProblems.h"

namespace rollgrave::test {

using namespace model;

// An interstitial is over as soon as it is shown and stamps the game time. A reward stays open
// until the test runs finishWatching, which is empty until getReward() has stored a callback.
struct ScriptedAdverts final : AdvertNetwork {
    bool isInterstitialAvailable(const UserAdType&) override { return ready; }
    bool isRewardAv(const UserAdType&) override { return ready; }
    std::int64_t lastInterstitialTime() const override { return lastShown; }
    void showInterstitial(const UserAdType&) override { lastShown = core::GameTimer::get(); }
    void getReward(const UserAdType&, const Callback& onWatched) override { finishWatching = onWatched; }

    bool ready = true;
    std::int64_t lastShown = 0;
    Callback finishWatching;
};

class AdvertGates : public ModelTest {
protected:
    // The port is in place before the game loads. Id 999 has no row in the design's adverts, so
    // each test also runs with an advert that the tables don't know.
    AdvertGates() {
        providePort<AdvertNetwork>(adverts);
        finishLoading();
        applyUser(R"({"adverts": {"1": 1, "4": 1, "51": 1, "102": 1, "103": 1, "999": 1}})");
    }

    static UserAds& ads() { return user().getAds(); }
    // Adds one entry per reported outcome, so a missing entry means that the callback was not run.
    UserAds::ResultCallback noteResult() {
        return [this](bool granted, const Value&) { results.push_back(granted); };
    }

    std::shared_ptr<ScriptedAdverts> adverts = std::make_shared<ScriptedAdverts>();
    std::vector<bool> results;
};

TEST_F(AdvertGates, AnInterstitialLetsItsPausePassCountingOnlyRealChances) {
    std::string passes;
    // After a grant, two refusals must pass while the network is ready. Calls 2 and 5 are those
    // two, calls 3 and 4 don't count because nothing was ready, and call 6 is granted again.
    for (const bool ready : {true, true, false, false, true, true, true, true}) {
        adverts->ready = ready;
        passes += ads().isAdAvailable(UserAdType::LOSE_LEVEL) ? 'y' : '-';
    }
    EXPECT_EQ(passes, "y----y--");
}

TEST_F(AdvertGates, InterstitialsKeepAwayFromEachOtherAndFromRewards) {
    core::Settings::get().TIME_BETWEEN_INTERSTITIAL = 30;
    ads().showAd(UserAdType::WIN_LEVEL, noteResult());
    // Refused, because no time has passed since the first one. The refusal is silent: results
    // keeps its single entry.
    ads().showAd(UserAdType::WIN_LEVEL, noteResult());
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_THAT(server->actions(), ElementsAre("adfinished"));

    // Uses up the whole interval of 30, so that the reward is what holds the next interstitial
    // back: still after 0.5 seconds, no longer after 1.5.
    core::GameTimer::update(NOW + 30);
    ads().showAd(UserAdType::ADD_BALLS_START);
    adverts->finishWatching();
    host.run(0.5);
    EXPECT_FALSE(ads().isAdAvailable(UserAdType::WIN_LEVEL));
    host.run(1);
    EXPECT_TRUE(ads().isAdAvailable(UserAdType::WIN_LEVEL));
}

TEST_F(AdvertGates, PayersAreSparedAndBuyersHaveNothingToBuyOff) {
    EXPECT_TRUE(ads().isAdAvailable(UserAdType::BANNER_INGAME));
    EXPECT_FALSE(ads().isAdDisabled());

    const int& events = count(core::UserDataEvent::UPDATE_ADS);
    // One answer brings both the pay weight and a NO_ADS item, and UPDATE_ADS is still sent once.
    applyUser(R"({"pay_weight_max": 5, "items": {"3": 1}})");
    EXPECT_FALSE(ads().isAdAvailable(UserAdType::BANNER_INGAME));
    EXPECT_TRUE(ads().isAdDisabled());
    EXPECT_EQ(events, 1);
}

TEST_F(AdvertGates, ARewardIsReportedWithoutTouchingAnothersLock) {
    // Held to the end of the test, so a final count of 1 shows that the model released its own
    // locks and left this one alone.
    const core::TouchLock networksOwn = core::Game::touchLock();
    ads().showAd(UserAdType::GET_MONEY, noteResult(), true, Value::object({{"lvl", 3}}));
    host.run(2);
    EXPECT_THAT(server->actions(), IsEmpty());

    adverts->finishWatching();
    // The 2000 is the two seconds between showing and finishing, in milliseconds. The query has to
    // be read before answer() removes it from the queue.
    EXPECT_EQ(server->waiting.at(0).getArgs(), parseJson(R"({"advert_id": 1, "dtm": 2000})"));
    EXPECT_EQ(server->waiting.at(0).postArgs()["lvl"], 3);
    server->answer(R"({"rs": 1, "user": {"items": {"1": 50}}})");
    EXPECT_EQ(user().getMoney(), 50);
    EXPECT_EQ(core::Game::touchLockCount(), 1);

    ads().showAd(UserAdType::GET_MONEY, noteResult());
    adverts->finishWatching();
    server->answer(R"({"error": "no"})");
    EXPECT_THAT(results, ElementsAre(true, false));
    EXPECT_THAT(windows->take(), ElementsAre("No reward"));
    expectProblems(host, {"AMF ERROR: no\n"});
}

TEST_F(AdvertGates, OnlyAPricedRewardCanBeBought) {
    // Of the three, only GET_MONEY has a price, 10 of item 1. The player has none, so the bank
    // opens once, and all three callers hear false.
    for (const UserAdType* kind : {&UserAdType::WIN_LEVEL, &UserAdType::ADD_BALLS_START, &UserAdType::GET_MONEY}) {
        ads().buyAd(*kind, noteResult());
    }
    EXPECT_THAT(windows->take(), ElementsAre("bank"));

    applyUser(R"({"items": {"1": 10}})");
    ads().buyAd(UserAdType::GET_MONEY, noteResult(), false);
    ASSERT_THAT(server->actions(), ElementsAre("adfinishedformoney"));
    server->answer(R"({"rs": 1, "user": {"items": {"1": 0}}})");
    EXPECT_THAT(results, ElementsAre(false, false, false, true));
    EXPECT_EQ(user().getMoney(), 10) << "the caller asked to apply the answer itself";
}

TEST_F(AdvertGates, TheNetworkIsPolledUntilItHasAnAdvert) {
    adverts->ready = false;
    // Both start at second 0 and differ only in 3 against 2. The advert turns up at second 3, in
    // time for the first, after the second has given up.
    const Promise patient = ads().forceUpdateAd(UserAdType::GET_MONEY, 3, 2);
    const Promise hasty = ads().forceUpdateAd(UserAdType::GET_MONEY, 2, 2);
    host.run(3);
    adverts->ready = true;
    host.run(2);
    EXPECT_EQ(patient.result(), true);
    EXPECT_EQ(hasty.result(), false);
}

TEST_F(AdvertGates, APortalIsAskedEveryFiveMinutes) {
    // On a portal the ready flag of the scripted network is not enough: the portal itself has to
    // confirm an advert.
    runOnPortal("ok");
    const int& refreshes = count(core::UserDataEvent::UPDATE_OFFERS);
    EXPECT_FALSE(ads().isAdAvailable(UserAdType::GET_MONEY));

    // One second more than five minutes, so that the question is due.
    host.run(301);
    const auto question = network->take();
    EXPECT_EQ(question.action<social::Advertising>().otherParams["ref"], "OKAdvShow");
    question.onComplete(true);
    EXPECT_TRUE(ads().isAdAvailable(UserAdType::GET_MONEY));
    EXPECT_EQ(refreshes, 1);
}

} // namespace rollgrave::test
