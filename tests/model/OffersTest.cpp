/*
 * Checks the player's timed offers, from the server's keys to the windows they open. Keys have the
 * form "field:offer id", and an update creates, changes or ends the offers they name. Time left is
 * measured against the game clock, which starts at NOW = 1000000. The controller then decides
 * which offer opens a window, depending on the player's level, known prices and loaded artwork.
 */
#include "core/resources/Resources.h"
#include "core/settings/Settings.h"
#include "model/ModelTest.h"
#include "model/ports/Store.h"
#include "support/ExpectedProblems.h"

namespace rollgrave::test {

using namespace model;

class PlayerOffers : public ModelTest {
protected:
    static UserOffers& offers() { return user().getOffers(); }
    // Goes straight to the offers, without the server answer that applyUser() wraps around its
    // data.
    static void apply(std::string_view action) { offers().update(parseJson(action)); }

    // The offer ends 500 seconds after NOW.
    static std::shared_ptr<UserOfferLT> startLevelsOffer() {
        apply(R"({"id:1001": 1, "type:1001": "lt", "tm:1001": 1000500})");
        return offers().getByType<UserOfferLT>(UserOfferType::LEVEL_FOR_TIME);
    }
};

TEST_F(PlayerOffers, ComeAndGoWithTheirKeys) {
    const int& events = count(core::UserDataEvent::UPDATE_OFFERS);
    // Three of the six become offers: 1, 2 and 6. Offer 3 ended long ago, 4 has an unknown type,
    // and 5 is switched off by its 0.
    applyUser(R"({"bank": [{"id": 7}], "action": {
        "id:1": 1, "type:1": "sk", "tm:1": 1000100, "id:2": 1, "type:2": "ga", "tm:2": 1000100, "pos:2": 7,
        "id:3": 1, "type:3": "ga", "tm:3": 5, "id:4": 1, "type:4": "??", "id:5": 0, "id:6": 1, "type:6": "dr"}})");
    const auto chest = offers().getByType<UserOfferGA>(UserOfferType::UNIVERSAL);
    const auto money = offers().getByType(UserOfferType::UNIVERSAL_2);

    EXPECT_EQ(events, 4);
    EXPECT_EQ(offers().getNewOffers().size(), 3U);
    // The order is not that of the ids: offer 2 stands before offer 1.
    EXPECT_THAT(offers().getAllActive(UserOfferType::RIGHT), ElementsAre(chest, money));
    EXPECT_EQ(chest->getBankItem()->getId(), "7");
    EXPECT_EQ(money->getTimeLeft(), 100);

    // The key with the negative id reaches offer 1, which stays active but loses its countdown,
    // while the 0 ends offer 2.
    apply(R"({"id:-1": 1, "id:2": 0})");
    EXPECT_EQ(money->getTimeLeft(), UserOffer::NO_COUNTDOWN);
    EXPECT_THAT(offers().getAllActive(UserOfferType::RIGHT), ElementsAre(money));
}

TEST_F(PlayerOffers, AMissedDeadlineSendsThePlayerBack) {
    const auto offer = startLevelsOffer();
    // The deadline of the third level is long past, so the player is back at the second, 502, with
    // 60 seconds left. The fourth level's later deadline doesn't help.
    apply(R"({"id:1001": 1, "lvl:1001:1": 1000900, "lvl:1001:2": 1000060, "lvl:1001:3": 5, "lvl:1001:4": 1000900})");
    EXPECT_EQ(offer->getCurrentLevel()->getLevel(), 502);
    EXPECT_EQ(offer->getTimeLeftForCurrentLevel(), 60);

    // One second past the second level's deadline, so the player falls back to the first. Its own
    // deadline is 839 seconds away, but the offer ends at 1000500, which leaves 439.
    core::GameTimer::update(NOW + 61);
    EXPECT_EQ(offer->getCurrentLevel()->getLevel(), 501);
    EXPECT_EQ(offer->getTimeLeftForCurrentLevel(), 439);
}

TEST_F(PlayerOffers, ClaimingTheRewardOpensOnlyTheWinWindow) {
    const auto offer = startLevelsOffer();
    apply(R"({"id:1001": 1, "rwrd:1001": "1:500"})");
    // Far beyond the end of the offer, which stays available because its reward is still waiting.
    core::GameTimer::update(NOW + 9000);
    ASSERT_TRUE(offer->isAvailable());

    offer->getReward();
    // A refusal opens no window and keeps the offer, so the reward can be claimed again.
    server->answer(R"({"error": "invalid_offer"})");
    EXPECT_THAT(windows->take(), IsEmpty());

    offer->getReward();
    // This answer ends the offer and overwrites the reward with "y". The window must still show
    // the 1:500 from before, and ending the offer must not open the fail window as well.
    server->answer(R"({"user": {"action": {"id:1001": 0, "rwrd:1001": "y"}}})");
    EXPECT_THAT(windows->take(), ElementsAre("lt win 1:500"));
    EXPECT_THAT(offers().getAll(), IsEmpty());
    expectProblems(host, {"AMF ERROR: invalid_offer\n"});
}

TEST_F(PlayerOffers, AnUnclaimedOfferFailsAloudOnlyOutsideALevel) {
    offers().removeOffer(startLevelsOffer());
    EXPECT_THAT(windows->take(), ElementsAre("lt fail"));

    // Reports that a level is being played, which keeps the fail window from opening in the middle
    // of it.
    struct InLevel final : core::ScreensPort {
        int currentLevelId() const override { return 501; }
    };
    providePort<core::ScreensPort>(std::make_shared<InLevel>());
    offers().removeOffer(startLevelsOffer());
    EXPECT_THAT(windows->take(), IsEmpty());
}

TEST_F(PlayerOffers, TheStartShowsAGiftOrElseTheDailyReward) {
    // Having passed level 1 puts the player at level 2, where the first daily chest starts.
    applyUser(R"({"notif_drop": "1:5", "levels": {"1": 1},
                  "action": {"id:6": 1, "type:6": "dr", "rwrd:1:6": 2, "day:6": 3, "rwrd_day:6": 3}})");
    finishLoading();
    OffersController& controller = core::Game::getOffersController();

    // While "notif_drop" holds a gift the first call notes no window; only the second gets as far
    // as the daily reward.
    controller.checkOnStart();
    EXPECT_THAT(windows->take(), IsEmpty());
    controller.checkOnStart();
    EXPECT_THAT(windows->take(), ElementsAre("marathon"));
    core::Settings::get().NEW_MARAPHONE = true;
    controller.checkOnStart();
    EXPECT_THAT(windows->take(), ElementsAre("daily chests"));
    // Both chests open one second after NOW. Were either of them ready, the window would open
    // again.
    applyUser(R"({"daily_chests": {"chest1": {"tm": 1000001}, "chest2": {"tm": 1000001}}})");
    controller.checkOnStart();
    EXPECT_THAT(windows->take(), IsEmpty());

    const auto marathon = offers().getByType<UserOfferMaraphone>(UserOfferType::MARAPHONE);
    // "rwrd:1:6" names drop 2, which the design fills with three of item 2.
    EXPECT_EQ(text(marathon->getRewards().at(0)->getItems()), "2:3");
    EXPECT_FALSE(marathon->isRewarded());
    apply(R"({"id:6": 1, "rwrd_day:6": ""})");
    EXPECT_TRUE(marathon->isRewarded());
}

TEST_F(PlayerOffers, AnIconOpensItsWindowOnceThePricesAreKnown) {
    // Keeps the callback instead of running it, so the test decides when the prices are known.
    struct SlowStore final : Store {
        void whenProductsKnown(const Callback& callback) override { waiting = callback; }
        Callback waiting;
    };
    const auto store = std::make_shared<SlowStore>();
    providePort<Store>(store);
    apply(R"({"id:2": 1, "type:2": "ga"})");

    // This controller is gone by the end of the statement, yet the callback it left with the store
    // must still open the window later.
    OffersController().onIconClick(offers().getAll().at(0));
    EXPECT_THAT(windows->take(), IsEmpty());
    store->waiting();
    EXPECT_THAT(windows->take(), ElementsAre("ga"));
}

TEST_F(PlayerOffers, ATypeWithAStartLevelOpensOnlyFromThatLevelOn) {
    UserOfferType::updateStartLevels(parseJson(R"({"min_ga_available": 3})"));
    EXPECT_THAT(UserOfferType::getTypeByStartLevel(3), ElementsAre(&UserOfferType::UNIVERSAL));
    apply(R"({"id:2": 1, "type:2": "ga"})");

    // The player is still below level 3, so nothing opens, but the offer no longer counts as new.
    // That is why the later check passes getAll().
    OffersController().checkNewOffers(offers().getNewOffers());
    EXPECT_THAT(windows->take(), IsEmpty());
    EXPECT_THAT(offers().getNewOffers(), IsEmpty());
    // Passing level 2 brings the player to level 3, the start level set above.
    applyUser(R"({"levels": {"2": 1}})");
    OffersController().checkNewOffers(offers().getAll());
    EXPECT_THAT(windows->take(), ElementsAre("ga"));
}

TEST_F(PlayerOffers, TheLevelsOfferOpensOnceItsArtworkHasLoaded) {
    core::Resources& resources = core::Resources::init();
    startLevelsOffer();

    OffersController().checkOnStart();
    EXPECT_THAT(windows->take(), IsEmpty());
    // Looks at opened directly, because take() would empty it before the line can be checked.
    ASSERT_TRUE(host.runUntil([this] { return !windows->opened.empty(); }, 5));
    EXPECT_THAT(windows->take(), ElementsAre("lt enter"));
    EXPECT_TRUE(resources.haveAnim("action_spider"));
}

} // namespace rollgrave::test
