/*
 * Drives client and server through long runs and compares their states along the way. The first
 * fixture plays thirty days through the client's own queries and, after each query, checks that
 * the stored player, the server's player and the client's model agree. The second sends ten
 * thousand random calls, many with malformed arguments and while half of the disk writes fail, and
 * checks that refusals change nothing and item counts stay in range. Its random numbers come from
 * one fixed seed, so the order of the draws decides the whole run.
 */
#include "model/protocol/AMF.h"
#include "model/protocol/Queries.h"
#include "model/user/offers/UserOfferBankPosition.h"
#include "model/user/offers/UserOfferLT.h"
#include "model/user/offers/UserOfferMaraphone.h"
#include "server/ServerTest.h"
#include "support/ExpectedProblems.h"

#include <algorithm>
#include <fmt/format.h>
#include <iterator>
#include <set>

namespace rollgrave::test {
namespace {

namespace Queries = model::Queries;
using model::UserOfferType;

/// A player who plays the shipped game a little every day, through the client's own queries.
struct MonthTest : ServerTest {
    /// Waits for the answer to what was just sent.
    void settle() {
        // The answer must have arrived before anything is compared. As each query is settled by
        // itself, a mismatch shows up right after the query that caused it.
        host.step();
        remote->held.clear();
        expectClientEqualsStored();
    }

    model::AnswerCallback expectAccepted() {
        // The check runs when the answer comes in, so the caller has to settle() before moving on.
        return [](const Value& answer) { EXPECT_FALSE(model::AMF::read(answer).has("error")) << answer; };
    }

    // The report is taken by value because the same one serves both calls: it goes out without a
    // result at the start and with result 1 at the end. Start is settled first, so the end meets a
    // level already begun.
    void play(model::PlayReport report) {
        Queries::gameStart(report, expectAccepted());
        settle();
        report.result = 1;
        Queries::gameEnd(report, expectAccepted());
        settle();
    }

    void playMap() {
        const model::UserArea& area = *client().getAreas().getCurrent();
        const int areaId = area.getArea()->getId();
        // A bonus level goes first, then the boss once the area's common levels are done, then the
        // next common level. If the current area is not enabled, no level is played.
        if (const auto bonus = client().getLevels().getAvailabeBonusLevel()) {
            play({.levelId = bonus->getId(), .areaId = areaId, .tickets = 14});
            watchIfAllowed(model::UserAdType::TICKETS_XN);
        } else if (area.isFinishedCommonLevels()) {
            play({.levelId = area.getArea()->getBoss()->getBossLevel(), .areaId = areaId, .stars = 3});
        } else if (area.getArea()->isEnabled()) {
            const int level = client().getLevel();
            const bool hasKey = core::Game::getStaticData().getKeyLevels().isEnabledOnLevel(level);
            // The stars run through 1 to 3: level 4 gives 2, level 5 gives 3 and level 6 gives 1.
            play({.levelId = level, .areaId = areaId, .stars = 1 + level % 3, .keys = hasKey ? 1 : 0});
        }
        // Three keys are needed because three chests are opened below. The reset comes first and
        // is settled, so that chests opened in an earlier round are closed again.
        if (countOf("Key") >= 3) {
            client().getChests().resetChests();
            settle();
            for (const int chest : {0, 4, 8}) {
                Queries::openChestForKeys(chest, expectAccepted());
                settle();
            }
        }
    }

    void playTimedLevels() {
        const auto offer = client().getOffers().getByType<model::UserOfferLT>(UserOfferType::LEVEL_FOR_TIME);
        if (!offer) {
            return;
        }
        offer->enter([] {});
        settle();
        // Each play must move getCurrentLevel() on by one. After as many plays as the offer has
        // levels, its reward is due.
        for (size_t plays = 0; plays < offer->getLevels().size(); ++plays) {
            play({.levelId = offer->getCurrentLevel()->getLevel(), .offerId = offer->getId()});
        }
        offer->getReward();
        settle();
    }

    void watchIfAllowed(const model::UserAdType& kind) {
        // The client's own count decides whether to ask, so a refusal by the server means that the
        // two disagree on the ads left.
        if (client().getAds().getAvailableCount(kind) > 0) {
            Queries::adFinished(kind.getId(), 0, expectAccepted());
            settle();
        }
    }

    void spend() {
        for (const model::BallGroup& group : core::Game::getStaticData().getBallGroups().getAll()) {
            // Asking without the price, or with no locked ball left in the group, would be refused
            // and fail expectAccepted().
            if (group.getUnlockPrice().isEnauth() && client().getBalls().isSomeBallToUnlock(&group)) {
                Queries::unlockBall(group.getId(), expectAccepted());
                settle();
            }
        }
        if (const model::ShopItemPtr boost = client().getShop().getShopItemById(1); boost->getPrice().isEnauth()) {
            Queries::itemBuyAndUse(*boost, 1, 1, expectAccepted());
            settle();
        }
        // This is sent with no check beforehand: the first daily chest must be obtainable on each
        // day of the month.
        Queries::buyDailyChest(1, expectAccepted());
        settle();
    }

    // The map leads from a day, counted from 0, to the bank row bought on it: {5, 20} buys row 20
    // on the sixth day. Purchases come before the day's play. Six rounds a day make at most 180
    // goes at the map in the month.
    void playMonth(const std::map<int, int>& purchasesByDay) {
        for (int day = 0; day < 30; ++day) {
            SCOPED_TRACE(testing::Message() << "day " << day);
            day == 0 ? start() : reopen(DAY);
            expectClientEqualsStored();
            if (purchasesByDay.contains(day)) {
                EXPECT_FALSE(buy(purchasesByDay.at(day)).has("error"));
                expectClientEqualsStored();
            }
            for (int level = 0; level < 6; ++level) {
                playMap();
            }
            playTimedLevels();
            watchIfAllowed(model::UserAdType::PRIZE_INGAME);
            watchIfAllowed(model::UserAdType::ENERGY);
            spend();
            // The ASSERT checks in the helpers leave only the helper they stand in. This one ends
            // the month on the first bad day, instead of repeating the same failure for the rest
            // of it.
            ASSERT_FALSE(HasFailure());
            // Removing the log each day keeps it from growing over the month, and proves that one
            // was written that day.
            EXPECT_TRUE(runtime().storage().remove("logs.amf"));
        }
    }

    void expectClientEqualsStored() {
        const Value stored = storedUser();
        // If the stored player and the server's differ, comparing the client with either says
        // little, so this check ends the function.
        ASSERT_EQ(stored, user());
        expectSameGoods(stored);
        expectSameProgress(stored);
        expectSameOffers(stored["action"]);
    }

    void expectSameGoods(const Value& stored) {
        for (const model::Item& item : core::Game::getStaticData().getItems().getAll()) {
            EXPECT_EQ(client().getItems().getCount(&item), stored["items"][item.getId()].toInt()) << item.getModelId();
        }
        // Energy is worked out by the model, so a fresh copy is filled from the stored player and
        // the two results are compared, not the raw fields.
        model::UserResources energy;
        energy.update(stored);
        EXPECT_EQ(client().getEnergy(), energy.getEnergy());
        EXPECT_EQ(client().getBalls().getActiveBall()->getId(),
                  stored.has("balls") ? stored["balls"]["active_ball"].toInt() : idOf("ball_1"));
        for (int chest = 0; chest < model::UserChests::ITEMS_COUNT; ++chest) {
            // The client's reward is turned into the form the server stores, since the two sides
            // keep it differently.
            const Value prize = model::Items::getItemsForServer({client().getChests().getReward(chest).value()});
            EXPECT_EQ(prize, model::numbered(stored["chests"], "it_", chest));
            EXPECT_EQ(client().getChests().isOpened(chest), model::numbered(stored["chests"], "open_", chest).truthy());
        }
        // The free chest is open once its stored time has been reached, the very second included.
        EXPECT_EQ(client().getDailyChests().getChest1().isFreeEnabled(),
                  stored["daily_chests"]["chest1"]["tm"].toInt64() <= now());
        EXPECT_EQ(client().isSubscribtionActive(), stored["sub"].truthy());
        EXPECT_EQ(client().getPayingData().getPayWeightSum(), stored["pay_weight_sum"].toInt());
    }

    void expectSameProgress(const Value& stored) {
        for (const auto& [level, result] : stored["levels"]) {
            EXPECT_TRUE(client().getLevels().isLevelFinished(Value(level).toInt())) << level;
        }
        // The client's current level is still to be played, so a stored result for it would mean
        // that the client lags behind.
        EXPECT_FALSE(stored["levels"].has(client().getLevel()));
        EXPECT_EQ(client().getStarsEvent().getStarsGot(), stored["stars_event"]["stars_got"].toInt());
        for (const model::UserAdType* kind : model::UserAdType::ALL) {
            EXPECT_EQ(client().getAds().getAvailableCount(*kind), stored["adverts"][kind->getId()].toInt());
        }
    }

    void expectSameOffers(const Value& stored) {
        for (const model::Offer& row : core::Game::getStaticData().getOffers().getAll()) {
            const auto offer = client().getOffers().getByType(*UserOfferType::getByType(row.getType()));
            const bool isOpen = model::numbered(stored, "id:", row.getId()).truthy();
            const std::int64_t end = isOpen ? model::numbered(stored, "tm:", row.getId()).toInt64() : 0;
            // The stored player may still hold an offer whose time is over, while the client no
            // longer shows it. Both a closed offer and an expired one therefore count as 0, and
            // only an end in the future must match exactly.
            EXPECT_EQ(offer ? offer->getTimeEnd() : 0, end > now() ? end : 0) << row.getType();
        }
    }
};

using SlowMonthTest = MonthTest;

TEST_F(SlowMonthTest, APlayerWhoNeverPaysFinishesTheMap) {
    playMonth({});
    EXPECT_EQ(client().getLevel(), lastLevel());
    for (const model::Area& area : core::Game::getStaticData().getAreas().getAll()) {
        if (area.getBoss()) {
            // The bosses beaten must be exactly those of the enabled areas.
            EXPECT_EQ(client().getLevels().isLevelFinished(area.getBoss()->getBossLevel()), area.isEnabled())
                << area.getId();
        }
    }
    EXPECT_EQ(offerKey("rwrd:1001"), "y");
    EXPECT_FALSE(client().getBalls().isSomeBallToUnlock(core::Game::getStaticData().getBallGroups().getById(1)));
}

TEST_F(SlowMonthTest, APayingPlayerGetsWhatWasBought) {
    // The row has to change before playMonth(), which starts the game. Fourteen days from the
    // purchase on day 5 end on day 19, so no subscription may be left on the last day, 29.
    row("bank", 20).set("days", 14);
    playMonth({{1, 1}, {4, 201}, {5, 20}, {9, 202}, {12, 101}, {21, 10}, {22, 302}});
    EXPECT_EQ(countOf("item_no_ads"), 14);
    EXPECT_EQ(user()["sub"], 0);
    EXPECT_EQ(offerKey("id:2"), 0);
    EXPECT_EQ(offerKey("id:3"), 0);
}

struct SlowHostileActionsTest : ServerTest {
    template <class T>
    const T& pick(const std::vector<T>& choices) {
        // Both bounds are inclusive, hence the size less one. The list must not be empty, and the
        // result refers into it.
        return choices[random.integer(0, static_cast<int>(choices.size()) - 1)];
    }

    // About 42% of the values are 1 to 3, 28% plausible ids, 15% numbers from 0 to 32 and 15%
    // malformed. Shifting these shares towards the malformed ones would leave most calls refused
    // at the first check.
    Value anyValue() {
        if (random.next() < 0.7) {
            return random.next() < 0.6 ? random.integer(1, 3) : pick(plausible);
        }
        return random.next() < 0.5 ? Value(random.integer(0, 32)) : pick(malformed);
    }

    Value anyArguments(const std::vector<std::string>& names) {
        Value arguments = Value::object();
        for (const std::string& name : names) {
            // Each argument is left out one time in ten, so a call with three names has all of
            // them in about 73% of the cases.
            if (random.next() < 0.9) {
                arguments.set(name, anyValue());
            }
        }
        return arguments;
    }

    Value anyBody() {
        const std::string receipt = fmt::format(R"({{"productId": "{}{}"}})", PRODUCT_PREFIX, anyValue().toText());
        Bytes body = encodeAmf3(args({{"data", random.next() < 0.7 ? Value(receipt) : anyValue()}}));
        // One body in five is cut to half its length, which leaves the reader with data that ends
        // too early.
        body.resize(random.next() < 0.8 ? body.size() : body.size() / 2);
        return body;
    }

    /// Most writes fail, which tries that path too and spares the test ten thousand trips to the disk.
    /// Half of the writes fail, and each refuses its action, so that the other half still gets past the checks.
    void makeDiskUnreliable() {
        // Faults strike only when a file is created. They draw from the same generator as the
        // arguments, so a change in the number of writes alters all the calls that follow.
        runtime().storage().injectFaults([this](std::string_view, Folder::WriteStep step) {
            return step == Folder::WriteStep::Create && random.next() < 0.5;
        });
    }

    void expectStateReachesTheDisk() {
        // Writes must work again before the call, whose purpose is to have the server save its
        // state. Only then can the disk be expected to match.
        allowWrites();
        call("uname");
        EXPECT_EQ(storedUser(), user());
    }

    Random random{4};
    const std::vector<int> plausible{7, 8, 9, 10, 15, 20, 30, 101, 122, 201, 1001, 10001, 20001, 30001, 30005};
    // Several of these lie at the edges of number types: 4294967297 is 2^32 + 1 and turns into 1
    // if cut to 32 bits. The item lists carry the largest int as a count, so adding to it would
    // overflow.
    const std::vector<Value> malformed{nullptr,
                                       true,
                                       0,
                                       -1,
                                       2147483647,
                                       -2147483648,
                                       4294967297,
                                       1e300,
                                       -1e300,
                                       0.5,
                                       "",
                                       "abc",
                                       "3:-5",
                                       "1:2147483647",
                                       "2:2147483647|4:9|",
                                       "-9:",
                                       "../x",
                                       toBytes("\xff"),
                                       Value::array({1, 2}),
                                       Value::object()};
};

TEST_F(SlowHostileActionsTest, NoCrashNoNegativeCountAndNoChangeOnARefusal) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> actions{
        {"info", {}},
        {"mapstrt", {"lvl", "offer"}},
        {"mapend", {"lvl", "rs", "score", "area", "keys", "tickets"}},
        {"mapend", {"lvl", "rs", "offer"}},
        {"getdata", {"data"}},
        {"itembuy", {"shopid", "count"}},
        {"itemuse", {"itemid", "cnt"}},
        {"itembuyuse", {"shopid", "cnt", "ucnt"}},
        {"adfinished", {"advert_id", "item", "itemCnt"}},
        {"payment", {}},
        {"flash", {"ad_rwrd_watch", "sound"}},
        {"server", {}},
        {"uname", {"un"}},
        {"fllogs", {"act"}},
        {"setitem", {"id", "count"}},
        {"changegrp", {"grp"}},
        {"ballunlock", {"group"}},
        {"ballselect", {"ball"}},
        {"openkeychest", {"chest"}},
        {"resetkeychests", {}},
        {"freeabilityuse", {}},
        {"adfinishedformoney", {"advert_id"}},
        {"getserverdrop", {"items"}},
        {"buydailychest", {"chest"}},
        {"actionrwrs", {"id"}},
        {"actionenter", {"id"}}};
    std::set<std::string> accepted;
    int refusals = 0;
    std::vector<std::string> problems;
    start();
    for (int step = 0; step < 10000; ++step) {
        // Every 250 steps, the first included, the state is checked and the game reopened with the
        // clock moved by up to a day back or two days on. The tester flag alternates between 0 and
        // 1. The faults come last, so that reopening happens on a working disk.
        if (step % 250 == 0) {
            expectStateReachesTheDisk();
            ASSERT_TRUE(runtime().storage().remove("logs.amf"));
            reopen(random.between(-DAY, 2 * DAY));
            client().changeUserDataFromServer(args({{"tester", step / 250 % 2}}));
            makeDiskUnreliable();
        }
        const auto& [action, names] = pick(actions);
        const Value arguments = anyArguments(names);
        SCOPED_TRACE(testing::Message() << step << ": " << action << " " << arguments);
        // The copy is taken before the call, as a refusal is judged by comparing the whole player
        // with it.
        const Value before = user();
        const bool asPost = random.next() < 0.5;
        // Half of the calls carry the arguments as the posted value. The others pass them the
        // first way and post a random body beside them.
        const Value answer = call(action, asPost ? Value() : arguments, asPost ? arguments : anyBody());
        // Each refusal is logged with its own reason; the rest is judged at the end.
        for (std::string& line : host.takeProblems()) {
            if (line.find("AMF ERROR: ") == std::string::npos) {
                problems.push_back(std::move(line));
            } else {
                EXPECT_THAT(line, testing::HasSubstr(fmt::format("AMF ERROR: {}\n", answer["error"].toText())));
            }
        }
        if (answer.has("error")) {
            ++refusals;
            ASSERT_EQ(user(), before);
        } else {
            accepted.insert(action);
        }
        for (const auto& [item, count] : user()["items"]) {
            // A count must also read the same in 32 and 64 bits, which shows that it still fits an
            // int.
            ASSERT_TRUE(count.toInt64() >= 0 && count.toInt64() == count.toInt()) << item << ": " << count;
        }
        ASSERT_GE(user()["addenrg"].toInt64(), 0);
    }
    expectStateReachesTheDisk();
    // The list has 26 rows but 25 different actions, as "mapend" stands in it twice. So at most
    // one action may go without ever being accepted.
    EXPECT_GE(accepted.size(), 24) << "the arguments should be plausible enough to get past the checks";
    EXPECT_GT(refusals, 2000);
    // Problems logged after the last step, while the final state was being saved, are collected
    // too before all of them are judged.
    std::ranges::move(host.takeProblems(), std::back_inserter(problems));
    expectProblems(problems, {"WRITE FILE ERROR", "progress cannot be saved", "cannot append to",
                              "getdata takes a plain file name"});
}

} // namespace

} // namespace rollgrave::test
