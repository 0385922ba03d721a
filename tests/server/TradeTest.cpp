/*
 * Drives the game's trading calls through one fixture: buying and using items, offers and energy,
 * gifts, chests, and payments with their subscriptions. A test first edits the design tables with
 * row(), then calls start(), and from there sends actions with call() and compares the answer, the
 * item counts and the user record. The fixture's constructor fixes the numbers that the
 * expectations are worked out from, so changing one of them shifts sums in many tests. Tests that
 * provoke refusals name the resulting log lines through expectProblems. The later tests reopen the
 * game, some with a moved clock, to see what survives a restart.
 */
#include "model/ports/Screens.h"
#include "model/ports/Windows.h"
#include "server/ServerTest.h"
#include "support/ExpectedProblems.h"

#include <fmt/format.h>

namespace rollgrave::test {
namespace {

// Gives the tests a small economy: 100 Money1 at the start, an energy limit of 5, one energy back
// per 60 seconds, and shop position 90 selling 5 tickets for 10 Money1. The rows are written
// before start(), and a test that needs others adds them before its own start() too.
struct TradeTest : ServerTest {
    static constexpr int TICKETS_FOR_MONEY = 90;

    TradeTest() {
        row("sett", "StartUserItems") = args({{"item1", MONEY}, {"cnt1", 100}});
        row("sett", "maxenrg") = 5;
        row("sett", "tmenrg") = 60;
        sellFiveTickets(TICKETS_FOR_MONEY, MONEY, 10);
        // Starting a level under offer 1001 costs 3 energy, so a full counter of 5 pays for one
        // start and leaves 2, which is too little for a second.
        row("actions", 1001).set("energy_for_level", 3);
    }

    // Puts a position into the shop whose price is a list with a single entry. One purchase always
    // names 5 tickets; tests that want another amount overwrite cnt afterwards.
    void sellFiveTickets(int id, int priceItem, int price) {
        const Value prices = Value::array({args({{"id", priceItem}, {"cnt", price}})});
        row("shop", id) = args({{"id", id}, {"item", TICKET}, {"cnt", 5}, {"it_in", prices}});
    }

    // The cost comes from the row of offer 1001, not from the arguments. Callers look at the
    // returned answer, as the call is refused when fewer than 3 energy are left.
    Value spendThreeEnergy() { return call("mapstrt", args({{"lvl", 30001}, {"offer", 1001}})); }

    /// Credits the purchase whose data the store gives, as the phone sends it once the game server has approved it.
    Value pay(const std::string& data) {
        // The order text travels as a string inside an AMF3 body and not as call arguments, so its
        // exact spelling reaches the game. That matters to the tests that compare orders by how
        // they are written.
        return call("payment", {}, encodeAmf3(Value::array().set("sign", "signed").set("data", data)));
    }
};

// Three purchases of position 90 cost 3 * 10 = 30 and bring 3 * 5 = 15 tickets. "changed" carries
// the differences and "user" the resulting counts, 100 - 30 = 70 and 15. The ids and counts are
// passed as text here and as numbers below, and both forms must work.
TEST_F(TradeTest, BuyingAndUsingMoveTheCountsAndReportTheSums) {
    start();
    const Value bought = call("itembuy", args({{"shopid", "90"}, {"count", "3"}}));
    EXPECT_EQ(bought["changed"], Value::array().set(MONEY, -30).set(TICKET, 15));
    EXPECT_EQ(bought["user"]["items"], args({{MONEY, 70}, {TICKET, 15}}));
    EXPECT_EQ(bought["tm"], now());

    // Buying once adds 5 tickets and using 5 takes them away again, so the reported difference is
    // 0 although the item is still listed. The 15 tickets bought before remain for the next call.
    EXPECT_EQ(call("itembuyuse", args({{"shopid", 90}, {"cnt", 1}, {"ucnt", 5}}))["changed"][TICKET], 0);
    call("itemuse", args({{"itemid", TICKET}, {"cnt", 15}}));
    EXPECT_EQ(countOf("Ticket"), 0);
    // A call that moves no counts must not carry a "changed" entry, not even one left over from
    // the call before.
    EXPECT_FALSE(call("uname").has("changed"));
}

TEST_F(TradeTest, RefusalsNameTheirReasonAndChangeNothing) {
    // Position 9 has a drop and a price, 3 has a count but no price, and 1 asks for slevel 9. They
    // let the advert cases below get past the check for an unknown id and fail at a later one.
    row("adverts", 9).set("slevel", 1).set("drop", addDrop(MONEY, 5)).set("price_item_cnt", 1);
    row("adverts", 3).set("slevel", 1).set("cnt", 4);
    row("adverts", 1).set("slevel", 9);
    // Positions that would take their price and grant nothing, or take tickets away.
    sellFiveTickets(91, MONEY, 10);
    row("shop", 91).set("cnt", -5);
    sellFiveTickets(92, MONEY, 10);
    row("shop", 92).set("cnt", 0);
    start();
    // Each row gives a call and the refusal it must get. Count 11 costs 110 of the 100 Money1
    // held. Count 429496730 times the price of 10 is 4294967300, which would wrap to 4 in 32 bits
    // and look affordable. Count 4294967297 would wrap to 1, but is reported as 2147483647, the
    // largest int.
    const struct {
        const char* action;
        Value arguments;
        const char* error;
        const char* msg;
    } cases[] = {
        {"itembuy", args({{"shopid", 999}, {"count", 1}}), "no_shop_item", "999"},
        {"itembuy", args({{"shopid", 90}, {"count", 0}}), "invalid_count", " count=0"},
        {"itembuy", args({{"shopid", 91}, {"count", 1}}), "no_shop_item", "91"},
        {"itembuyuse", args({{"shopid", 92}, {"cnt", 1}, {"ucnt", 1}}), "no_shop_item", "92"},
        {"itembuy", args({{"shopid", 90}, {"count", 11}}), "not_enaugh_item_count", "Money1"},
        {"itembuy", args({{"shopid", 90}, {"count", 429496730}}), "invalid_count", " count=429496730"},
        {"itembuy", args({{"shopid", 90}, {"count", 4294967297}}), "invalid_count", " count=2147483647"},
        {"itembuyuse", args({{"shopid", 90}, {"cnt", 1}}), "invalid_count", " ucnt=0"},
        {"itembuyuse", args({{"shopid", 90}, {"cnt", 1}, {"ucnt", 6}}), "not_enaugh_item_count", "Ticket"},
        {"itemuse", args({{"itemid", 999}, {"cnt", 1}}), "invalid_item", " itemId=999"},
        {"itemuse", args({{"itemid", MONEY}, {"cnt", 101}}), "not_enaugh_item_count", "Money1"},
        {"setitem", args({{"id", MONEY}, {"count", 9}}), "not_tester", ""},
        {"getserverdrop", {}, "invalid_item", "No param items"},
        {"mapstrt", args({{"lvl", 0}}), "no_level", ""},
        {"mapend", args({{"lvl", 1}}), "no_level_result", ""},
        {"mapend", args({{"lvl", 30001}, {"rs", 1}, {"offer", 1001}}), "invalid_offer", ""},
        {"actionenter", args({{"id", 77}}), "invalid_offer", ""},
        {"actionrwrs", args({{"id", 1001}}), "invalid_offer", ""},
        {"adfinished", args({{"advert_id", 77}}), "invalid_advert_id", "advert_id = 77"},
        {"adfinished", args({{"advert_id", 1}}), "invalid_advert_id", "advert_id = 1; count = 0"},
        {"adfinished", args({{"advert_id", 3}}), "maraphone_no_reward_today", "advert_id = 3; count = 3"},
        {"adfinished", args({{"advert_id", 8}}), "invalid_advert_id", "No reward to double"},
        {"adfinished", args({{"advert_id", 9}}), "Unknotn tank for level", "level = 0"},
        {"adfinished", args({{"advert_id", 10}}), "invalid_advert_id", "No reward to multiply"},
        {"adfinished", args({{"advert_id", 15}, {"item", 999}}), "invalid_item", "incorrect item"},
        {"adfinishedformoney", args({{"advert_id", 3}}), "invalid_advert_id", "advert_id = 3; no price for ad"},
        {"adfinishedformoney", args({{"advert_id", 9}}), "Unknown tank for level", "level = 0"},
        {"ballselect", args({{"ball", 102}}), "Ball not available102", ""},
        {"ballselect", args({{"ball", MONEY}}), "Invalid ball 1", ""},
        {"ballunlock", args({{"group", 4}}), "Invalid ball group", ""},
        {"ballunlock", args({{"group", 3}}), "not_enaugh_item_count", "Key"},
        {"buydailychest", args({{"chest", 3}}), "No chest", "chestId = 3"},
        {"buydailychest", args({{"chest", 2}}), "not_enaugh_item_count", "Money1"},
        {"openkeychest", args({{"chest", 0}}), "not_enaugh_item_count", "Key"},
        {"payment", {}, "payment_parse_error", ""},
    };
    // Taken once for the whole table: as no refusal may change the user, each case starts from
    // this same state and the order of the rows does not matter.
    const Value before = user();
    for (const auto& [action, arguments, error, msg] : cases) {
        // The checks below are shared by all rows, so the trace is what tells which call failed.
        SCOPED_TRACE(testing::Message() << action << " " << arguments);
        EXPECT_THAT(call(action, arguments), IsRefusal(error, msg));
        EXPECT_EQ(user(), before);
        expectProblems(host, {fmt::format("AMF ERROR: {}\n", error)});
    }
}

TEST_F(TradeTest, APriceMustBeCoveredByBothTheShownAndTheStoredCount) {
    // Stands in for the screens and the windows at once, so that a test can alter the count the
    // player sees without touching the stored one. The remaining methods of both ports keep their
    // default bodies.
    struct Hud : model::Screens, model::Windows {
        int getFakeItemsCount(const model::Item&) const override { return shownAhead; }
        int getDroppedItemsCount(const model::Item&) const override { return stillFlying; }
        // The comma operator counts the opening first and then returns an empty Hide.
        Hide showBank(bool) override { return ++banksOpened, Hide(); }
        int shownAhead = 0;
        int stillFlying = 0;
        int banksOpened = 0;
    };
    // One object serves both ports, so the test keeps a single handle to the counts it sets and to
    // the number of banks opened.
    const auto hud = std::make_shared<Hud>();
    providePort<model::Screens>(hud);
    providePort<model::Windows>(hud);
    start();

    // Twenty purchases cost 200. The 500 shown ahead would cover that, but the stored 100 does
    // not, so the stored count has to refuse.
    hud->shownAhead = 500;
    EXPECT_EQ(call("itembuy", args({{"shopid", 90}, {"count", 20}}))["error"], "not_enaugh_item_count");
    hud->shownAhead = 0;
    // Now the stored 100 would pay the price of 10, but with 95 still flying only 5 are shown, so
    // the shown count has to refuse.
    hud->stillFlying = 95;
    EXPECT_EQ(call("itembuy", args({{"shopid", 90}, {"count", 1}}))["error"], "not_enaugh_item_count");
    // Two refusals open the bank only once between them.
    EXPECT_EQ(hud->banksOpened, 1);
    EXPECT_EQ(countOf("Money1"), 100);
    expectProblems(host, {"AMF ERROR: not_enaugh_item_count\n"});
}

TEST_F(TradeTest, GiftsSkipWhatIsUnknownOrNegativeAndSaturate) {
    start();
    // The list is made of id:count pairs divided by bars. The unknown 999 and the negative count
    // for item 1 are passed over without refusing the rest. The two ticket entries add up to more
    // than an int holds and stop at 2147483647, in the answer as well as in the stored count.
    const Value gift = call("getserverdrop", {}, args({{"items", "999:1|1:-500|3:2147483647|3:2147483647"}}));
    EXPECT_EQ(gift["drop"], args({{TICKET, 2147483647}}));
    EXPECT_EQ(countOf("Ticket"), 2147483647);
    EXPECT_EQ(countOf("Money1"), 100);
    EXPECT_THAT(host.console(), testing::HasSubstr("item not found 999"));
}

TEST_F(TradeTest, ATesterMaySetCountsAndBuyWithoutTheStore) {
    start();
    // Both flags arrive as if the server had sent them. Without the tester flag setitem is refused
    // with not_tester, as the table of refusals shows.
    client().changeUserDataFromServer(args({{"tester", 1}, {"pay_tester", 1}}));
    // Emptying Money1 here lets the last count be compared with the bank position's val alone,
    // without the 100 from the start.
    EXPECT_FALSE(call("setitem", args({{"id", MONEY}, {"count", 0}})).has("changed"));
    EXPECT_EQ(call("setitem", args({{"id", MONEY}, {"count", -1}}))["error"], "invalid_count");
    // The data is just the number of the bank position, with no order text and no sign.
    call("payment", {}, encodeAmf3(args({{"data", "1"}})));
    EXPECT_EQ(countOf("Money1"), design["bank"][1]["val"].toInt());
    expectProblems(host, {"AMF ERROR: invalid_count\n"});
}

TEST_F(TradeTest, EnergyComesBackOverflowsIntoBonusAndSpendsTheBonusFirst) {
    start();
    spendThreeEnergy();
    // The first start left 5 - 3 = 2, which the refusal reports as the current energy.
    EXPECT_THAT(spendThreeEnergy(), IsRefusal("not_enaugh_energy", "cur : 2; need : 3"));
    // One refill period passes, bringing the counter from 2 to 3.
    host.shiftClock(60);

    // Four energy on top of 3 fill the counter to its limit of 5, and the 2 that do not fit become
    // the bonus, 7 in all. Energy is reported through addenrg and not as a changed item.
    const Value gift = call("getserverdrop", {}, args({{"items", "2:4"}}));
    EXPECT_EQ(gift["user"]["addenrg"], 2);
    EXPECT_FALSE(gift.has("changed"));
    EXPECT_EQ(client().getEnergy(), 7);

    // The cost of 3 takes the bonus of 2 first and then 1 from the full counter, leaving 5 - 1 =
    // 4.
    EXPECT_EQ(spendThreeEnergy()["user"]["addenrg"], 0);
    EXPECT_EQ(client().getEnergy(), 4);
    expectProblems(host, {"AMF ERROR: not_enaugh_energy\n"});
}

TEST_F(TradeTest, AClockSetBackLeavesNoEnergyDebt) {
    start();
    spendThreeEnergy();
    // The time of the last spending now lies a day ahead of the clock. Worked out plainly, the
    // energy would be far below zero; it has to read 0.
    host.shiftClock(-DAY);
    EXPECT_THAT(spendThreeEnergy(), IsRefusal("not_enaugh_energy", "cur : 0; need : 3"));
    // Exactly the cost of one start is given. Were a debt kept from the moved clock, these 3 would
    // vanish into it and the start would be refused.
    give("Energy", 3);
    EXPECT_EQ(spendThreeEnergy()["rs"], 1);
    expectProblems(host, {"AMF ERROR: not_enaugh_energy\n"});
}

// The counter waits for the clock to catch up with it: energy given meanwhile is there at once, and none comes back
// sooner for the clock's trip.
TEST_F(TradeTest, ACounterThatWaitsForTheClockKeepsWaitingWhatever) {
    start();
    spendThreeEnergy();
    // Remembers the stored counter, to show below that giving energy does not move it.
    const Value emptied = user()["energy"];
    reopen(-DAY);
    EXPECT_EQ(client().getEnergy(), 0);
    give("Energy", 1);
    EXPECT_EQ(client().getEnergy(), 1);
    EXPECT_EQ(user()["energy"], emptied);
    reopen(DAY);
    // Back at the right time the counter holds the 2 that were left, and the 1 given meanwhile is
    // added to it.
    EXPECT_EQ(client().getEnergy(), 3);
}

// A counter that was never spent holds no time: it is full at the right clock, an hour or a day back and at 1970, on
// both sides, and spends from full.
TEST_F(TradeTest, ACounterNeverSpentIsFullOnBothSidesAtEveryClock) {
    constexpr int HOUR = 3600;
    start();
    EXPECT_EQ(client().getEnergy(), 5);
    // The steps add up. After an hour and the remaining 23 the clock is a day back, and the last
    // step, worked out from the time before the loop, takes it to about 3 seconds after the start
    // of 1970.
    for (const double back : {double(HOUR), double(DAY - HOUR), static_cast<double>(now()) - DAY - 3}) {
        reopen(-back);
        EXPECT_EQ(client().getEnergy(), 5) << now();
        // An untouched counter must stay absent from the record: a stored time would lie in the
        // future as soon as the clock went back.
        EXPECT_FALSE(user().has("energy"));
    }
    // Makes sure that the clock really reached the first day of 1970 before the spending is tried
    // there.
    ASSERT_LT(now(), DAY);
    EXPECT_EQ(spendThreeEnergy()["rs"], 1);
    EXPECT_EQ(client().getEnergy(), 2);
}

TEST_F(TradeTest, UsingEnergyAsAnItemLeavesNoNegativeBonus) {
    start();
    client().changeUserDataFromServer(args({{"tester", 1}}));
    // The 9 leaves no trace in the result: using 2 takes the full counter from 5 to 3, and the
    // bonus stays at 0 and does not fall to -2.
    call("setitem", args({{"id", ENERGY}, {"count", 9}}));
    call("itemuse", args({{"itemid", ENERGY}, {"cnt", 2}}));
    EXPECT_EQ(user()["addenrg"].toInt(), 0);
    EXPECT_EQ(client().getEnergy(), 3);
}

TEST_F(TradeTest, APaymentGrantsItsPositionAndRecordsItsWeight) {
    // The grant is the val of 500 and the drop of 4 tickets. The bonus_val of 99 must stay out of
    // it, which is why it is set to something that would show in the sum.
    row("bank", 1).set("val", 500).set("bonus_val", 99).set("weight", 5).set("drop", addDrop(TICKET, 4));
    row("bank", 11).set("weight", 3);
    // The same count is given to these advert kinds, so that the difference after buying position
    // 11 can only come from the purchase: kind 1 keeps its 2 while the others stand at 0.
    for (const int kind : {1, 51, 101, 102, 103}) {
        row("adverts", kind).set("slevel", 1).set("cnt", 2);
    }
    start();
    const Value paid = buy(1);
    EXPECT_EQ(paid["payment"], Value::array().set(MONEY, 500));
    EXPECT_EQ(paid["payment_drop"], args({{TICKET, 4}}));
    EXPECT_EQ(paid["pos_icon"], design["bank"][1]["icon"]);
    EXPECT_EQ(client().getMoney(), 600);

    const Value adverts = buy(11)["user"]["adverts"];
    for (const int kind : {1, 51, 101, 102, 103}) {
        EXPECT_EQ(adverts[kind], kind == 1 ? 2 : 0) << kind;
    }
    // The two purchases weigh 5 and 3, so the largest is 5 and the sum 8.
    EXPECT_EQ(client().getPayingData().getPayWeightMax(), 5);
    EXPECT_EQ(client().getPayingData().getPayWeightSum(), 8);

    EXPECT_EQ(buy(77)["error"], "invalid_bank_item");
    // Position 1 exists, so the refusal is due to the product's name, which does not begin with
    // "shop" as the accepted ones do.
    EXPECT_EQ(call("payment", {}, encodeAmf3(args({{"data", R"({"productId": "other.1"})"}})))["error"],
              "invalid_payment_product");
    expectProblems(host, {"AMF ERROR: invalid_bank_item\n", "AMF ERROR: invalid_payment_product\n"});
}

TEST_F(TradeTest, ASubscriptionPaysOncePerDayPlayedUntilItsDaysAreUsed) {
    row("bank", 20).set("days", 3).set("drop", addDrop(TICKET, 10));
    start();
    EXPECT_EQ(buy(20)["user"]["bank"][20]["days_pass"], 1);
    EXPECT_TRUE(client().isSubscribtionActive());
    // Each pair is a pause before the restart and the tickets held after it. The first day is paid
    // with the purchase, five days away pay for one day only, a restart on the same day pays
    // nothing, and after the third payment a further day adds none. Only the first pair needs its
    // type spelled out, as the list takes its element type from it.
    for (const auto& [pause, tickets] : {std::pair{0, 10}, {5 * DAY, 20}, {0, 20}, {DAY, 30}, {DAY, 30}}) {
        reopen(pause);
        EXPECT_EQ(countOf("Ticket"), tickets);
    }
    // A used-up subscription is switched off and takes its time and day fields with it.
    EXPECT_EQ(user()["sub"], 0);
    EXPECT_FALSE(user().has("sub_time") || user().has("sub_days"));
}

TEST_F(TradeTest, APurchaseIsCreditedOnceHoweverItsStoreWritesIt) {
    // Without the drop a credit is exactly 500 Money1, which makes credits countable from the
    // balance.
    row("bank", 1).set("val", 500).erase("drop");
    start();
    // What the store gives first, what it gives at a later start, and whether that is another purchase.
    const struct {
        // The pairs go through what can identify a purchase: an order id, a token beside an empty
        // order id, a time, a receipt, and an order id inside the signed text of a receipt.
        // Spacing and the order of fields must not matter. All pairs run in one session, so a new
        // pair needs ids that no earlier one used, or its first payment would not be credited.
        const char* first;
        const char* again;
        bool isAnother;
    } cases[] = {
        {R"({"productId":"shop.1","orderId":1234})", R"({ "orderId" : 1234, "productId" : "shop.1" })", false},
        {R"({"productId":"shop.1","orderId":"","purchaseToken":"t1"})",
         R"({"purchaseToken": "t1", "orderId": "", "productId": "shop.1"})", false},
        {R"({"productId":"shop.1","purchaseTime":1000})", R"({ "purchaseTime": 1000, "productId": "shop.1" })", false},
        {R"({"productId":"shop.1","receipt":"r1"})", R"({"receipt": "r1", "productId": "shop.1"})", false},
        {R"({"productId":"shop.1","receipt":{"signedData":"{\"orderId\":77}"}})",
         R"({"productId":"shop.1","receipt":{"signature":"s","signedData":"{ \"orderId\": 77 }"}})", false},
        {R"({"productId":"shop.1","purchaseTime":2000})", R"({"productId":"shop.1","purchaseTime":3000})", true},
        {R"({"productId":"shop.1","orderId":"GPA.1"})", R"({"productId":"shop.1","orderId":"GPA.2"})", true},
        // An id is the text that the store wrote, whatever number it reads as.
        {R"({"productId":"shop.1","orderId":0.1})", R"({"productId":"shop.1","orderId":0.10000000000000001})", true},
        {R"({"productId":"shop.1","orderId":12345678901234567890})",
         R"({"productId":"shop.1","orderId":12345678901234567890.0})", true},
        {R"({"productId":"shop.1","orderId":1.2345678901234567890e19})",
         R"({"productId":"shop.1","orderId":1.234567890123456789e19})", true},
        {R"({"productId":"shop.1","orderId":1000000000000000000000})", R"({"productId":"shop.1","orderId":1e21})",
         true},
        {R"({"productId":"shop.1","orderId":2.5})", R"({ "orderId" : 2.5, "productId" : "shop.1" })", false},
    };
    for (const auto& [first, again, isAnother] : cases) {
        SCOPED_TRACE(again);
        // The balance is read anew for each pair, because the credits of the earlier ones stay.
        const int money = countOf("Money1");
        EXPECT_FALSE(pay(first).has("error"));
        EXPECT_EQ(countOf("Money1"), money + 500);
        // A purchase credited before is answered as done, so that the phone lets the store consume it.
        EXPECT_FALSE(pay(again).has("error"));
        EXPECT_EQ(countOf("Money1"), money + (isAnother ? 1000 : 500));
    }
}

TEST_F(TradeTest, HoweverManyPurchasesTheStoreStillHoldsNoneIsCreditedAgain) {
    row("bank", 1).set("val", 10).erase("drop");
    start();
    std::vector<std::string> held;
    // Any limit below 120 on the number of remembered orders would show up here: the oldest orders
    // come back first, would be credited again and would push out the notes of the next ones.
    for (int order = 0; order < 120; ++order) {
        held.push_back(fmt::format(R"({{"productId":"shop.1","orderId":"GPA.{}"}})", order));
        pay(held.back());
    }
    EXPECT_EQ(countOf("Money1"), 100 + 1200);
    // As after a start whose consumes all failed: the store gives them all again, oldest first.
    reopen();
    for (const std::string& data : held) {
        pay(data);
    }
    EXPECT_EQ(countOf("Money1"), 100 + 1200);
}

TEST_F(TradeTest, TheClientsOwnDataCannotWipeTheNotesOfPaidOrders) {
    row("bank", 1).set("val", 500).erase("drop");
    start();
    const char* order = R"({"productId":"shop.1","orderId":"GPA.5"})";
    pay(order);
    // Taken after the payment, so that it holds the note of this order for the comparison below.
    const Value notes = storedUser()["flash"]["paid_orders"];
    // The client still saves whatever settings it likes in the same request, and sees them echoed.
    const Value saved = call("flash", {}, args({{"paid_orders", ""}, {"sound", 0}}));
    // Only the setting is echoed. The rejected paid_orders entry is dropped from the request
    // without failing it, and the sound setting is still stored.
    EXPECT_EQ(saved["user"]["flash"], args({{"sound", 0}}));
    EXPECT_EQ(storedUser()["flash"]["paid_orders"], notes);
    EXPECT_EQ(storedUser()["flash"]["sound"], 0);
    reopen();
    // The repeated order is answered without an error but not credited, so the balance stays at
    // 100 + 500.
    EXPECT_FALSE(pay(order).has("error"));
    EXPECT_EQ(countOf("Money1"), 600);
    expectProblems(host, {"flash may not write the notes of paid orders"});
}

TEST_F(TradeTest, OnlyWhatTheStoreReportsAsBoughtIsCredited) {
    row("bank", 1).set("val", 500).erase("drop");
    start();
    // The state is spliced in right after the order id, so a non-empty one has to begin with its
    // own comma. An empty one gives an order without any purchaseState.
    const auto order = [](const char* state) {
        return fmt::format(R"({{"productId":"shop.1","orderId":"GPA.9"{}}})", state);
    };
    for (const char* notBought : {R"(,"purchaseState":2)", R"(,"purchaseState":1)", R"(,"purchaseState":"x")"}) {
        EXPECT_THAT(pay(order(notBought)), IsRefusal("payment_not_bought", "")) << notBought;
    }
    EXPECT_EQ(countOf("Money1"), 100);
    // This is the same order id that was just refused three times. It is credited now, so a
    // refusal must not note the order as paid.
    EXPECT_EQ(pay(order(R"(,"purchaseState":0)"))["user"]["items"][MONEY], 600);
    // An order without a state is accepted too, but GPA.9 has been credited already, so the answer
    // carries no user and the balance stays.
    EXPECT_FALSE(pay(order("")).has("user"));
    EXPECT_EQ(countOf("Money1"), 600);
    // A state written as text means what the number means.
    EXPECT_EQ(pay(R"({"productId":"shop.1","orderId":"GPA.10","purchaseState":"0"})")["user"]["items"][MONEY], 1100);
    expectProblems(host, {"AMF ERROR: payment_not_bought\n"});
}

TEST_F(TradeTest, NumericOrderIdsCountEveryDigit) {
    row("bank", 1).set("val", 500).erase("drop");
    start();
    // Each pair is one double apart or none: only their digits tell them apart.
    const char* ids[] = {"12345678901234567890", "12345678901234567891", "-92233720368547758090",
                         "-92233720368547758091", "123456789012345678901234567890"};
    // The first round credits all five ids, 100 + 5 * 500 = 2600, which fails if two neighbours
    // are taken for one order. The second round sends them again and must leave the same sum. None
    // of the ids fits a signed 64-bit integer.
    for (int round = 0; round < 2; ++round) {
        for (const char* id : ids) {
            pay(fmt::format(R"({{"productId":"shop.1","orderId":{}}})", id));
        }
        EXPECT_EQ(countOf("Money1"), 100 + 5 * 500) << "round " << round;
    }
}

} // namespace

} // namespace rollgrave::test
