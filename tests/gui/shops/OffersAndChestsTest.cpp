/*
 * Opens the offer, key chest, daily gift and daily chest windows and checks what the player would
 * see, both upright and turned. A test grants items or builds an offer, opens a window through
 * `opened`, taps its parts with `press` and reads the result from clips found by name. Both
 * helpers run the host for 1.5 seconds, so countdowns and animations move on with each call. Tests
 * that compare the two layouts close the first window before they turn the stage and open a new
 * one.
 */
#include "ShopTest.h"
#include "core/GameTimer.h"
#include "gui/windows/bank/NoAdWindow.h"
#include "gui/windows/chests/DailyChestsWindow.h"
#include "gui/windows/chests/KeyMaraphoneWindow.h"
#include "gui/windows/offers/OfferBankWindows.h"
#include "gui/windows/offers/OfferMaraphoneWindow.h"
#include "model/tables/economy/Offers.h"
#include "model/user/offers/UserOfferMaraphone.h"
#include "support/ExpectedProblems.h"

#include <fmt/format.h>

namespace rollgrave::test {
namespace {

using namespace gui;

class OffersAndChestsTest : public ShopTest {
protected:
    // The end is an absolute game time fixed at this call: at time 1000, `offerEndingIn(4)` sends
    // 1004. Whatever the host runs before the window gets its turn therefore counts against the
    // offer. The field names end in the offer's id, 2, and must match the id given to the
    // constructor.
    static std::shared_ptr<model::UserOfferGA> offerEndingIn(int seconds) {
        auto offer = std::make_shared<model::UserOfferGA>(2);
        offer->update(Value::object(
            {{"id:2", 2}, {"pos:2", "201"}, {"tm:2", static_cast<double>(core::GameTimer::get() + seconds)}}));
        return offer;
    }
};

TEST_F(OffersAndChestsTest, CountdownIsWrittenAtOnceAndClosesTheWindowAtZero) {
    const auto window = OfferGAWindow::of(offerEndingIn(4), false);
    // Read before the host runs at all, so the text has to be written while the window is built,
    // not on a first tick.
    EXPECT_EQ(window->content().text("time").text(), "00:00:04");
    host.run(2.5);
    EXPECT_EQ(topWindow(), "OfferGAWindow");
    // Together with the 2.5 seconds above this makes 4.5, just past the end of the offer. Nobody
    // taps, so the window has to close by itself.
    host.run(2);
    EXPECT_EQ(topWindow(), "none");
}

TEST_F(OffersAndChestsTest, AnOfferThatEndsInTheQueueGivesWayToTheNextWindow) {
    std::string shown;
    Scope scope;
    // Notes each window as it starts to show, so the string gives both the order and the number of
    // showings.
    scope.listen(core::Game::getInstance(), CommonWindowEvent::SHOW_START, [&](Event& event) {
        shown += fmt::format("{} ", CommonWindowEvent::windowOf(event)->getClassName());
    });
    // Already over when it is created, so it must leave no trace in `shown`.
    OfferGAWindow::of(offerEndingIn(0), false);
    const auto first = NoAdWindow::of();
    // This offer ends while `first` still covers it, as the host runs 3 seconds before the hide.
    // The 60 second offer behind it is the one that should come up.
    OfferGAWindow::of(offerEndingIn(2), true);
    OfferGAWindow::of(offerEndingIn(60), true);
    host.run(3);
    first->hide();
    host.run(2);
    EXPECT_EQ(shown, "NoAdWindow OfferGAWindow ");
    // Both offers have the same class name, so the string cannot tell them apart. One window still
    // standing two seconds after the hide, with an empty queue, shows that the longer offer came
    // up and nothing is stuck behind it.
    EXPECT_EQ(layer().numChildren(), 1);
    EXPECT_EQ(CommonWindow::queueLength(), 0u);
}

TEST_F(OffersAndChestsTest, KeyChestsLetThePlayerGoWithKeysLeftOnceAllAreOpen) {
    give("Key", 10);
    const toolkit::Clip& chests = opened(KeyMaraphoneWindow::of());
    // Nine chests against ten keys: 10 - 9 leaves 1. Each chest is pressed twice, so the 18
    // presses must spend 9 keys and the second press on a chest must cost nothing.
    for (int i = 0; i < 9; ++i) {
        // Checked before each opening, so the ways out stay hidden while even the last chest is
        // closed. The `||` makes one visible button enough to fail.
        EXPECT_FALSE(chests.part("btn_close").visible() || chests.part("btn_ok").visible()) << i;
        const DisplayObject& chest = chests.part(fmt::format("item_{}.over_mask", i));
        press(chest);
        press(chest);
    }
    EXPECT_EQ(user().getItems().getCount(&item("Key")), 1);
    EXPECT_TRUE(chests.part("btn_close").visible() && chests.part("btn_ok").visible());
    EXPECT_FALSE(chests.part("btn_buy").visible() || chests.part("btn_ad").visible());
}

TEST_F(OffersAndChestsTest, TurnedTheChestsStandLeftOfTheBestPrizeAndTheButtonsAndEveryOneOpens) {
    give("Key", 10);
    // Turned before the window opens, so the window is laid out for the wide stage from the start.
    rotate();
    const toolkit::Clip& chests = opened(KeyMaraphoneWindow::of());
    // Bounds taken against no parent are in stage coordinates, so parts nested in different clips
    // can be compared with each other and with the stage's size. They are measured anew on each
    // call.
    const auto bounds = [&](std::string_view name) { return chests.part(name).getBounds(nullptr); };
    for (int i = 0; i < 9; ++i) {
        const std::string chest = fmt::format("item_{}.over_mask", i);
        EXPECT_LT(bounds(chest).right(), bounds("best_reward_text").x) << i;
        EXPECT_LT(bounds(chest).right(), bounds("keys").x) << i;
        EXPECT_LT(bounds(chest).right(), bounds("btn_ok").x) << i;
        EXPECT_GE(bounds(chest).y, 0) << i;
        EXPECT_LE(bounds(chest).bottom(), stage().stageHeight()) << i;
        // Opening goes on between the measurements, so each later chest is also checked with the
        // earlier ones already open.
        press(chests.part(chest));
        press(chests.part(chest));
    }
    EXPECT_EQ(user().getItems().getCount(&item("Key")), 1);
    EXPECT_TRUE(chests.part("btn_ok").visible());
    EXPECT_LE(bounds("btn_ok").bottom(), stage().stageHeight());
}

TEST_F(OffersAndChestsTest, TurnedTheButtonsForMoreKeysStandApartRightOfTheChestsPanel) {
    // One key opens `item_0` and leaves eight chests closed with nothing to open them, the state
    // in which the window offers more keys.
    give("Key", 1);
    rotate();
    const toolkit::Clip& chests = opened(KeyMaraphoneWindow::of());
    press(chests.part("item_0.over_mask"));
    press(chests.part("item_0.over_mask"));
    const auto bounds = [&](std::string_view name) { return chests.part(name).getBounds(nullptr); };
    const Rect panel = bounds("panel");
    // One hundredth of the stage's width: on a stage 1920 wide the buttons must keep 19.2 clear of
    // the panel and of the right edge.
    const double margin = 0.01 * stage().stageWidth();
    // Whether the advert shows depends on the network: where it stands does not.
    for (const char* name : {"btn_ad", "btn_buy"}) {
        const Rect button = bounds(name);
        // An empty rectangle overlaps nothing and could pass the checks below without a button
        // being there.
        ASSERT_FALSE(button.isEmpty()) << name;
        EXPECT_GE(button.x, panel.right() + margin)
            << name << fmt::format(" from {:.0f}, the panel to {:.0f}", button.x, panel.right());
        EXPECT_LE(button.right(), stage().stageWidth() - margin) << name;
        EXPECT_FALSE(button.intersects(bounds("btn_ok"))) << name;
    }
    EXPECT_TRUE(chests.part("btn_buy").isVisibleInTree());
    EXPECT_FALSE(bounds("btn_ad").intersects(bounds("btn_buy")));
}

TEST_F(OffersAndChestsTest, AnOpenedChestShowsItsPrizesCountLargeBelowItsIconUprightAndTurned) {
    // Both layouts run in one test. The window is closed at the end of each pass, and the turned
    // pass rotates back, so it leaves the stage as it found it.
    for (const bool turned : {false, true}) {
        SCOPED_TRACE(turned ? "turned" : "upright");
        give("Key", 10);
        if (turned) {
            rotate();
        }
        const toolkit::Clip& chests = opened(KeyMaraphoneWindow::of());
        for (int i = 0; i < 9; ++i) {
            // One press per chest here, so that the prize is still on show when it is measured.
            press(chests.part(fmt::format("item_{}.over_mask", i)));
        }
        host.run(3);
        int counted = 0;
        for (int i = 0; i < 9; ++i) {
            // The prize hangs on a bone of the chest's animation, so it is fetched through the
            // bone and not as a named part of the cell.
            const auto cell = chests.clip(fmt::format("item_{}", i)).anim("chest").getBoneContent("prize");
            ASSERT_TRUE(cell) << i;
            const auto& prize = cell->as<toolkit::Clip>();
            ASSERT_TRUE(prize) << i;
            const TextField& count = prize->text("count");
            // A prize without a visible count has nothing to measure. `counted` makes sure that
            // the loop did not skip all nine.
            if (count.text().empty() || !count.visible()) {
                continue;
            }
            ++counted;
            const Rect icon = prize->part("icon").getBounds(nullptr);
            // Measures the letters themselves, carried into stage coordinates, because the text
            // field's box can be larger than what is written in it.
            const Rect letters = count.getTransformationMatrix(nullptr).apply(count.textBounds());
            const std::string where = fmt::format(
                "chest {}: count [{:.0f} {:.0f} {:.0f} {:.0f}], icon [{:.0f} {:.0f} {:.0f} {:.0f}]", i, letters.x,
                letters.y, letters.right(), letters.bottom(), icon.x, icon.y, icon.right(), icon.bottom());
            // The letters may reach into the lowest tenth of the icon: for an icon from 100 to 300
            // they must start at 280 or lower.
            EXPECT_GE(letters.y, icon.bottom() - icon.height * 0.1) << "below the icon; " << where;
            EXPECT_GE(letters.height, 50) << "reads at a glance; " << where;
        }
        EXPECT_GT(counted, 0) << "the fixture's chests hold some prize of more than one";
        layer().close();
        host.run(1);
        if (turned) {
            rotate();
        }
    }
}

TEST_F(OffersAndChestsTest, TurnedTheDailyGiftsStandRightOfTheirTitleAndButtonsAtTheirUprightSize) {
    const auto thirdDay = [] {
        auto offer = std::make_shared<model::UserOfferMaraphone>(6);
        Value action = Value::object({{"id:6", 6}, {"day:6", 3}, {"rwrd_day:6", 3}});
        const Value& days =
            core::Game::getStaticData().getOffers().getByType(model::UserOfferType::MARAPHONE)->getData()["days"];
        // Copies the rewards of the shipped table into the update, one key per day and offer: day
        // 1 of offer 6 goes under `rwrd:1:6`. The tiles thus show real rewards at their real size.
        for (int day = 1; day <= offer->getMaxDay(); ++day) {
            action.set(fmt::format("rwrd:{}:6", day), days[day]["rwrd"]);
        }
        offer->update(action);
        return OfferMaraphoneWindow::of(offer);
    };
    const auto height = [](const toolkit::Clip& gifts) { return gifts.part("day_1").getBounds(nullptr).height; };
    // Kept as a plain number, because the upright window is closed before the turned one is
    // measured.
    const double upright = height(opened(thirdDay()));
    layer().closeAll();
    host.run(1);

    rotate();
    const toolkit::Clip& gifts = opened(thirdDay());
    const auto bounds = [&](std::string_view name) { return gifts.part(name).getBounds(nullptr); };
    // The rightmost edge of the title and both buttons. With edges at 400, 520 and 480 each tile
    // must start beyond 520.
    const double left = std::max({bounds("title").right(), bounds("btn_ok").right(), bounds("btn_ad").right()});
    for (int day = 1; day <= 7; ++day) {
        const Rect tile = bounds(fmt::format("day_{}", day));
        EXPECT_GT(tile.x, left) << day;
        EXPECT_LT(tile.right(), stage().stageWidth()) << day;
        EXPECT_GE(tile.y, 0) << day;
        EXPECT_LE(tile.bottom(), stage().stageHeight()) << day;
    }
    // Allows a loss of less than 15 percent: a tile 200 high upright must stay above 170 when
    // turned.
    EXPECT_GT(height(gifts), upright * 0.85);
    EXPECT_GT(bounds("btn_ok").y, bounds("desc").bottom());
    press(gifts.part("btn_ok"));
    EXPECT_NE(topWindow(), "OfferMaraphoneWindow");
}

TEST_F(OffersAndChestsTest, TurnedTheDailyChestsLieOnCardsRightOfTheirTitleWithButtonsOfTheirUprightSize) {
    // A slot holds both buttons, and the visible one decides which is measured, so the tests hold
    // whether or not the chest is free at the moment.
    const auto button = [](const toolkit::Clip& chests, std::string_view chest) -> const toolkit::Clip& {
        const toolkit::Clip& slot = chests.clip(chest);
        return slot.clip(slot.part("btn_free").visible() ? "btn_free" : "btn_buy");
    };
    const double upright = button(opened(DailyChestsWindow::of()), "item_2").getBounds(nullptr).height;
    layer().closeAll();
    host.run(1);

    rotate();
    const toolkit::Clip& chests = opened(DailyChestsWindow::of());
    const Rect title = chests.part("title").getBounds(nullptr);
    // The cards' words and buttons, as their chests shine past their edges.
    const auto card = [&](std::string_view chest) {
        const toolkit::Clip& slot = chests.clip(chest);
        return slot.part("title").getBounds(nullptr).united(button(chests, chest).getBounds(nullptr));
    };
    // The cards stand one under the other, with the first on top.
    EXPECT_GT(card("item_2").y, card("item_1").bottom());
    for (const Rect& words : {card("item_1"), card("item_2")}) {
        EXPECT_GT(words.x, title.right());
        EXPECT_LT(words.right(), stage().stageWidth());
        EXPECT_GE(words.y, 0);
        EXPECT_LE(words.bottom(), stage().stageHeight());
    }
    for (const char* chest : {"item_1", "item_2"}) {
        const toolkit::Clip& tapped = button(chests, chest);
        EXPECT_GT(tapped.getBounds(nullptr).height, upright * 0.85) << chest;
        // The topmost node at the button's centre must belong to the button. This fails if
        // something lies over it, such as the shine of a neighbouring chest, even when the size is
        // right.
        EXPECT_TRUE(tapped.contains(*stage().hitTest(tapped.getBounds(nullptr).center()))) << chest;
    }
}

TEST_F(OffersAndChestsTest, AChestThatTheServerRefusesStaysClosed) {
    // The client counts one key and the server none, so the tap gets as far as the server and is
    // refused there.
    pretendToOwn("Key", 1);
    const toolkit::Clip& cell = opened(KeyMaraphoneWindow::of()).clip("item_4");
    press(cell.part("over_mask"));
    EXPECT_EQ(cell.anim("chest").getLabel(), "close");
    // The chest must take taps again after the refusal, or the player could not try it a second
    // time.
    EXPECT_TRUE(cell.part("over_mask").touchable());
    expectProblems(host, {"AMF ERROR: not_enaugh_item_count\n"});
}

} // namespace
} // namespace rollgrave::test
