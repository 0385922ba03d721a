#include "server/ScratchPlayer.h"

#include "core/GameEvents.h"
#include "engine/base/Amf3.h"
#include "engine/runtime/Scope.h"
#include "server/ServerTest.h"
#include "support/ExpectedProblems.h"

namespace rollgrave::test {
namespace {

struct ScratchPlayerTest : ServerTest {
    /// The design with shop row 90, five tickets for ten coins.
    Value withTicketsForCoins() const {
        Value other = design;
        other.edit("shop").set(90, args({{"id", 90},
                                         {"item", TICKET},
                                         {"cnt", 5},
                                         {"it_in", Value::array({args({{"id", MONEY}, {"cnt", 10}})})}}));
        return other;
    }
};

TEST_F(ScratchPlayerTest, BuysOnTheDevicesHandlersOverItsDesignAndLeavesTheGameAsItWas) {
    start();
    const Value stored = storedUser();
    const model::StaticData* gameDesign = &core::Game::getStaticData();
    const model::UserData* gamePlayer = &client();
    Random gameRandom = runtime().random();
    int told = 0;
    Scope scope;
    for (const std::string_view event : {core::UserDataEvent::UPDATED, core::UserDataEvent::UPDATE_ADS}) {
        scope.listen(core::Game::getInstance(), event, [&told] { ++told; });
    }

    const Value other = withTicketsForCoins();
    {
        server::ScratchPlayer player(std::make_shared<model::StaticData>(other));
        EXPECT_NE(&core::Game::getStaticData(), gameDesign);
        player.give(*core::Game::getStaticData().getItems().getById(MONEY), 100);
        const Value bought = player.call("itembuy", args({{"shopid", 90}, {"count", 2}}));
        EXPECT_EQ(bought["changed"], Value::array().set(MONEY, -20).set(TICKET, 10));
        // A bank tester's purchase, which no store sees; this one ends the adverts of the player's picture.
        EXPECT_EQ(player.call("payment", {}, encodeAmf3(args({{"data", "11"}})))["pos_icon"], "item_no_ads");
        EXPECT_EQ(player.holdings()[MONEY], 80);
    }

    EXPECT_EQ(&core::Game::getStaticData(), gameDesign);
    EXPECT_EQ(&client(), gamePlayer);
    EXPECT_EQ(runtime().random()(), gameRandom());
    EXPECT_EQ(storedUser(), stored);
    EXPECT_EQ(told, 0);
    EXPECT_EQ(call("itembuy", args({{"shopid", 90}, {"count", 1}}))["error"], "no_shop_item");

    // A second one while the first lives would put the first one's design aside as the game's.
    {
        const server::ScratchPlayer first(std::make_shared<model::StaticData>(other));
        EXPECT_THROW(server::ScratchPlayer(std::make_shared<model::StaticData>(design)), std::logic_error);
        EXPECT_EQ(core::Game::getStaticData().getShop()[90]["cnt"], Value(5));
    }
    EXPECT_EQ(&core::Game::getStaticData(), gameDesign);
    EXPECT_EQ(&client(), gamePlayer);
    server::ScratchPlayer again(std::make_shared<model::StaticData>(other));
    expectProblems(host, {"AMF ERROR: no_shop_item\n"});
}

// What the player holds is read again after each change of the stored player, and as the clock refills the energy.
TEST_F(ScratchPlayerTest, TheHoldingsFollowEveryChangeOfThePlayerAndTheClock) {
    start();
    Value other = withTicketsForCoins();
    other.edit("shop").set(
        91,
        args({{"id", 91}, {"item", ENERGY}, {"cnt", 2}, {"it_in", Value::array({args({{"id", MONEY}, {"cnt", 1}})})}}));
    server::ScratchPlayer player(std::make_shared<model::StaticData>(other));
    const model::Item& money = *core::Game::getStaticData().getItems().getById(MONEY);
    const std::int64_t tickets = player.holding(TICKET);
    player.give(money, 100);
    EXPECT_EQ(player.holding(MONEY), 100);
    player.give(money, 50);
    EXPECT_EQ(player.holdings()[MONEY], 50);
    // The client is told of each count given, of whichever item.
    const model::Item& ticket = *core::Game::getStaticData().getItems().getById(TICKET);
    player.give(ticket, 4);
    player.give(money, 50);
    EXPECT_EQ(player.client().getItems().getCount(&ticket), 4);
    EXPECT_EQ(player.client().getItems().getCount(&money), 50);
    player.give(ticket, tickets);
    ASSERT_FALSE(player.call("itembuy", args({{"shopid", 90}, {"count", 2}})).has("error"));
    EXPECT_EQ(player.holdings()[MONEY], 30);
    EXPECT_EQ(player.holding(TICKET), tickets + 10);

    // A count kept under its id written otherwise is read after the one that `give` sets, and so holds.
    player.changeUser([](Value& user) { user.edit("items").set("01", 7); });
    EXPECT_EQ(player.holding(MONEY), 7);
    player.give(money, 5);
    EXPECT_EQ(player.holdings()[MONEY], 7);

    player.changeUser([](Value& user) { user.set("energy", now()).set("addenrg", 0); });
    const std::int64_t empty = player.holding(ENERGY);
    host.shiftClock(player.user()["tmenrg"].toNumber());
    EXPECT_EQ(player.holding(ENERGY), empty + 1);

    // The energy follows an action that grants it and a member changed alone, and the counts an action that refuses.
    player.give(money, 10);
    ASSERT_FALSE(player.call("itembuy", args({{"shopid", 91}, {"count", 1}})).has("error"));
    EXPECT_EQ(player.holding(ENERGY), empty + 3);
    player.changeUserMember("addenrg", [](Value& bonus) { bonus = 5; });
    EXPECT_EQ(player.holdings()[ENERGY], empty + 8);
    EXPECT_EQ(player.call("itembuy", args({{"shopid", 90}, {"count", 1'000}}))["error"], "not_enaugh_item_count");
    EXPECT_EQ(player.holdings()[TICKET], tickets + 10);
    EXPECT_EQ(player.holding(ENERGY), empty + 8);
}

// A player who starts over is the new player who registered, whatever it did since: the stored player, the client's
// picture of it, and the rolls to come.
TEST_F(ScratchPlayerTest, APlayerWhoStartsOverIsTheNewPlayerWhoRegistered) {
    start();
    server::ScratchPlayer player(std::make_shared<model::StaticData>(withTicketsForCoins()));
    const model::Item& money = *core::Game::getStaticData().getItems().getById(MONEY);
    const auto bankIds = [&player] {
        std::vector<std::string> ids;
        for (const model::UserBankItemPtr& position : player.client().getBank().getAll()) {
            ids.push_back(position->getId());
        }
        return ids;
    };
    const Value registered = player.user();
    const std::vector<std::string> bank = bankIds();
    const std::int64_t coins = player.client().getItems().getCount(&money);
    const int level = player.client().getLevel();
    const Value chest = player.call("buydailychest", args({{"chest", 1}}));
    ASSERT_FALSE(chest.has("error"));
    ASSERT_GT(bank.size(), 1U);
    for (int round = 0; round < 2; ++round) {
        player.give(money, 100);
        player.winLevel(level + 3);
        ASSERT_FALSE(player.call("itembuy", args({{"shopid", 90}, {"count", 2}})).has("error"));
        ASSERT_FALSE(player.call("payment", {}, encodeAmf3(args({{"data", "11"}}))).has("error"));
        player.startOver();
        EXPECT_EQ(player.user(), registered) << round;
        EXPECT_EQ(player.holding(MONEY), registered["items"][MONEY].toInt64());
        EXPECT_EQ(player.client().getItems().getCount(&money), coins);
        EXPECT_EQ(player.client().getLevel(), level);
        EXPECT_EQ(bankIds(), bank);
        EXPECT_TRUE(player.client().getShop().getShopItemById(90));
        EXPECT_EQ(player.call("buydailychest", args({{"chest", 1}})), chest) << round;
    }
}

} // namespace
} // namespace rollgrave::test
