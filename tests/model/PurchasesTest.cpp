/*
 * Follows a purchase from the check of the player's means to the way it is paid: with game money,
 * through a phone's store, by a bank tester or on a portal. The fixture loads a player with 80
 * money, 2 keys, two bank positions and one shop position, then finishes loading. buy() starts a
 * bank purchase and notes its result in outcomes, while the recorded requests, payments and
 * windows show which route it took.
 */
#include "engine/base/Amf3.h"
#include "model/ModelTest.h"
#include "model/ports/Store.h"
#include "social/adapter/actions/PaymentActions.h"
#include "support/ExpectedProblems.h"

namespace rollgrave::test {

using namespace model;

class Purchases : public ModelTest {
protected:
    Purchases() {
        applyUser(
            R"({"items": {"1": 80, "2": 2}, "bank": [{"id": 7, "soc_val": 1.99, "val": 30, "bonus_val": 5}, {"id": 8}],
                      "shop": [{"id": 9, "item": 4, "cnt": 1, "it_in": [{"id": 1, "cnt": 50}]}]})");
        finishLoading();
    }

    // The position is dereferenced at once, so the id must be in the current bank. Results are
    // appended, so outcomes also shows their order and number.
    void buy(std::string_view positionId) {
        core::Game::getBankController().onBuy(
            *user().getBank().getById(positionId), [this] { outcomes += "done "; }, [this] { outcomes += "failed "; });
    }

    std::string outcomes;
};

TEST_F(Purchases, ABankPositionIsTheFirstWithItsIdWhateverOrderTheIdsAreAskedIn) {
    // Ids given twice, each again right after the other, and asked for in order, again, backwards and missing.
    applyUser(R"({"bank": [{"id": 5, "val": 1}, {"id": 6, "val": 2}, {"id": 5, "val": 3}, {"id": 6, "val": 4},
                           {"id": 7, "val": 5}]})");
    // Every val is at least 1, so a count of 0 marks an id that was not found. Ids match as text:
    // "05" is not "5".
    const std::pair<const char*, int> asked[]{{"5", 1}, {"5", 1}, {"6", 2}, {"5", 1}, {"6", 2}, {"7", 5}, {"5", 1},
                                              {"7", 5}, {"6", 2}, {"5", 1}, {"8", 0}, {"6", 2}, {"", 0},  {"05", 0}};
    for (const auto& [id, count] : asked) {
        const UserBankItemPtr position = user().getBank().getById(id);
        EXPECT_EQ(position ? position->getCount() : 0, count) << id;
    }
    // Another bank, asked for from where the last one was left.
    applyUser(R"({"bank": [{"id": 7, "val": 6}, {"id": 5, "val": 7}]})");
    // Id 6 was in the previous bank only and must now be missing; 5 and 7 must give their new
    // counts, not the remembered ones.
    for (const auto& [id, count] : {std::pair{"7", 6}, {"6", 0}, {"5", 7}, {"5", 7}, {"7", 6}}) {
        const UserBankItemPtr position = user().getBank().getById(id);
        EXPECT_EQ(position ? position->getCount() : 0, count) << id;
    }
}

TEST_F(Purchases, OnlyAShortageOfMoneyOrEnergyOpensAWindow) {
    const GameChecks checks;
    // 40 * 2 is exactly the 80 owned, which is enough. The two shortages of keys after it open no
    // window.
    EXPECT_TRUE(checks.enaughItem(ItemCount(item(MONEY), 40), 2));
    EXPECT_FALSE(checks.enaughItem(ItemCount(item(KEY), 3)));
    // 65536 * 65536 is 2^32, which becomes 0 in 32 bits and would then look affordable.
    EXPECT_FALSE(checks.enaughItem(ItemCount(item(KEY), 65536), 65536)) << "the product must not wrap to 0";
    EXPECT_THAT(windows->take(), IsEmpty());

    EXPECT_FALSE(checks.enaughItem(ItemCount(item(MONEY), 50), 2));
    // Both prices are short of money, yet the call opens one bank window, not two.
    EXPECT_FALSE(checks.priceVector({{item(MONEY), 81}, {item(MONEY), 82}}));
    EXPECT_FALSE(checks.energy(1));
    EXPECT_THAT(windows->take(), ElementsAre("bank", "bank", "energy"));
}

TEST_F(Purchases, ItemsAreUsedAndBoughtOnlyWhenAffordable) {
    const int& bought = count(core::UserDataEvent::ITEM_BOUGHT);
    // Of these three calls only the last sends a request: 3 keys are more than the 2 owned, no
    // shop position sells keys, and the boost's price of 50 is within the 80.
    user().getItems().itemUse(item(KEY), 3);
    user().getItems().buyAndUse(item(KEY), 1, 1);
    user().getItems().buyAndUse(item(BOOST), 1, 1, [&] { outcomes = std::to_string(user().getMoney()); });
    ASSERT_THAT(server->actions(), ElementsAre("itembuyuse"));
    EXPECT_EQ(server->waiting[0].getArgs(), parseJson(R"({"shopid": 9, "cnt": 1, "ucnt": 1})"));

    server->answer(R"({"user": {"items": {"1": 30}}})");
    // The callback reads the money itself, so 30 proves that the answer was applied before it ran.
    EXPECT_EQ(outcomes, "30");
    EXPECT_EQ(bought, 1);
    expectProblems(host, {"no shop position for item Key"});
}

TEST_F(Purchases, TheStoreSellsWhatItKnowsAndTheBankThenHides) {
    // Sells only "pack7", the prefix joined to the position's id, and credits a purchase at once.
    struct Till final : Store {
        std::string bankPrefix() const override { return "pack"; }
        std::optional<StoreProduct> getProduct(const std::string& id) override {
            return id == "pack7" ? std::optional(StoreProduct()) : std::nullopt;
        }
        void makePurchase(const std::string&, const Callback& onCredited, const Value& given) override {
            reference = given;
            onCredited();
        }
        Value reference;
    };
    const auto store = std::make_shared<Till>();
    providePort<Store>(store);
    // Opened first, so that hiding it leaves a trace. It is hidden once: the failed purchase of 8
    // leaves the bank open.
    core::Game::getBankController().showBank();

    buy("8");
    buy("7");
    EXPECT_EQ(outcomes, "failed done ");
    EXPECT_THAT(windows->take(), ElementsAre("bank", "bank hidden"));
    EXPECT_EQ(store->reference, parseJson(R"({"bk_lvl": "", "bk_loc": "", "bk_act": "", "bk_usr_lvl": 1})"));
    // The server is sent the same reference that the store was given.
    EXPECT_EQ(server->take().postArgs(), store->reference);
    expectProblems(host, {"no MobileInAppProduct pack8"});
}

TEST_F(Purchases, ABankTesterNeedsNoStore) {
    AMF::read(parseJson(R"({"user": {}, "pay_tester": 1})"));
    buy("7");
    ASSERT_THAT(server->actions(), ElementsAre("flash", "payment"));
    // The position's id takes the place of a receipt.
    EXPECT_EQ(decodeAmf3(server->waiting[1].postArgs().bytes())["data"], "7");
    server->waiting[1].onComplete(parseJson(R"({"error": "no"})"));
    // The purchase counts as done although the answer carries an error, which is only reported.
    EXPECT_EQ(outcomes, "done ");
    expectProblems(host, {"AMF ERROR: no\n"});
}

TEST_F(Purchases, APortalTakesOnePaymentAtATimeInItsOwnUnit) {
    // The same position costs a different amount on each portal: 1.99 is cut to 1, 30 + 5 makes
    // 35, and 1.99 becomes 199 hundredths.
    for (const auto& [key, amount] : {std::pair{"vk", 1}, {"fb", 35}, {"dg", 199}}) {
        runOnPortal(key);
        buy("7");
        // Ignored while the first payment is pending: it adds no second payment and no outcome of
        // its own.
        buy("7");
        ASSERT_EQ(network->waiting.size(), 1U);
        EXPECT_EQ(network->waiting[0].action<social::Payment>().amt, amount);
        // Failing the payment clears the way for the next one; otherwise the following purchase
        // would be ignored as well.
        network->take().onError(social::SocialError("cancelled"));
    }
    buy("7");
    network->take().onComplete(true);
    // Seven calls to buy() give four outcomes, because the three repeated ones left none.
    EXPECT_EQ(outcomes, "failed failed failed done ");
    EXPECT_EQ(server->waiting.back().getArgs()["bank_wait"], 1);
    expectProblems(host, {"Error: cancelled"});
}

} // namespace rollgrave::test
