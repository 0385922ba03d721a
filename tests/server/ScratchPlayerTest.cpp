#include "server/ScratchPlayer.h"

#include "core/GameEvents.h"
#include "engine/base/Amf3.h"
#include "engine/runtime/Scope.h"
#include "server/ServerTest.h"
#include "support/ExpectedProblems.h"

namespace rollgrave::test {
namespace {

struct ScratchPlayerTest : ServerTest {};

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

    Value other = design;
    other.edit("shop").set(
        90,
        args(
            {{"id", 90}, {"item", TICKET}, {"cnt", 5}, {"it_in", Value::array({args({{"id", MONEY}, {"cnt", 10}})})}}));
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

} // namespace
} // namespace rollgrave::test
