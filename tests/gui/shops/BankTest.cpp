/*
 * Opens the bank, the club and the smaller buy windows, and checks which goods they show, where
 * these stand on the screen and what a tap on them leads to. Some tests replace the player's price
 * lists first, which must happen before the window is opened; the others use the lists that the
 * player was loaded with. A tap that reaches the store adds the pack's id and a window's name to
 * store.purchases, so a test can compare the whole list. The turned layouts are judged by bounds
 * on the screen, often against a button height taken upright beforehand.
 */
#include "ShopTest.h"
#include "engine/base/Json.h"
#include "gui/windows/bank/BankSubscribtionWindow.h"
#include "gui/windows/bank/BankWindow.h"
#include "gui/windows/bank/BankWindowNew.h"
#include "gui/windows/bank/NoAdWindow.h"
#include "gui/windows/buy/BoostBuyWindow.h"
#include "gui/windows/buy/EnergyWindow.h"
#include "gui/windows/buy/TicketsBuyWindow.h"
#include "support/ExpectedProblems.h"

#include <fmt/format.h>

namespace rollgrave::test {
namespace {

using namespace gui;
using Texts = std::vector<std::string>;

class BankTest : public ShopTest {
protected:
    /// The counts of the slots "item_N", with "-" for one that is hidden.
    static Texts counts(const toolkit::Clip& page, int slots) {
        Texts seen;
        for (int i = 0; i < slots; ++i) {
            const toolkit::Clip& slot = page.clip(fmt::format("item_{}", i));
            // A hidden slot keeps its place in the list, so that a gap between two packs can be
            // told from a short shelf.
            seen.push_back(slot.visible() ? slot.text("count").text() : "-");
        }
        return seen;
    }
};

TEST_F(BankTest, ShelvesShowPacksInTheirOrderAndHideWhatIsNotOnSale) {
    // The packs are sorted by "show" and not by their place or value here: b with 1, d with 2, a
    // with 5, which gives x10, x20, x50. Pack c has 0 and is left out.
    user().getBank().update(parseJson(R"([
        {"id": "a", "item": 1, "val": 50, "show": 5}, {"id": "b", "item": 1, "val": 10, "show": 1},
        {"id": "c", "item": 1, "val": 99, "show": 0}, {"id": "d", "item": 1, "val": 20, "show": 2}])"));
    const toolkit::Clip& bank = opened(BankWindowNew::of());
    EXPECT_EQ(counts(bank.clip("items"), 6), (Texts{"x10", "x20", "x50", "-", "-", "-"}));
    // The new list holds nothing but packs of item 1, so these parts have nothing to sell.
    for (const char* missing : {"items.aim", "items.no_ad", "offer_item"}) {
        EXPECT_FALSE(bank.part(missing).visible()) << missing;
    }
    EXPECT_EQ(bank.part("items").y(), -242);

    // Inside the bank the purse must not open another window on top.
    press(bank.part("money_panel"));
    EXPECT_EQ(layer().numChildren(), 1);
    // The third slot holds pack a, the one with the highest "show".
    press(bank.part("items.item_2"));
    EXPECT_EQ(store.purchases, Texts{"a from BankWindowNew"});
    EXPECT_EQ(topWindow(), "none");

    // The same list leaves these two windows without goods: one loses its button, the other is
    // hidden as a whole.
    EXPECT_FALSE(opened(NoAdWindow::of()).part("btn_buy").visible());
    EXPECT_FALSE(opened(BankSubscribtionWindow::of()).visible());
}

TEST_F(BankTest, NoSlotReachesOverAnothersButton) {
    const toolkit::Clip& shelves = opened(BankWindowNew::of()).clip("items");
    for (const char* name : {"item_0", "item_1", "item_2", "item_3", "item_4", "item_5", "aim"}) {
        const toolkit::Clip& button = shelves.clip(name).clip("btn_buy");
        const Rect area = button.getBounds(nullptr);
        // Each button is probed near both ends as well as in the middle, since a neighbour's
        // picture would cover an end first. A button 200 wide that starts at 100 is touched at
        // 120, 200 and 280.
        for (const double across : {0.1, 0.5, 0.9}) {
            // The touch may land on a part inside the button, so containing the node that was hit
            // is enough.
            EXPECT_TRUE(button.contains(*stage().hitTest({area.x + area.width * across, area.center().y}))) << name;
        }
    }
}

TEST_F(BankTest, TurnedTheCoinsStandInOneRowAboveThePerksAndEveryButtonTakesItsTouch) {
    rotate();
    const toolkit::Clip& shelves = opened(BankWindowNew::of()).clip("items");
    // The buttons, as the slots' goods shine past their edges.
    const auto bounds = [&](std::string_view name) { return shelves.clip(name).part("btn_buy").getBounds(nullptr); };
    for (int i = 0; i < 6; ++i) {
        const std::string name = fmt::format("item_{}", i);
        EXPECT_NEAR(bounds(name).center().y, bounds("item_0").center().y, 0.01) << name;
        // Each button must start right of where the one before it ends; the first is held against
        // the screen's left edge at 0.
        EXPECT_GT(bounds(name).x, i > 0 ? bounds(fmt::format("item_{}", i - 1)).right() : 0.0) << name;
        EXPECT_LT(bounds(name).right(), stage().stageWidth()) << name;
    }
    for (const char* perk : {"aim", "ad"}) {
        EXPECT_GT(bounds(perk).y, bounds("item_0").bottom()) << perk;
        EXPECT_LT(bounds(perk).bottom(), stage().stageHeight()) << perk;
    }
    for (const char* name : {"item_0", "item_5", "aim"}) {
        const toolkit::Clip& button = shelves.clip(name).clip("btn_buy");
        EXPECT_TRUE(button.contains(*stage().hitTest(button.getBounds(nullptr).center()))) << name;
    }
}

TEST_F(BankTest, TurnedTheTabbedBankKeepsItsTabsAndAdvertInOneRowAboveThePage) {
    rotate();
    const auto bank = BankWindow::of(BankWindow::PAGE_PACKS);
    const toolkit::Clip& content = opened(bank);
    const auto bounds = [&](std::string_view name) { return content.part(name).getBounds(nullptr); };
    // The advert's button is checked just when it is on show. It shares the row with the tabs if
    // the middle height of bm_2 falls between its top and its bottom: with that middle at 50, a
    // button from 20 to 80 passes.
    if (content.part("btn_ad").visible()) {
        EXPECT_GT(bounds("btn_ad").x, bounds("bm_2").right());
        EXPECT_LT(bounds("btn_ad").y, bounds("bm_2").center().y);
        EXPECT_GT(bounds("btn_ad").bottom(), bounds("bm_2").center().y);
    }
    // The packs' page was asked for, so bm_1 is the chosen tab and must reach higher than bm_0.
    EXPECT_LT(bounds("bm_1").y, bounds("bm_0").y) << "the chosen tab stands out";
    // Without an offer the packs stand in the middle.
    EXPECT_NEAR(bounds("bm_content_1.item_1").center().x, stage().stageWidth() / 2.0, 1);
    press(content.part("bm_content_1.item_2.btn_buy"));
    EXPECT_EQ(store.purchases.size(), 1);
}

TEST_F(BankTest, TurnedEachBuyWindowSetsItsGoodsInOneRowRightOfItsTitleAtTheirUprightSize) {
    struct Case {
        std::function<CommonWindowPtr()> open;
        std::string_view button; ///< Of each slot.
        std::string_view aside;  ///< What the window offers beside its goods.
    };
    const Case cases[] = {
        {[] { return EnergyWindow::of(); }, "btn", "item_ad.btn"},
        {[] { return TicketsBuyWindow::of(); }, "btn_buy", "btn_ad"},
        {[] { return BoostBuyWindow::of(item("boost_dec_counter")); }, "btn_buy", "desc"},
    };
    for (const Case& shop : cases) {
        const auto bounds = [&](const toolkit::Clip& window, int slot) {
            return window.clip(fmt::format("item_{}", slot)).part(shop.button).getBounds(nullptr);
        };
        // Taken before the turn, from the first slot, as the measure for all three slots
        // afterwards.
        const double upright = bounds(opened(shop.open()), 0).height;
        layer().closeAll();
        host.run(1);
        rotate();
        const toolkit::Clip& window = opened(shop.open());
        const Rect title = window.part("title").getBounds(nullptr);
        const Rect aside = window.part(shop.aside).getBounds(nullptr);
        EXPECT_GT(aside.y, title.bottom()) << shop.aside;
        for (int i = 0; i < 3; ++i) {
            const Rect button = bounds(window, i);
            EXPECT_NEAR(button.center().y, bounds(window, 0).center().y, 0.01) << shop.aside << i;
            // The goods must clear both the title and what stands below it, whichever of the two
            // reaches further right.
            EXPECT_GT(button.x, std::max(title.right(), aside.right())) << shop.aside << i;
            EXPECT_LT(button.right(), stage().stageWidth()) << shop.aside << i;
            EXPECT_GT(button.height, upright * 0.85) << shop.aside << i;
            const toolkit::Clip& part = window.clip(fmt::format("item_{}", i)).clip(shop.button);
            EXPECT_TRUE(part.contains(*stage().hitTest(button.center()))) << shop.aside << i;
        }
        layer().closeAll();
        host.run(1);
        // A second call turns the device back, as the next window is first measured upright.
        rotate();
    }
}

TEST_F(BankTest, APerkThatIsOwnedIsNotSoldAgain) {
    give("item_aim", 1);
    const toolkit::Clip& aim = opened(BankWindowNew::of()).clip("items.aim");
    EXPECT_TRUE(aim.part("bought").visible());
    EXPECT_FALSE(aim.part("btn_buy").visible());
    // A tap on the slot itself must not buy either, now that its button is hidden.
    press(aim);
    EXPECT_EQ(store.purchases, Texts{});
}

TEST_F(BankTest, SubscriptionShowsItsTermsOrTheDaysLeft) {
    // With 0 of 30 days passed the club is on sale and names its full term. With 29 passed, 30 -
    // 29 leaves "1 day", and the active text stands in place of the button.
    for (const auto& [daysPassed, time, onSale] : {std::tuple{0, "30 days", true}, {29, "1 day", false}}) {
        // The doubled braces are how fmt writes single ones; the lone pair takes the days passed.
        user().getBank().update(parseJson(fmt::format(R"([{{"id": "20", "days": 30, "days_pass": {}}}])", daysPassed)));
        const toolkit::Clip& page = opened(BankSubscribtionWindow::of());
        EXPECT_EQ(page.text("time").text(), time);
        EXPECT_EQ(page.part("btn_buy").visible(), onSale);
        EXPECT_EQ(page.part("active_text").visible(), !onSale);
    }
}

TEST_F(BankTest, TurnedTheClubSetsItsPerksAndPriceRightOfItsTitleAtTheirUprightSizeAloneAndInTheBank) {
    const auto price = [](const toolkit::Clip& terms) { return terms.part("btn_buy").getBounds(nullptr); };
    const double upright = price(opened(BankSubscribtionWindow::of())).height;
    layer().closeAll();
    host.run(1);

    rotate();
    const auto bank = BankWindow::of(BankWindow::PAGE_SUBSCRIPTION);
    // The club's terms are looked at twice, as a page of the bank and as a window of their own.
    // Both are open together here, so one loop can check the two.
    const toolkit::Clip& page = opened(bank).clip("bm_content_2.terms");
    const toolkit::Clip& club = opened(BankSubscribtionWindow::of());
    for (const toolkit::Clip* terms : {&page, &club}) {
        const Rect title = terms->part("title").getBounds(nullptr);
        for (const char* part : {"money_text", "aim_text", "time", "btn_buy"}) {
            const Rect bounds = terms->part(part).getBounds(nullptr);
            EXPECT_GT(bounds.x, title.right()) << part;
            EXPECT_LT(bounds.right(), stage().stageWidth()) << part;
            EXPECT_LT(bounds.bottom(), stage().stageHeight()) << part;
        }
        EXPECT_GT(price(*terms).height, upright * 0.85);
    }
    press(club.part("btn_buy"));
    EXPECT_EQ(store.purchases, Texts{"20 from BankSubscribtionWindow"});
}

TEST_F(BankTest, TabbedBankKeepsItsPageThroughATurnAndNamesTheWindowBeforeIt) {
    // Opened first so that the bank has a window before it: the purchase at the end must carry
    // this one's name and not the bank's.
    opened(NoAdWindow::of());
    const auto bank = BankWindow::of();
    press(opened(bank).part("bm_1"));
    // Two turns end upright again, but the page has to outlast both of them.
    rotate();
    rotate();
    // The content is asked for again, as the turns may have replaced the clip that was opened
    // before.
    EXPECT_FALSE(bank->content().part("bm_content_0").visible());
    press(bank->content().part("bm_content_1.item_2.btn_buy"));
    EXPECT_EQ(store.purchases, Texts{"102 from NoAdWindow"});
}

TEST_F(BankTest, AnUnlistedBoostIsOfferedFromTheShopAndItsTwoSmallestPacks) {
    // The empty entry names no options for the boost, so the window has to find its own.
    user().getBoostShop().update(parseJson(R"({"20": ""})"), user().getShop(), user().getBank());
    user().getBank().update(parseJson(R"([
        {"id": "a", "item": 20, "val": 10}, {"id": "b", "item": 20, "val": 3}, {"id": "c", "item": 20, "val": 5}])"));
    std::string calls;
    const toolkit::Clip& window = opened(BoostBuyWindow::of(
        item("boost_add_balls"), [&] { calls += "bought "; }, [&] { calls += "closed "; }));
    // One piece comes from the shop, followed by the bank's packs of 3 and 5 in rising order. The
    // pack of 10 finds no slot, though it stands first in the list.
    EXPECT_EQ(counts(window, 3), (Texts{"x1", "x3", "x5"}));

    press(window.part("item_1.btn_buy"));
    EXPECT_EQ(store.purchases, Texts{"b from BoostBuyWindow"});
    // Asking the store closes the window but is not yet a purchase made, so the "bought" callback
    // stays silent.
    EXPECT_EQ(calls, "closed ");
}

TEST_F(BankTest, OptionsThatAreNotOnSaleLeaveNoSlot) {
    // The first option leads to a pack of 20. The second names a shop entry that is not there, and
    // no third is given, so both of those slots are hidden.
    user().getBoostShop().update(parseJson(R"({"20": {"item1": "bank:401", "item2": "shop:999"}})"), user().getShop(),
                                 user().getBank());
    EXPECT_EQ(counts(opened(BoostBuyWindow::of(item("boost_add_balls"))), 3), (Texts{"x20", "-", "-"}));

    // With the shop emptied the energy window has nothing to sell, but the way through an advert
    // must remain.
    user().getShop().update(Value::array());
    const toolkit::Clip& energy = opened(EnergyWindow::of());
    EXPECT_EQ(counts(energy, 3), (Texts{"-", "-", "-"}));
    EXPECT_TRUE(energy.part("item_ad.btn").visible());
}

TEST_F(BankTest, ARefusedPurchaseIsNotTakenForASuccess) {
    int bought = 0;
    // The purse shows enough money for the tap to be sent, and the refusal comes back as the error
    // expected at the end.
    pretendToOwn("Money1", 5000);
    const toolkit::Clip& window = opened(BoostBuyWindow::of(item("boost_add_balls"), [&] { ++bought; }));
    // After the refusal the callback has not run and the window is still open, so the player can
    // choose something else.
    press(window.part("item_1.btn_buy"));
    EXPECT_EQ(bought, 0);
    EXPECT_EQ(topWindow(), "BoostBuyWindow");

    // The first slot's purchase is granted: the callback runs once and the window closes.
    press(window.part("item_0.btn_buy"));
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(topWindow(), "none");
    expectProblems(host, {"AMF ERROR: not_enaugh_item_count\n"});
}

} // namespace
} // namespace rollgrave::test
