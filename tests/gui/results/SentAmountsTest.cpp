/*
 * Checks the arguments that reward, chest, shop and bank windows send when their buttons are
 * tapped. Each test is a table of cases, which `check` plays twice, upright and turned: it opens
 * the window, forgets what was sent so far, taps, and looks for exactly one query of the expected
 * name. Queries are read from a noting provider, store purchases from the fixture's held store,
 * and both are brought into one form for the comparison. The player's data carries over from run
 * to run, so `open` has to restore whatever the case before used up.
 */
#include "ResultsTest.h"
#include "engine/base/Json.h"
#include "gui/windows/balls/BallsShopWindow.h"
#include "gui/windows/bank/BankWindowNew.h"
#include "gui/windows/buy/BoostBuyWindow.h"
#include "gui/windows/chests/DailyChestsWindow.h"
#include "gui/windows/chests/KeyMaraphoneWindow.h"
#include "gui/windows/lose/GameLoseWindowOffer.h"
#include "gui/windows/rewards/RewardInfoWithDoubleWindow.h"
#include "gui/windows/rewards/ServerDropWindow.h"
#include "gui/windows/rewards/WheelWindow.h"
#include "gui/windows/win/GameWinWindow.h"
#include "model/protocol/AMF.h"
#include "model/protocol/Queries.h"
#include "model/tables/economy/LoseLevelData.h"
#include "model/tables/items/Item.h"
#include "model/user/UserData.h"
#include "model/user/progress/UserLevels.h"
#include "model/user/shop/ShopItem.h"
#include "model/user/shop/UserBank.h"
#include "model/user/shop/UserBankItem.h"
#include "support/NotingProvider.h"

#include <fmt/format.h>

namespace rollgrave::test {
namespace {

using model::UserAdType;

/// What the windows that deal in amounts, prices and items ask of the server, upright and turned: the server grants
/// what a query says, so a window that sends a wrong figure shows nothing wrong until the player's counts part from
/// what was shown.
class SentAmountsTest : public ResultsTest {
protected:
    // One row of a table. `action` is a query's name or `STORE`, and `window` serves to name the
    // row in failure messages.
    struct Case {
        std::string window;
        std::function<void()> open; ///< Opens the window; it is then turned, or not, before `act`.
        std::function<void()> act;
        std::string action;
        Value expected; ///< The arguments that matter, wherever the query carries them.
    };

    void SetUp() override {
        // Goes first because it boots the game, and the items and queries below need it running.
        ResultsTest::SetUp();
        // Enough to pay for whatever is tapped.
        model::Queries::getServerDrop({{item("Money1"), 100000}, {item("Ticket"), 100}}, model::AMF::readThen());
        host.run(0.1);
        // Installed after the grant, so the notes begin with what the tests themselves cause.
        noting = NotingProvider::install();
    }

    /// Each case, upright and then turned.
    void check(const std::vector<Case>& cases) {
        for (const Case& each : cases) {
            // Upright first: whatever that run buys or spends is already in the player's data when
            // the turned one starts.
            for (const bool turned : {false, true}) {
                const std::string where = fmt::format("{} {}", each.window, turned ? "turned" : "upright");
                SCOPED_TRACE(where);
                each.open();
                host.run(1);
                if (turned) {
                    // Comes after the opening, so the tap lands on a window that was laid out
                    // anew, where a button could have been tied to the wrong position.
                    turn();
                }
                // Opening may send queries of its own, as the win window's case does. Clearing
                // here leaves just those that the tap causes.
                noting->sent.clear();
                store.products.clear();
                each.act();
                host.run(3);
                const std::vector<NotingProvider::Sent> found = sentAs(each.action);
                // Doesn't stop the test on a wrong count, so the display is still turned back and
                // the window closed for the next run. A query sent twice fails as well as one not
                // sent.
                EXPECT_EQ(found.size(), 1u) << where << " sends " << each.action << " once";
                if (!found.empty()) {
                    // Compares JSON texts, so a number sent as a string would differ. Arguments
                    // that `expected` leaves out are ignored.
                    EXPECT_EQ(toJson(picked(found.front(), each.expected)), toJson(each.expected))
                        << where << " sends a wrong " << each.action;
                }
                if (turned) {
                    // Undoes the turn, or the next upright run would start turned.
                    turn();
                }
                layer().closeAll();
                host.run(1);
            }
        }
    }

    // Swaps the current sides, 720 by 1280 into 1280 by 720, so a second call restores the first
    // state.
    static void turn() { Display::current().resize(core::Game::height(), core::Game::width()); }

    /// What the store was asked to sell counts as a query of its own, whose "product" is the id asked for.
    static constexpr std::string_view STORE = "store purchase";

    std::vector<NotingProvider::Sent> sentAs(std::string_view action) const {
        if (action != STORE) {
            return noting->of(action);
        }
        // Dresses each product id as a query with GET arguments and an empty POST, so `picked`
        // needs no case for the store.
        std::vector<NotingProvider::Sent> purchases;
        for (const std::string& product : store.products) {
            purchases.push_back({std::string(STORE), Value::object({{"product", product}}), Value()});
        }
        return purchases;
    }

    /// The arguments of the query that `expected` names, from its GET or its POST arguments.
    static Value picked(const NotingProvider::Sent& query, const Value& expected) {
        Value found = Value::object();
        for (const std::string& key : expected.keys()) {
            const Value& get = query.get.isObject() ? query.get[key] : Value();
            // GET wins if both carry the key. A key found in neither is set to an empty value, so
            // a forgotten argument shows up as a difference. For an expected `chest` of 2, a query
            // with `chest` and other arguments is cut down to `chest` alone.
            found.set(key, !get.isNone() ? get : query.post.isObject() ? query.post[key] : Value());
        }
        return found;
    }

    static int id(std::string_view modelId) { return item(modelId)->getId(); }

    // Null until `SetUp` has installed it.
    std::shared_ptr<NotingProvider> noting;
};

TEST_F(SentAmountsTest, RewardsAskForWhatTheWindowShows) {
    check({
        {.window = "ServerDropWindow",
         .open =
             [] {
                 gui::ServerDropWindow::of({item("Ticket"), 4});
             },
         .act =
             [this] {
                 // Taking the gift uncovers the advert's button; pressed at once, `btn_ad` would
                 // still be hidden and fail in `press`.
                 press("btn_get");
                 host.run(1);
                 press("btn_ad");
             },
         .action = "adfinished",
         .expected = Value::object(
             {{"advert_id", UserAdType::DOUBLE_REWARD_FROM_SERVER.getId()}, {"item", id("Ticket")}, {"itemCnt", 4}})},
        {.window = "WheelWindow",
         .open = [] { gui::WheelWindow::of(UserAdType::PRIZE_INGAME, {}); },
         .act = [this] { press("btn_rotate"); },
         .action = "adfinished",
         .expected = Value::object({{"advert_id", UserAdType::PRIZE_INGAME.getId()}})},
        {.window = "GameWinWindow",
         .open =
             [this] {
                 const auto play = newPlay();
                 // Set before either report is taken, so the start and the end both describe a won
                 // play. The window is opened after both.
                 play->setResult(gameplay::GameStats::WIN);
                 model::Queries::gameStart(play->getReport(), model::AMF::readThen());
                 user().getLevels().gameEnd(play->getReport(), {});
                 host.run(0.1);
                 gui::GameWinWindow::of(play, {});
             },
         .act = [this] { press("btn_ad"); },
         .action = "adfinished",
         .expected = Value::object({{"advert_id", UserAdType::DOUBLE_WIN_REWARD.getId()}})},
        {.window = "RewardInfoWithDoubleWindow",
         .open =
             [] {
                 // The advert is handed over by address, and the query must carry that same
                 // advert's id.
                 gui::RewardInfoWithDoubleWindow::of("", {item("Ticket"), 3}, &UserAdType::DOUBLE_MARAPHONE_REWARD);
             },
         .act = [this] { press("btn_ad"); },
         .action = "adfinished",
         .expected = Value::object({{"advert_id", UserAdType::DOUBLE_MARAPHONE_REWARD.getId()}})},
    });
}

TEST_F(SentAmountsTest, ChestsAskForTheChestThatWasTapped) {
    // Each time a full set of closed chests, and a key for one.
    const auto giveKeys = [this] {
        // Needed before each opening: the upright run spends the key and opens a chest, which the
        // turned run must find closed again.
        model::Queries::resetChestForKeys(model::AMF::readThen());
        model::Queries::getServerDrop({{item("Key"), 1}}, model::AMF::readThen());
        host.run(0.1);
    };
    // The daily chest may be free or for sale, depending on the runs before it. The case presses
    // whichever button shows, as the same query and chest number are expected from both.
    check({
        {.window = "DailyChestsWindow",
         .open = [] { gui::DailyChestsWindow::of(); },
         .act = [this] { press(content().part("item_2.btn_free").visible() ? "item_2.btn_free" : "item_2.btn_buy"); },
         .action = "buydailychest",
         .expected = Value::object({{"chest", 2}})},
        {.window = "KeyMaraphoneWindow",
         .open =
             [giveKeys] {
                 giveKeys();
                 gui::KeyMaraphoneWindow::of();
             },
         .act = [this] { press("item_7.over_mask"); },
         .action = "openkeychest",
         .expected = Value::object({{"chest", 7}})},
    });
}

TEST_F(SentAmountsTest, ShopsAskForThePositionThatWasTapped) {
    const model::Item& boost = *item("boost_add_balls");
    // The position that the lose window's `item_2` must send, taken from the static data so that
    // the test follows a change of the tables.
    const model::ShopItem& continuing =
        *core::Game::getStaticData().getLoseLevelData().getCurrentLooseData().at(2).getShopItem();
    check({
        {.window = "BoostBuyWindow",
         .open = [&boost] { gui::BoostBuyWindow::of(boost); },
         .act = [this] { press("item_0.btn_buy"); },
         .action = "itembuy",
         .expected = Value::object({{"shopid", boost.getShopItem()->getId()}, {"count", 1}})},
        {.window = "KeyMaraphoneWindow",
         .open =
             [this] {
                 // Keys are sold only to a player who has none.
                 if (owned("Key") > 0) {
                     // The upright run buys a key, so the turned one would find no offer unless
                     // that key is spent first.
                     model::Queries::itemUse(item("Key"), owned("Key"), model::AMF::readThen());
                     host.run(0.1);
                 }
                 gui::KeyMaraphoneWindow::of();
             },
         .act = [this] { press("btn_buy"); },
         .action = "itembuy",
         .expected = Value::object({{"shopid", item("Key")->getShopItem()->getId()}, {"count", 1}})},
        {.window = "GameLoseWindowOffer",
         .open =
             [this] {
                 // Stays off for the rest of this test, so the case that follows runs without
                 // adverts too.
                 adverts.ready = false;
                 // `onPaying` agrees to the payment, and the other callbacks are left out because
                 // just the query matters here.
                 gui::GameLoseWindowOffer::of(newPlay(), {.onPaying = [](const model::Item*) { return true; }});
             },
         .act = [this] { tap(shown("btn", content().clip("item_2"))->localToGlobal()); },
         .action = "itembuyuse",
         .expected = Value::object({{"shopid", continuing.getId()}, {"cnt", 1}, {"ucnt", 1}})},
        {.window = "BallsShopWindow",
         .open = [] { gui::BallsShopWindow::of(gui::BallsShopWindow::PAGE_COMMON); },
         .act = [this] { press("btn_convert"); },
         .action = "ballunlock",
         .expected = Value::object({{"group", 1}})},
    });
}

TEST_F(SentAmountsTest, TheBankAsksTheStoreForThePackThatWasTapped) {
    const auto packs =
        user().getBank().getAllByItemId(core::Game::getStaticData().getItems().getMoneyItem()->getId(), true);
    // Guards `packs[1]` below, which would read past the end of a shorter list.
    ASSERT_GE(packs.size(), 2u);
    // Rows count from 0, so `item_1` is the second pack. The tap must ask for that pack's product,
    // which holds as long as the window lists the packs in the bank's order.
    check({{.window = "BankWindowNew",
            .open = [] { gui::BankWindowNew::of(); },
            .act = [this] { press("items.item_1.btn_buy"); },
            .action = std::string(STORE),
            .expected = Value::object({{"product", packs[1]->getProductId()}})}});
}

} // namespace
} // namespace rollgrave::test
