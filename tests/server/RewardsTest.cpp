/*
 * Plays through what a player can earn or buy, and checks that each reward comes when due and is
 * not paid twice. Tests change design rows before start(), then move on with calls such as win()
 * and watch(), and with reopen(), which starts again after shifting the clock by the given
 * seconds. Results are read from the answers, the stored user and the client's own model.
 * ClockTest builds on RewardsTest: it adds up in taken what the starts give, so that jumps of the
 * clock can be compared by their gains.
 */
#include "server/ServerTest.h"
#include "support/ExpectedProblems.h"

#include <set>

namespace rollgrave::test {
namespace {

struct RewardsTest : ServerTest {
    // Without start items, the counts in the tests come from what the tests themselves bring
    // about. Advert kinds are open from level 1 with 9 watches, so a test that needs a lock or a
    // smaller allowance sets it in the row.
    RewardsTest() {
        design.edit("sett").erase("StartUserItems");
        for (const std::string& kind : design["adverts"].keys()) {
            row("adverts", kind).set("slevel", 1).set("cnt", 9);
        }
    }

    Value watch(int kind) { return call("adfinished", args({{"advert_id", kind}})); }
    Value winStars(int stars) { return win(client().getLevel(), args({{"score", fmt::format("{}:900", stars)}})); }
    Value startLevel() { return call("mapstrt", args({{"lvl", client().getLevel()}})); }

    static std::vector<std::string> eventNames(const Value& events) {
        std::vector<std::string> names;
        for (const auto& [index, event] : events) {
            names.push_back(event["ev_name"].toText());
        }
        return names;
    }
};

TEST_F(RewardsTest, EachKindOfLevelBringsItsOwnReward) {
    row("areas", 1).set("drop", addDrop(TICKET, 7));
    start();
    const Value before = user();
    // A lost level, with rs 2, changes nothing in the user, not even for the key it reports.
    const Value lost = call("mapend", args({{"lvl", 1}, {"rs", 2}, {"keys", 1}}));
    EXPECT_THAT(lost.keys(), testing::UnorderedElementsAre("tm", "af_event", "fb_event"));
    EXPECT_EQ(user(), before);

    const Value common = win(10, args({{"score", "2:50"}, {"keys", 1}}));
    EXPECT_THAT(eventNames(common["fb_event"]), testing::ElementsAre("mapend_10", "mapend"));
    EXPECT_EQ(countOf("Key"), 1);

    EXPECT_EQ(win(10001, args({{"score", "3:50"}, {"area", 1}}))["drop"], args({{TICKET, 7}}));
    EXPECT_EQ(win(20001, args({{"score", "3:50"}}))["drop"], common["drop"]);
    // The 2 stars come from level 10 alone: the 3 stars each of levels 10001 and 20001 do not
    // count here. Nor do those two levels move the player on from 11.
    EXPECT_EQ(user()["stars_event"]["stars_got"], 2);
    EXPECT_EQ(client().getLevel(), 11);
}

TEST_F(RewardsTest, AStarsEventPaysTheLowestStepCrossedAndThenGivesWayToTheNext) {
    row("stars_event", 1) =
        args({{"id", 1}, {"st_1", 4}, {"drop_1", addDrop(TICKET, 1)}, {"st_2", 5}, {"drop_2", addDrop(TICKET, 100)}});
    start();
    winStars(3);
    // The stars go from 3 to 6 and cross both 4 and 5 in one win, but only step 1 pays: 1 ticket,
    // not 100. Advert 8 then doubles it to 2, and can do so once.
    EXPECT_EQ(winStars(3)["user"]["stars_event"]["rwrd_step"], 1);
    EXPECT_EQ(countOf("Ticket"), 1);

    watch(8);
    EXPECT_EQ(countOf("Ticket"), 2);
    EXPECT_EQ(watch(8)["msg"], "No reward to double");

    const Value next = startLevel()["user"]["stars_event"];
    EXPECT_EQ(next["id"], 2);
    EXPECT_EQ(next["stars_got"], 0);
    expectProblems(host, {"AMF ERROR: invalid_advert_id\n"});
}

TEST_F(RewardsTest, AStarsRewardIsNotPresentedAgainAfterARestart) {
    row("stars_event", 1) =
        args({{"id", 1}, {"st_1", 3}, {"drop_1", addDrop(TICKET, 1)}, {"st_2", 50}, {"drop_2", addDrop(TICKET, 2)}});
    start();
    winStars(3);
    EXPECT_TRUE(client().getStarsEvent().getCurrentReward());

    // After the restart the stars go from 3 to 6, well below the next step at 50, so a reward
    // shown now could only be the old one again.
    reopen();
    startLevel();
    winStars(3);
    EXPECT_FALSE(client().getStarsEvent().getCurrentReward());
}

TEST_F(RewardsTest, AllowancesUnlockByLevelAndRefillAfterADay) {
    row("adverts", 1).set("slevel", 3).set("cnt", 1).set("drop", addDrop(TICKET, 6));
    start();
    // Winning level 1 leads to level 2, where the advert is still locked and has 0 watches left.
    // Winning level 2 leads to level 3, its slevel, and grants the single watch.
    EXPECT_EQ(win(1)["user"]["adverts"][1], 0);
    EXPECT_EQ(win(2)["user"]["adverts"][1], 1);
    EXPECT_EQ(watch(1)["drop"], args({{TICKET, 6}}));
    EXPECT_FALSE(call("freeabilityuse").has("error"));

    // Ten seconds short of a day the watch and the free ability are still refused. The further 11
    // seconds make it a day and one second, and both are back.
    reopen(DAY - 10);
    EXPECT_TRUE(watch(1).has("error"));
    EXPECT_EQ(call("freeabilityuse")["error"], "Free ability already used");
    reopen(11);
    EXPECT_EQ(watch(1)["rs"], 1);
    EXPECT_FALSE(call("freeabilityuse").has("error"));
    expectProblems(host, {"AMF ERROR: invalid_advert_id\n", "AMF ERROR: Free ability already used\n"});
}

TEST_F(RewardsTest, AdvertKindsWithRulesOfTheirOwn) {
    row("adverts", 10).set("intst_pause", 3);
    row("adverts", 9).set("cnt", 0).set("price_item", TICKET).set("price_item_cnt", 2);
    row("tank_prizes", 1) = args({{"id", 1}, {"drop", addDrop(TICKET, 50)}});
    start();
    win(1, args({{"tickets", 4}}));
    watch(10);
    EXPECT_EQ(countOf("Ticket"), 12);
    EXPECT_TRUE(watch(10).has("error"));

    // Advert 9 has no free watches and is paid for: 12 tickets less the price of 2, plus the prize
    // of 50, make 60.
    call("adfinishedformoney", args({{"advert_id", 9}}));
    EXPECT_EQ(countOf("Ticket"), 60);
    call("adfinished", args({{"advert_id", 15}}), args({{"item", TICKET}, {"itemCnt", 5}}));
    EXPECT_EQ(countOf("Ticket"), 65);

    EXPECT_FALSE(watch(4).has("drop"));
    const Value spin = watch(7);
    // The winning slot leads through the stored wheel to a drop of the design. The first six
    // characters of that drop's item text are cut off to get the key that the answer uses.
    const Value& slotDrop = design["drops"][user()["wheel"][2][spin["win_slot"].toInt()].toInt()];
    EXPECT_EQ(spin["drop"], args({{slotDrop["it"][0].toText().substr(6), slotDrop["cnt"][0]}}));
    EXPECT_THAT(eventNames(watch(5)["fb_event"]), testing::ElementsAre("ad_rwrd_watch_5"));
    expectProblems(host, {"AMF ERROR: invalid_advert_id\n"});
}

TEST_F(RewardsTest, TheMarathonMovesOnAtMidnightAndStartsOverAfterItsLastDay) {
    const Value days = args({{1, args({{"rwrd", addDrop(TICKET, 1)}})}, {2, args({{"rwrd", addDrop(TICKET, 10)}})}});
    row("actions", 1).set("slevel", 1).set("d", 2).set("days", days);
    // Moves the clock to the last second of the day: 1000 seconds into it, the shift is DAY - 1001
    // and the clock then stands at DAY - 1. The next marathon day is therefore one second away.
    host.shiftClock(DAY - now() % DAY - 1);
    EXPECT_FALSE(start().has("drop"));
    EXPECT_EQ(offerKey("ntm:1"), now() + 1);

    reopen();
    EXPECT_EQ(offerKey("rwrd_day:1"), "");
    reopen(1);
    EXPECT_EQ(offerKey("ntm:1"), now() + DAY);
    watch(3);
    // 1 ticket for the first day, 10 for the second and 10 more from advert 3, which doubles the
    // second.
    EXPECT_EQ(countOf("Ticket"), 21);
    reopen(9 * DAY);
    EXPECT_EQ(offerKey("rwrd_day:1"), 1);
    EXPECT_EQ(offerKey("ad:1"), 1);
}

TEST_F(RewardsTest, ABankOfferComesBackUntilItIsBought) {
    row("actions", 2).set("slevel", 2).set("duration", 100);
    start();
    EXPECT_FALSE(offerKey("id:2").truthy());
    win(1);
    // One second more than the offer's 100 have passed, so the end at now() + 100 belongs to a new
    // run of the offer. After the purchase it stays away, even 30 days later.
    reopen(101);
    EXPECT_EQ(offerKey("tm:2"), now() + 100);

    buy(design["actions"][2]["pos"].toInt());
    EXPECT_EQ(client().getOffers().getByType(model::UserOfferType::UNIVERSAL), nullptr);
    reopen(30 * DAY);
    EXPECT_EQ(offerKey("id:2"), 0);
}

TEST_F(RewardsTest, LevelsAgainstTimeRunOnceFromEntryToReward) {
    row("actions", 1001).merge(args({{"slevel", 1}, {"reg_tm", 50}, {"duration", 900}, {"rwrd", addDrop(TICKET, 8)}}));
    row("actions", 1001)
        .set("lid", args({{1, 30001}, {2, 30002}, {3, 30003}}))
        .set("r_time", Value::array({1, 20, 300}));
    const auto winOffer = [this](int level) { return win(level, args({{"offer", 1001}})); };
    start();
    EXPECT_FALSE(offerKey("id:1001").truthy());
    reopen(50);
    call("actionenter", args({{"id", 1001}}));

    winOffer(30001);
    winOffer(30002);
    // With two levels won, the third has its own 300 seconds, and the second stands 20 later: 300
    // + 20 = 320.
    EXPECT_EQ(offerKey("lvl:1001:3"), now() + 300);
    EXPECT_EQ(offerKey("lvl:1001:2"), now() + 320);
    EXPECT_EQ(call("actionrwrs", args({{"id", 1001}}))["error"], "invalid_offer");
    winOffer(30003);
    EXPECT_FALSE(user().has("levels"));

    // Past the 900 seconds no level can be won any more, but the reward for the three levels
    // already won can still be collected, once.
    host.shiftClock(901);
    EXPECT_EQ(winOffer(30003)["error"], "invalid_time");
    EXPECT_EQ(call("actionrwrs", args({{"id", 1001}}))["drop"], args({{TICKET, 8}}));
    EXPECT_EQ(call("actionrwrs", args({{"id", 1001}}))["error"], "already_rewarded");
    reopen(30 * DAY);
    EXPECT_EQ(offerKey("id:1001"), 0);
    expectProblems(host, {"AMF ERROR: invalid_offer\n", "AMF ERROR: invalid_time\n", "AMF ERROR: already_rewarded\n"});
}

TEST_F(RewardsTest, UnlockingGivesEveryBallOfAGroupOnce) {
    start();
    give("Ticket", 10000);
    std::set<int> balls{idOf("ball_1")};
    for (int unlock = 0; unlock < 8; ++unlock) {
        balls.insert(call("ballunlock", args({{"group", 1}}))["new_ball"].toInt());
    }
    // ball_1 and eight unlocked balls make nine different ones; a repeated ball would leave the
    // set smaller.
    EXPECT_EQ(balls.size(), 9);
    EXPECT_EQ(countOf("Ticket"), 10000 - 8 * design["ball_groups"][1]["cnt"].toInt());
    EXPECT_EQ(call("ballunlock", args({{"group", 1}}))["error"], "No available ball to drop");

    EXPECT_EQ(client().getBalls().getActiveBall()->getModelId(), "ball_1");
    call("ballselect", args({{"ball", idOf("ball_5")}}));
    EXPECT_EQ(client().getBalls().getActiveBall()->getModelId(), "ball_5");
    expectProblems(host, {"AMF ERROR: No available ball to drop\n"});
}

TEST_F(RewardsTest, KeyChestsHoldTheSpecialBallsInTheirOrderAndThenOtherPrizes) {
    start();
    give("Key", 1000);
    for (const auto& [position, ball] : design["sett"]["balls"]) {
        call("resetkeychests");
        for (int chest = 0; chest < 9; ++chest) {
            call("openkeychest", args({{"chest", chest}}));
        }
        EXPECT_FALSE(client().getChests().isSomeToOpen());
        // Once the nine chests are open, the special ball of this round is the active one, so the
        // order of the design's list is checked round by round.
        EXPECT_EQ(client().getBalls().getActiveBall()->getId(), ball.toInt());
    }
    call("resetkeychests");
    for (int chest = 0; chest < 9; ++chest) {
        EXPECT_THAT(client().getChests().getReward(chest)->getItem()->getType(), testing::AnyOf("boost", "currency"));
    }
    EXPECT_EQ(countOf("Key"), 1000 - 81);
    EXPECT_THAT(call("openkeychest", args({{"chest", 9}})), IsRefusal("invalid chestId ", "chest = 9"));
    expectProblems(host, {"AMF ERROR: invalid chestId \n"});
}

TEST_F(RewardsTest, ADailyChestIsFreeOnceThenSoldAndTurnsSkinsIntoBalls) {
    constexpr int COMMON_SKIN = 41;
    row("daily_chests", 1).set("drop", addDrop(COMMON_SKIN, 1)).set("time", 100).set("price_item_cnt", 30);
    start();
    give("Money1", 30);
    // The first opening is free and leaves the 30; the second, at the same moment, costs 30 and
    // leaves 0. After 100 seconds the chest opens again with no money left, so it must be free.
    for (const int moneyLeft : {30, 0}) {
        const Value opened = call("buydailychest", args({{"chest", 1}}));
        EXPECT_EQ(design["items"][opened["drop"].keys().at(0)]["type"], "balls");
        EXPECT_EQ(countOf("Money1"), moneyLeft);
        EXPECT_EQ(client().getDailyChests().getChest1().getTimeLeftForFree(), 100);
    }
    host.shiftClock(100);
    EXPECT_EQ(call("buydailychest", args({{"chest", 1}}))["rs"], 1);
}

/// A player who takes at each start all that the game gives for nothing, and a subscription that pays each day.
struct ClockTest : RewardsTest {
    static constexpr int YEAR = 365 * DAY;
    static constexpr int SUBSCRIPTION = 20;

    /// What the starts have given, by kind.
    struct Takings {
        int adverts = 0;
        int abilities = 0;
        int chests = 0;
        int gifts = 0;
        int energy = 0;
        int paidDays = 0;

        bool operator==(const Takings&) const = default;
        // Turns two running totals into the gain between them: 6 paid days less 5 before give 1.
        Takings operator-(const Takings& before) const {
            return {adverts - before.adverts, abilities - before.abilities, chests - before.chests,
                    gifts - before.gifts,     energy - before.energy,       paidDays - before.paidDays};
        }
        friend std::ostream& operator<<(std::ostream& out, const Takings& taken) {
            return out << fmt::format(
                       "{} advert rewards, {} free abilities, {} free chests, {} daily gifts, {} energy, "
                       "{} paid days",
                       taken.adverts, taken.abilities, taken.chests, taken.gifts, taken.energy, taken.paidDays);
        }
    };

    ClockTest() {
        Value days = Value::object();
        for (int day = 1; day <= 7; ++day) {
            days.set(day, args({{"rwrd", addDrop(TICKET, 1)}}));
        }
        row("actions", 1).set("slevel", 1).set("d", 7).set("days", days);
        // A level of this offer costs 5 energy and the limit set below is 5, so full energy pays
        // for one level.
        row("actions", 1001).set("slevel", 1).set("energy_for_level", 5);
        row("sett", "maxenrg") = 5;
        row("sett", "tmenrg") = 900;
    }

    /// Buys the subscription on the first start, and takes what it gives.
    void subscribe() {
        start();
        give("Money1", 400);
        taken.paidDays += buy(SUBSCRIPTION).has("payment_drop") ? 1 : 0;
        takeAll();
    }

    /// Starts again once the clock has moved by `seconds`, and takes all that the start offers.
    Takings startAndTakeAll(double seconds) {
        const Takings before = taken;
        taken.paidDays += reopen(seconds).has("payment_drop") ? 1 : 0;
        takeAll();
        return taken - before;
    }

    void takeAll() {
        taken.gifts += offerKey("rwrd_day:1") != "" ? 1 : 0;
        // Watches until the first refusal. The bound of 20 ends the loop even if no refusal comes,
        // which would then show up as too many adverts.
        for (int watched = 0; watched < 20 && !watch(1).has("error"); ++watched) {
            ++taken.adverts;
        }
        taken.abilities += call("freeabilityuse").has("error") ? 0 : 1;
        // The free state is asked first, and && skips the call when the chest is not free, so no
        // chest is bought with the player's money.
        if (client().getDailyChests().getChest1().isFreeEnabled() &&
            call("buydailychest", args({{"chest", 1}})).has("drop")) {
            ++taken.chests;
        }
        for (int levels = 0; levels < 10 && !call("mapstrt", args({{"lvl", 30001}, {"offer", 1001}})).has("error");
             ++levels) {
            taken.energy += 5;
        }
    }

    /// Starts once a day until the subscription has ended, and gives the paid days of all starts.
    int paidDaysOnceItHasEnded() {
        for (int day = 0; day < 60 && user()["sub"].truthy(); ++day) {
            startAndTakeAll(DAY);
        }
        // Tells an ended subscription from a loop that merely ran out of its 60 days.
        EXPECT_FALSE(user()["sub"].truthy()) << "the subscription still runs";
        return taken.paidDays;
    }

    int paidDays() const { return design["bank"][SUBSCRIPTION]["days"].toInt(); }

    Takings taken;
    /// What the starts refuse once all is taken.
    void expectRefusals() {
        expectProblems(host, {"AMF ERROR: invalid_advert_id\n", "AMF ERROR: Free ability already used\n",
                              "AMF ERROR: not_enaugh_energy\n"});
    }
};

TEST_F(ClockTest, RoundTripsOfTheClockGainNothingButPaidDaysBroughtForward) {
    subscribe();
    const Takings before = taken;
    // Each trip takes the player a minute.
    for (int trip = 0; trip < 5; ++trip) {
        // One day back and a day and a minute forward move the clock on by 60 seconds a trip. Each
        // trip brings one paid day early, five in all, but the total at the end must still be what
        // the bank position promises.
        startAndTakeAll(-DAY);
        startAndTakeAll(DAY + 60);
    }
    EXPECT_EQ(taken - before, Takings{.paidDays = 5})
        << "after five round trips of a day, with money " << countOf("Money1");
    EXPECT_EQ(paidDaysOnceItHasEnded(), paidDays());
    expectRefusals();
}

TEST_F(ClockTest, AClockPutRightAfterAYearAheadLosesNoPaidDayAndWaitsForWhatWasFree) {
    subscribe();
    // A year ahead pays one day, not 365, and the way back gives nothing at all. A day later the
    // next paid day comes; it is set to 0 after its check so that the rest can be compared with
    // empty takings.
    EXPECT_EQ(startAndTakeAll(YEAR).paidDays, 1);
    EXPECT_EQ(startAndTakeAll(-YEAR), Takings{});
    Takings free = startAndTakeAll(DAY);
    EXPECT_EQ(free.paidDays, 1) << "the paid day comes the next day, not a year later";
    free.paidDays = 0;
    EXPECT_EQ(free, Takings{}) << "what the year ahead took waits for the clock to catch up";
    EXPECT_EQ(paidDaysOnceItHasEnded(), paidDays());
    expectRefusals();
}

} // namespace

} // namespace rollgrave::test
