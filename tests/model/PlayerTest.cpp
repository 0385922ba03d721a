/*
 * Feeds the player's model with server answers, written as JSON text or built as Value, and reads
 * the merged state back through user(). Player is a plain alias of ModelTest, so the tests share
 * that fixture's tools: applyUser() and AMF::read() bring answers in, while server and windows
 * record the requests and windows that follow. State builds up within a test, and many
 * expectations hold only after the answers before them. Several tests call finishLoading()
 * partway, because rewards and payment notices are held back until the game is loaded.
 */
#include "model/ModelTest.h"
#include "support/ExpectedProblems.h"

#include <cstddef>
#include <string>
#include <tuple>
#include <vector>

namespace rollgrave::test {

using namespace model;
using Player = ModelTest;

// The second answer names only items, flash and bank_pos, so everything else asserted below must
// survive from the first. Inside items the merge goes key by key: "1" falls from 30 to 20, the
// null for "2" leaves its 2 in place, and the sound switched off earlier stays off when flash
// brings only music.
TEST_F(Player, AnAnswerChangesOnlyWhatItNames) {
    // count() hands out a reference to a running counter, so it has to be taken before the
    // answers; a copy would stay at its starting value.
    const int& updates = count(core::UserDataEvent::UPDATED);
    applyUser(R"({"items": {"1": 30, "2": 2}, "flash": {"sound": 0, "seen": 1}, "sub_time": 1000001,
                  "bank": [{"id": 100}], "bank_pos": {"100": {"tier": 1}},
                  "shop": [{"id": 9, "item": 4, "cnt": 1, "it_in": [{"id": 1, "cnt": 5}]}],
                  "boosts": {"4": {"item1": "shop:9", "item2": "bank:100", "item3": "bank:5"}},
                  "chests": {"it_0": "1:5", "it_4": "12:1", "open_4": 1}, "wheel": {"1": [1, 2], "2": [2, 1]},
                  "stars_event": {"st_1": 3, "rwrd_1": "1:5", "st_2": 9, "rwrd_2": "2:1", "st_3": 0, "rwrd": "1:5"}})");
    applyUser(R"({"items": {"1": 20, "2": null, "77": 1}, "flash": {"music": 0}, "bank_pos": {"101": {"tier": 2}}})");

    // One event for each answer, however many fields the answer holds.
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(user().getMoney(), 20);
    EXPECT_EQ(user().getItems().getCount(item(KEY)), 2);
    EXPECT_FALSE(user().isSound());
    EXPECT_TRUE(user().getSettings().getParam("seen").isNone());
    EXPECT_TRUE(user().isSubscribtionActive());
    // bank_pos mentions 101, but the bank lists only 100; placement data alone does not create a
    // position.
    EXPECT_EQ(UserBank::getPositionById("101"), nullptr);
    EXPECT_EQ(user().getChests().getBestRewardFromChest(), item(BALL_2));
    EXPECT_TRUE(user().getChests().isOpened(4));
    EXPECT_EQ(text(user().getWheel().getItemsByType(UserAdType::PRIZE_INGAME.getId())), "2:3|1:50");
    // The maximum is the highest of the st_ values, 9 from st_2, even though st_3 follows it with
    // 0. The current reward is 1:5 and not the 2:1 that stands beside the 9.
    EXPECT_EQ(user().getStarsEvent().getStarsMax(), 9);
    EXPECT_EQ(user().getStarsEvent().getCurrentReward(), ItemCount(item(MONEY), 5));

    const auto& prices = user().getBoostShop().getByItem(item(BOOST))->getPrices();
    // Stops the test before the list is indexed. All three references make a price, in the order
    // item1 to item3, including "bank:5", for which no position exists: that entry stays in the
    // list with a null bankItem, so code that walks the prices has to check for it.
    ASSERT_EQ(prices.size(), 3U);
    EXPECT_EQ(prices[0].shopItem->getId(), 9);
    EXPECT_EQ(prices[1].bankItem->getId(), "100");
    EXPECT_EQ(prices[2].bankItem, nullptr);
}

TEST_F(Player, ShopAndBankRowsReadTheirFieldsWhereverTheyStand) {
    // Each row holds its fields last, behind more names than a small object searches one by one.
    const auto padded = [](std::initializer_list<std::pair<Key, Value>> fields) {
        // Thirty filler keys go in first, so a lookup that gives up early or relies on a field's
        // place misses the real ones.
        Value row = Value::object();
        for (int extra = 0; extra < 30; ++extra) {
            row.set("x" + std::to_string(extra), extra);
        }
        for (const auto& [key, value] : fields) {
            row.set(key, value);
        }
        return row;
    };
    Value answer = Value::object();
    // Four kinds of bank row: a full one, one with nothing but an id, a second row for id 100, and
    // a 5 that is no object at all. The last two check that a repeated or malformed row does not
    // disturb the first.
    answer.edit("user").set("bank",
                            Value::array({padded({{"drop", 2},
                                                  {"item", BOOST},
                                                  {"icon", "pack"},
                                                  {"best", 2},
                                                  {"days_pass", 3},
                                                  {"days", 30},
                                                  {"show", 5},
                                                  {"sale", 40},
                                                  {"old_value", 9.5},
                                                  {"soc_val", 4.25},
                                                  {"bonus_val", -3},
                                                  {"val", 7},
                                                  {"tier", 6},
                                                  {"id", 100}}),
                                          Value::object({{"id", 101}}), Value::object({{"val", 99}, {"id", 100}}), 5}));
    // The price puts cnt before id, so its fields may come in either order too. Row 10 has no
    // it_in and the 7 is no object; neither may turn into something that can be bought.
    answer.edit("user").set("shop",
                            Value::array({padded({{"it_in", Value::array({Value::object({{"cnt", 5}, {"id", MONEY}})})},
                                                  {"cnt", 2},
                                                  {"item", BOOST},
                                                  {"#id", "boost"},
                                                  {"id", 9}}),
                                          Value::object({{"id", 10}, {"item", BOOST}, {"cnt", 1}}), 7}));
    AMF::read(answer);

    const UserBank& bank = user().getBank();
    // Every row takes a place in the list, even the duplicate and the malformed one, so list
    // indexes match row indexes.
    ASSERT_EQ(bank.getAll().size(), 4U);
    const UserBankItemPtr full = bank.getById("100");
    // Compares pointers: the lookup by id returns the very object that the list holds, not an
    // equal one.
    ASSERT_EQ(full, bank.getAll()[0]);
    EXPECT_EQ(full->getTier(), 6);
    EXPECT_EQ(full->getCount(), 7);
    // The row says -3; a negative bonus reads as 0.
    EXPECT_EQ(full->getBonus(), 0);
    EXPECT_EQ(full->getSnMoney(), 4.25);
    EXPECT_EQ(full->getWasCount(), 9.5);
    EXPECT_EQ(full->getSalePrc(), 40);
    EXPECT_EQ(full->getSort(), 5);
    EXPECT_EQ(full->getDays(), 30);
    // Days left are days minus days_pass: 30 - 3 = 27.
    EXPECT_EQ(full->getDaysLeft(), 27);
    EXPECT_TRUE(full->isBest());
    EXPECT_EQ(full->getIconName(), "pack");
    EXPECT_EQ(full->getBuyItem(), item(BOOST));
    EXPECT_EQ(full->getBuyDrop(), tables().getDrops().getById(2));
    // The second row for id 100 is still listed with its own 99, while the lookup above gave the
    // first row's 7.
    EXPECT_EQ(bank.getAll()[2]->getCount(), 99);
    const UserBankItemPtr bare = bank.getById("101");
    // Fields that a row leaves out read as 0, an empty text or null, so the item and the drop must
    // be checked before use.
    EXPECT_EQ(std::tuple(bare->getTier(), bare->getCount(), bare->getSort(), bare->getIconName(), bare->getBuyItem(),
                         bare->getBuyDrop()),
              std::tuple(0, 0, 0, "", nullptr, nullptr));
    EXPECT_EQ(bank.getAll()[3]->getId(), "");

    const Shop& shop = user().getShop();
    // Unlike the bank, the shop leaves out the row without a price: of the two rows for BOOST only
    // id 9 counts, and id 10 cannot be found.
    ASSERT_EQ(shop.getPricesByItemId(BOOST).size(), 1U);
    const ShopItemPtr position = shop.getShopItemById(9);
    ASSERT_NE(position, nullptr);
    EXPECT_EQ(position->getItem(), item(BOOST));
    EXPECT_EQ(position->getBuyCount(), 2);
    EXPECT_EQ(text(position->getPrices()), "1:5");
    EXPECT_EQ(shop.getShopItemById(10), nullptr);
}

TEST_F(Player, AnIdFindsItsFirstPositionAmongManyAndACopyKeepsWhatItHeld) {
    // Ids repeat in no order, and many more than a few share each slot of an index.
    constexpr int ROWS = 3000;
    constexpr int IDS = 1000;
    // 7919 shares no factor with 1000, so each run of 1000 rows visits every id once in scattered
    // order: rows 0, 1 and 2 give 0, 919 and 838. With 3000 rows each id occurs exactly three
    // times, 1000 rows apart. The largest product, 2999 * 7919, still fits an int.
    const auto idOf = [](int row) { return row * 7919 % IDS; };
    Value shop = Value::array();
    Value bank = Value::array();
    for (int row = 0; row < ROWS; ++row) {
        // The count is the row number plus one, so it tells which of the three rows a lookup
        // found, and 0 never stands for a real row.
        shop.push(Value::object({{"id", idOf(row)},
                                 {"item", BOOST},
                                 {"cnt", row + 1},
                                 {"it_in", Value::array({Value::object({{"id", MONEY}, {"cnt", 5}})})}}));
        bank.push(Value::object({{"id", std::to_string(idOf(row))}, {"val", row + 1}}));
    }
    // Not an object, so it becomes a position with an empty id and a count of 0, which getById("")
    // finds below.
    bank.push(7);
    Value answer = Value::object();
    answer.edit("user").set("shop", shop).set("bank", bank);
    AMF::read(answer);

    // Copies by value, taken before the later answers; a reference would follow the player's new
    // state and prove nothing.
    const Shop shopBefore = user().getShop();
    const UserBank bankBefore = user().getBank();
    std::vector<int> first(IDS, 0);
    // Walks backwards so that the earliest row writes last and wins. Id 0 stands in rows 2000,
    // 1000 and 0, which leaves 1; id 5 first stands in row 395, which leaves 396.
    for (int row = ROWS - 1; row >= 0; --row) {
        first[static_cast<std::size_t>(idOf(row))] = row + 1;
    }
    for (int id = 0; id < IDS; ++id) {
        const ShopItemPtr position = shopBefore.getShopItemById(id);
        const UserBankItemPtr bankPosition = bankBefore.getById(std::to_string(id));
        ASSERT_TRUE(position && bankPosition) << id;
        EXPECT_EQ(position->getBuyCount(), first[static_cast<std::size_t>(id)]) << id;
        EXPECT_EQ(bankPosition->getCount(), first[static_cast<std::size_t>(id)]) << id;
    }
    EXPECT_EQ(bankBefore.getAll().size(), static_cast<std::size_t>(ROWS + 1));
    EXPECT_EQ(bankBefore.getById("")->getCount(), 0);
    EXPECT_EQ(shopBefore.getShopItemById(IDS), nullptr);
    EXPECT_EQ(bankBefore.getById(std::to_string(IDS)), nullptr);

    // A later answer replaces the player's positions, but neither a copy taken before nor a position held from it.
    const ShopItemPtr held = shopBefore.getShopItemById(5);
    // Replaces the positions twice, first with a single row each and then with empty lists. An
    // empty list clears them, unlike a key that an answer leaves out.
    answer.edit("user").set("shop", Value::array({shop[0]})).set("bank", Value::array({bank[0]}));
    AMF::read(answer);
    answer.edit("user").set("shop", Value::array()).set("bank", Value::array());
    AMF::read(answer);
    EXPECT_EQ(user().getShop().getShopItemById(0), nullptr);
    EXPECT_TRUE(user().getBank().getAll().empty());
    // The copy must return the same object as before, not one rebuilt with equal contents.
    EXPECT_EQ(shopBefore.getShopItemById(5), held);
    EXPECT_EQ(bankBefore.getById("0")->getCount(), first[0]);
    EXPECT_EQ(held->getBuyCount(), first[5]);
}

TEST_F(Player, CountsLeaveOutWhatIsStillFlying) {
    // Reports two pieces of every item as still on their way, and a tutorial running on BOOST.
    struct Busy final : Screens {
        bool isTutorOnBoost(const Item& boost) const override { return boost.getId() == BOOST; }
        int getDroppedItemsCount(const Item&) const override { return 2; }
    };
    providePort<Screens>(std::make_shared<Busy>());
    applyUser(R"({"items": {"1": 5, "2": 1, "5": 0, "p5": 1000010}})");
    const UserItems& items = user().getItems();

    // 5 owned less 2 in flight gives 3. For the key 1 - 2 would be negative and reads as 0. The
    // tutorial's boost reads as the largest int although the player owns none.
    EXPECT_EQ(items.getCount(item(MONEY)), 3);
    EXPECT_EQ(items.getCount(item(KEY)), 0);
    EXPECT_EQ(items.getCount(item(BOOST)), 2147483647);
    EXPECT_EQ(items.getCount(item(RENEWABLE)), 0);
    // p5 is the moment NOW + 10. Moving the clock there is enough to make the item available, with
    // no new answer, and its 1 is not lowered by the two in flight.
    core::GameTimer::update(NOW + 10);
    EXPECT_EQ(items.getCount(item(RENEWABLE)), 1);
}

TEST_F(Player, EnergyRegeneratesAndSurvivesAClockSetBack) {
    // energy holds a point in time, not an amount: regenerated energy is counted from it. Without
    // a tmenrg the full 5 count, and addenrg puts 2 on top.
    applyUser(R"({"energy": 1000000, "maxenrg": 5, "addenrg": 2})");
    EXPECT_EQ(user().getEnergy(), 7);

    applyUser(R"({"tmenrg": 60})");
    // From here one unit takes 60 seconds. At 179 two units are back, so 2 + 2 = 4 with 1 second
    // to go; at 180 the total reaches maxenrg and the wait ends, although regeneration can still
    // lift it to 5 + 2 = 7, as at 9000. With the clock 600 seconds behind, nothing has regenerated
    // and the wait is held at one full interval instead of 660.
    for (const auto& [elapsed, energy, wait] : {std::tuple{-600, 2, 60}, {179, 4, 1}, {180, 5, 0}, {9000, 7, 0}}) {
        core::GameTimer::update(NOW + elapsed);
        EXPECT_EQ(user().getEnergy(), energy) << elapsed;
        EXPECT_EQ(user().getTimeLeftForEnergy(), wait) << elapsed;
    }
}

TEST_F(Player, ProgressOnlyMovesForward) {
    // The rows build on each other, so their order matters. Winning "1" after "2" must not pull
    // the level back from 3, and the bonus level offered after "2" stays on offer until "20001" is
    // won. Winning "6" gives level 6 and not 7.
    const struct {
        const char* won;
        int level;
        int area;
        bool bonusLevel;
    } steps[]{{"20002", 1, 1, false}, {"2", 3, 1, true},      {"1", 3, 1, true}, {"20001", 3, 1, false},
              {"3", 4, 1, false},     {"10001", 4, 2, false}, {"6", 6, 2, false}};
    for (const auto& [won, level, area, bonusLevel] : steps) {
        user().getLevels().update(Value::object({{won, 1}}));
        EXPECT_EQ(user().getLevel(), level) << won;
        EXPECT_EQ(user().getAreas().getCurrent()->getId(), area) << won;
        EXPECT_EQ(user().getLevels().getAvailabeBonusLevel().has_value(), bonusLevel) << won;
    }
    // Level 6 is not reported as finished even after its win, yet area 2 is, so the two answers
    // cannot be derived from each other.
    EXPECT_FALSE(user().getLevels().isLevelFinished(6));
    EXPECT_TRUE(user().getAreas().getById(2)->isFinished());
}

TEST_F(Player, ALevelComesInTheVariantOfTheLevelGroup) {
    // Stores the variant before any group is set, so the next line proves that its mere presence
    // does not replace the ordinary level 5.
    core::Game::levels().set(200005, parseJson(R"({"m": 50, "d": [[1, 1, 0, 1], [3, 3, 3, 0]]})"));
    EXPECT_EQ(UserLevel(5).getMoves(), 5);

    applyUser(R"({"grp": 3})");
    const UserLevel variant(5);
    // The variant supplies the content, but the level keeps the id it was asked for. Level 4 has
    // no variant here and falls back to its ordinary data.
    EXPECT_EQ(variant.getId(), 5);
    EXPECT_EQ(variant.getMoves(), 50);
    EXPECT_EQ(UserLevel(4).getMoves(), 4);
    // Thresholds are inclusive: 19 points give one star, 20 already give two.
    for (const auto& [score, stars] : {std::pair{9, 0}, {19, 1}, {20, 2}, {60, 3}}) {
        EXPECT_EQ(variant.getStarsByScore(score), stars) << score;
    }
}

TEST_F(Player, APushedRewardIsClaimedOnceAfterLoading) {
    // Arrives before loading has finished, so it may only be remembered, not claimed.
    applyUser(R"({"notif_drop": "2:3|1:10"})");
    EXPECT_THAT(server->actions(), IsEmpty());

    finishLoading();
    // Two further answers give the claim two chances to go out; exactly one request may result.
    applyUser("{}");
    applyUser("{}");
    ASSERT_THAT(server->actions(), ElementsAre("getserverdrop"));
    EXPECT_EQ(server->waiting[0].postArgs()["items"], "2:3|1:10");
    server->answer(R"({"rs": 1})");
    // The window appears after the server confirms, and shows the first entry of the two claimed.
    EXPECT_THAT(windows->take(), ElementsAre("gift 2:3"));
}

TEST_F(Player, APaymentNoticeWaitsForTheGameAndLeadsWithWhatWasBought) {
    // Comes before the game is loaded, so the notice has to wait.
    AMF::read(parseJson(R"({"user": {}, "payment": {"2": 5}, "payment_drop": {"1": 10}})"));
    EXPECT_THAT(windows->take(), IsEmpty());

    finishLoading();
    // The second call must not show the waiting notice again.
    user().getPayingData().onGameLoad();
    user().getPayingData().onGameLoad();
    // Item 77 is unknown and drops out of the text while the rest is still shown. The next answer
    // holds nothing else, so it opens no window at all.
    AMF::read(parseJson(R"({"user": {}, "payment_drop": {"1": 10, "4": 1, "77": 1}})"));
    AMF::read(parseJson(R"({"user": {}, "payment_drop": {"77": 1}})"));
    EXPECT_THAT(windows->take(), ElementsAre("You got 2:5 and 1:10", "You got 1:10 and 4:1"));
    expectProblems(host, {"unknown Item id in drop 77"});
}

TEST_F(Player, AskingAboutNewBallsOpensNoBankButBuyingOneDoes) {
    finishLoading();
    const int& changes = count(core::UserDataEvent::CHANGE_ACTIVE_BALL);
    UserBalls& balls = user().getBalls();
    // 99 money is too little for a new ball. Merely asking must answer false without opening a
    // window.
    applyUser(R"({"items": {"1": 99, "11": 1}, "balls": {"active_ball": 11}})");
    EXPECT_FALSE(balls.canOpenNew());
    EXPECT_THAT(windows->take(), IsEmpty());

    int won = 0;
    const auto unlock = [&] { balls.unlockBall(item(BALL_2)->getBallGroup(), [&](int ballId) { won = ballId; }); };
    // Unlocking without enough money and selecting a ball that is not owned lead to a single bank
    // window between them, and to no request.
    unlock();
    balls.selectBall(item(BALL_2));
    EXPECT_THAT(windows->take(), ElementsAre("bank"));
    EXPECT_THAT(server->actions(), IsEmpty());

    applyUser(R"({"items": {"1": 200}})");
    EXPECT_TRUE(balls.canOpenNew());
    unlock();
    // The answer carries both the ball won and the new player state. The callback gets its id from
    // new_ball.
    server->answer(R"({"new_ball": 12, "user": {"items": {"1": 100, "12": 1}, "balls": {"active_ball": 12}}})");
    EXPECT_EQ(won, BALL_2);
    // Counted from before the first answer, so naming ball 11 and later ball 12 as active makes
    // one change in total.
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(balls.canOpenNew());
}

TEST_F(Player, AnItemTakesEffectOnlyWhenTheServerHasTakenIt) {
    finishLoading();
    // Drops whatever loading has queued, so that the next check sees only this test's requests.
    server->clearQueue();
    applyUser(
        R"({"items": {"1": 5, "4": 1}, "shop": [{"id": 9, "item": 4, "cnt": 1, "it_in": [{"id": 1, "cnt": 5}]}]})");
    int effects = 0;
    // Two are asked for and one is owned: no request, no effect.
    user().getItems().itemUse(item(BOOST), 2, [&] { ++effects; });
    EXPECT_THAT(server->actions(), IsEmpty());

    // Neither answer has a user part, so the player still owns one boost and 5 money in the second
    // round and both calls can be sent again. The refusals leave the effects at 0; the accepted
    // pair adds one each.
    for (const auto& [answer, effectsSoFar] : {std::pair{R"({"error": "not_enaugh_item_count"})", 0}, {"{}", 2}}) {
        user().getItems().itemUse(item(BOOST), 1, [&] { ++effects; });
        user().getItems().buyAndUse(item(BOOST), 1, 1, [&] { ++effects; });
        server->answer(answer);
        server->answer(answer);
        EXPECT_EQ(effects, effectsSoFar);
    }
    expectProblems(host, {"AMF ERROR: not_enaugh_item_count\n"});
}

TEST_F(Player, SettingsCountAtOnceAndDayDataAddsUp) {
    UserSettings& settings = user().getSettings();
    applyUser(R"({"dayflash": {"bl_4": 1}})");
    // Adds level 9 beside the 4 that came from the server. No request is answered in this test, so
    // the checks below see values that count before the server confirms them.
    settings.saveBossRequestLevel(9);
    settings.setTutorOnAbilityFull();
    settings.saveData(parseJson(R"({"tut_12_done": 1})"), true);

    EXPECT_TRUE(settings.isBossRequestLevel(4) && settings.isBossRequestLevel(9));
    EXPECT_FALSE(settings.isBossRequestLevel(5));
    EXPECT_TRUE(settings.wasTutorOnAbilityFull());
    // The stored key is tut_12_done, but it is asked for by the bare "12".
    EXPECT_EQ(settings.getParam("12"), true);
    ASSERT_THAT(server->actions(), ElementsAre("dayflash", "flash", "flash"));
    // The request carries only the data just saved, not the whole set of settings.
    EXPECT_EQ(server->waiting[2].postArgs(), parseJson(R"({"tut_12_done": 1})"));
}

} // namespace rollgrave::test
