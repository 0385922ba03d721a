/*
 * Plays through the windows that hand out rewards: the prize wheel, the level prize, the server's
 * gift and the contents of a bought pack. The tests tap real buttons, advance the host's clock and
 * compare three things that must agree: what the window shows, what its callback reports and what
 * the player owns. Wheel tests go through `openWheel`, which keeps the window and gathers its
 * prizes, so both can still be read once the wheel is closing. Layout tests swap the display's
 * width and height and compare bounds on the stage.
 */
#include "ResultsTest.h"
#include "core/sound/SoundController.h"
#include "core/text/Localization.h"
#include "gui/windows/rewards/BonusForLevelWindow.h"
#include "gui/windows/rewards/PayInfoWindowRotated.h"
#include "gui/windows/rewards/ServerDropWindow.h"
#include "gui/windows/rewards/WheelWindow.h"

namespace rollgrave::test {
namespace {

using model::UserAdType;

class RewardWindowsTest : public ResultsTest {
protected:
    // Looked up by name among the audible sounds to tell whether the wheel is still heard turning.
    static constexpr const char* WHEEL_LOOP = "epic_diamond_roulette_loop";

    void openWheel(const UserAdType& kind = UserAdType::PRIZE_INGAME) {
        // Emptied for each wheel, so that a prize from an earlier spin is not taken for this
        // one's.
        prizes.clear();
        wheel = opened(gui::WheelWindow::of(kind, [this](const model::ItemCount& won) { prizes.push_back(won); }));
    }

    /// What the slot that stands highest holds.
    model::ItemCount underPointer() const {
        const toolkit::Clip* top = nullptr;
        for (int i = 0; i < model::UserWheel::ITEMS_COUNT; ++i) {
            const toolkit::Clip& slot = wheel->content().clip("wheel.item_" + std::to_string(i) + ".item");
            // Y grows downwards, so the smallest global y is the highest slot: of 300, 120 and 410
            // the second wins. Global positions are needed because the slots turn with the wheel.
            top = !top || slot.localToGlobal().y < top->localToGlobal().y ? &slot : top;
        }
        return top->value<model::ItemCount>("itemCount").value();
    }

    static double musicVolume() {
        double volume = 0;
        // Takes the loudest sound whose name starts with "music", so two tracks at 0.2 and 0.7
        // give 0.7, and silence gives 0.
        for (const auto& [name, heard] : audio().audible()) {
            volume = name.starts_with("music") ? std::max(volume, heard) : volume;
        }
        return volume;
    }

    static void openLevelPrize() {
        // The level must have a prize in the static data, as the result is dereferenced unchecked.
        // No time passes here, so callers that need the window settled run the host themselves.
        gui::BonusForLevelWindow::of(*core::Game::getStaticData().getTankPrizes().getTankByLevelId(LEVEL));
    }

    // Held here so that the wheel can be asked for its state and slots after it has left the
    // layer.
    std::shared_ptr<gui::WheelWindow> wheel;
    model::ItemList prizes;
};

TEST_F(RewardWindowsTest, TheWheelStopsOnThePrizeThatTheServerGranted) {
    for (int spin = 0; spin < 3; ++spin) {
        openWheel();
        const auto before = user().getItems().getAll();
        const int moneyBefore = owned("Money1");
        press("btn_rotate");
        // Still in mid-spin: the window can't be left, and neither the callback nor the player's
        // money may give the prize away early.
        host.run(5);
        EXPECT_FALSE(wheel->isBackBtnAvailable());
        EXPECT_THAT(prizes, testing::IsEmpty());
        EXPECT_EQ(owned("Money1"), moneyBefore);

        ASSERT_TRUE(host.runUntil([&] { return wheel->isHiding(); }));
        ASSERT_THAT(prizes, testing::ElementsAre(underPointer()));
        const model::Item* won = prizes[0].getItem();
        // A prize the player never held is missing from the snapshot and counts as 0. With 2 held
        // before and a prize of 3, the check below expects 5.
        const int had = won == item("Money1") ? moneyBefore : before.contains(won) ? before.at(won).count : 0;
        host.run(1.5); // the prize lands
        EXPECT_EQ(user().getItems().getCount(won), had + prizes[0].getCount());
    }
}

// The wheel's money is the player's once the wheel stops: the window's own purse shows it while the prize shows, and
// its flight, which only shows where it goes, adds nothing more.
TEST_F(RewardWindowsTest, TheWheelsMoneyIsCountedOnceWhenTheWheelStops) {
    bool wonMoney = false;
    // The prize isn't chosen by the test, so it spins until money comes up. Thirty spins without
    // any fail at the last check instead of passing with nothing tested.
    for (int spin = 0; spin < 30 && !wonMoney; ++spin) {
        openWheel();
        const int before = owned("Money1");
        press("btn_rotate");
        ASSERT_TRUE(host.runUntil([&] { return !prizes.empty(); }));
        wonMoney = prizes[0].getItem() == item("Money1");
        if (wonMoney) {
            // The one figure that everything below must show: 500 before and a prize of 100 give
            // "600".
            const std::string won = std::to_string(before + prizes[0].getCount());
            host.run(1); // the purse counts up to it
            EXPECT_EQ(wheel->content().text("money_panel.money").text(), won);
            // Four seconds, frame by frame, because a sum counted twice for a moment would be
            // missed by a look at the end alone.
            for (int frame = 0; frame < 4 * 60; ++frame) {
                ASSERT_EQ(std::to_string(owned("Money1")), won) << "frame " << frame;
                // The counter of the flying prize hangs on the stage itself, not in the window,
                // and comes and goes, so it is looked for in each frame.
                for (const DisplayObjectPtr& node : core::Game::getStage().children()) {
                    if (node->name() == "drop_counter") {
                        const auto drawn = node->as<Container>()->getChildAt(0)->as<toolkit::Clip>();
                        ASSERT_EQ(drawn->text("money").text(), won) << "frame " << frame;
                    }
                }
                host.run(1.0 / 60);
            }
            EXPECT_EQ(topWindow(), "");
            // Nothing may be left waiting in the drop container, or the same money would still be
            // held back from the count.
            EXPECT_EQ(root().getDropContainer()->getDroppedItemsCount(*item("Money1")), 0);
        }
        // Gives a wheel that won something else time to close before the next one opens.
        host.run(2);
    }
    EXPECT_TRUE(wonMoney);
}

TEST_F(RewardWindowsTest, TheWheelKeepsItsCountsUprightAndShowsThePrizeBeforeItCloses) {
    openWheel();
    const auto countsUpright = [&] {
        for (int i = 0; i < model::UserWheel::ITEMS_COUNT; ++i) {
            const Matrix drawn = wheel->content()
                                     .part("wheel.item_" + std::to_string(i) + ".item.count")
                                     .getTransformationMatrix(nullptr);
            // `b` is the tilt and `a` the upright part of the drawn matrix; measuring one against
            // the other makes the limit independent of scale. A count turned by 180 degrees has
            // `b` near 0 too, and is caught by its negative `a`.
            if (std::abs(drawn.b) > 1e-6 * drawn.a || drawn.a <= 0) {
                return false;
            }
        }
        return true;
    };
    EXPECT_TRUE(countsUpright());
    const int spins = user().getAds().getAvailableCount(UserAdType::PRIZE_INGAME);
    press("btn_rotate");
    // Five looks, 1.1 seconds apart, catch the wheel at different angles; a count that merely
    // started upright would tilt in one of them.
    for (int step = 0; step < 5; ++step) {
        host.run(1.1);
        EXPECT_TRUE(countsUpright()) << step;
    }

    // At the stop the counts change, the slot under the pointer lights up and the window stays a moment.
    ASSERT_TRUE(host.runUntil([&] { return !prizes.empty(); }));
    EXPECT_TRUE(countsUpright());
    EXPECT_FALSE(wheel->isHiding());
    // The spin is already taken off while the window is still open, and the label has to follow:
    // from 3 spins it must read as for 2.
    EXPECT_EQ(user().getAds().getAvailableCount(UserAdType::PRIZE_INGAME), spins - 1);
    EXPECT_EQ(content().text("wheel_count").text(), core::tr("wheel_count", spins - 1));
    host.run(1);
    const toolkit::Clip& won = content().clip("wheel");
    // Stays -1 if no slot has a light, which the assertion below turns into a clear failure.
    int lit = -1;
    for (int i = 0; i < model::UserWheel::ITEMS_COUNT; ++i) {
        lit = won.find<DisplayObject>("item_" + std::to_string(i) + ".slot_light") ? i : lit;
    }
    ASSERT_GE(lit, 0);
    // Ties the light to the pointer: the lit slot and the highest one must hold the same prize.
    EXPECT_EQ(won.clip("item_" + std::to_string(lit) + ".item").value<model::ItemCount>("itemCount"), underPointer());
    EXPECT_FALSE(wheel->isHiding());
    ASSERT_TRUE(host.runUntil([&] { return wheel->isHiding(); }));
}

TEST_F(RewardWindowsTest, AWheelThatTheGameClosesInMidSpinStillPays) {
    openWheel(UserAdType::ADD_BALLS_START);
    const int money = owned("Money1");
    press("btn_buy");
    host.run(1);
    EXPECT_TRUE(audio().audible().contains(WHEEL_LOOP));
    // Closes the window one second into the spin, long before the wheel would stop by itself.
    layer().closeAll();
    host.run(6);
    EXPECT_EQ(prizes.size(), 1u);
    // The price is paid once and not given back: 1000 with a price of 300 leaves 700.
    EXPECT_EQ(owned("Money1"), money - UserAdType::ADD_BALLS_START.getAdvert()->getPrice()->getCount());
    EXPECT_FALSE(audio().audible().contains(WHEEL_LOOP));
}

TEST_F(RewardWindowsTest, AnAnswerWithoutAKnownSlotIsAppliedWithoutASpin) {
    // Without slots the granted prize can't be found on the wheel, so there is nowhere to stop.
    user().getWheel() = {};
    openWheel();
    const int spins = user().getAds().getAvailableCount(UserAdType::PRIZE_INGAME);
    press("btn_rotate");
    // Checked without running the host: the window closes on the answer itself. The spin is still
    // spent, but the callback stays silent.
    EXPECT_TRUE(wheel->isHiding());
    EXPECT_THAT(prizes, testing::IsEmpty());
    EXPECT_EQ(user().getAds().getAvailableCount(UserAdType::PRIZE_INGAME), spins - 1);
    EXPECT_EQ(core::Game::touchLockCount(), 0);
}

TEST_F(RewardWindowsTest, APayerIsOfferedThePriceFirst) {
    // Opens a new window at each call, so the second look sees the paying data as updated in
    // between. The button with the smaller y stands higher.
    const auto buyingLeads = [] {
        openLevelPrize();
        return content().part("btn_buy").y() < content().part("btn_ad").y();
    };
    EXPECT_FALSE(buyingLeads());
    user().getPayingData().update(Value::object({{"user", Value::object({{"tpay", 1}})}}));
    EXPECT_TRUE(buyingLeads());
}

TEST_F(RewardWindowsTest, TurnedTheLevelPrizeStandsLeftOfItsButtonsAndAPayerStillSeesThePriceFirst) {
    Display::current().resize(core::Game::height(), core::Game::width());
    // The order matters: the paying data stays changed once updated, so the player who hasn't paid
    // must come first.
    for (const bool paying : {false, true}) {
        if (paying) {
            user().getPayingData().update(Value::object({{"user", Value::object({{"tpay", 1}})}}));
        }
        openLevelPrize();
        const auto bounds = [](std::string_view part) { return content().part(part).getBounds(nullptr); };
        for (const char* button : {"btn_ad", "btn_buy", "btn_ok"}) {
            EXPECT_GT(bounds(button).x, bounds("title").right()) << button;
            EXPECT_LE(bounds(button).right(), core::Game::width()) << button;
        }
        EXPECT_EQ(bounds("btn_buy").y < bounds("btn_ad").y, paying);
        EXPECT_GT(bounds("btn_ok").y, std::max(bounds("btn_ad").bottom(), bounds("btn_buy").bottom()));
        layer().close();
        host.run(1);
    }
}

TEST_F(RewardWindowsTest, TheMusicReturnsWhenTheLastResultWindowHasClosed) {
    // Lets the music reach full volume, so that the drop measured later is due to the windows.
    host.run(3);
    ASSERT_DOUBLE_EQ(musicVolume(), 1);
    opened(gui::ServerDropWindow::of({item("Ticket"), 4}));
    openLevelPrize();
    host.run(1);
    // Closes the upper of the two windows. The gift below is still open, so the music has to stay
    // at 0.3 until that one goes too.
    press("btn_ok");
    host.run(1);
    EXPECT_NEAR(musicVolume(), 0.3, 1e-6);
    layer().close();
    host.run(1);
    EXPECT_DOUBLE_EQ(musicVolume(), 1);
}

TEST_F(RewardWindowsTest, AGiftIsDoubledOnceAndStaysSoWhenTheDeviceTurns) {
    const int tickets = owned("Ticket");
    opened(gui::ServerDropWindow::of({item("Ticket"), 4}));
    EXPECT_FALSE(content().part("btn_ad").visible());
    // The advert's button is hidden until the gift is taken, and `press` fails on a hidden part.
    press("btn_get");
    press("btn_ad");
    host.run(1);
    // The player's count rises by 4 in all, while the label below shows the doubled gift, 4 + 4,
    // as "x8".
    EXPECT_EQ(owned("Ticket"), tickets + 4);

    // Turned after the doubling, so the new layout must neither bring back the old count nor offer
    // the advert again.
    Display::current().resize(core::Game::height(), core::Game::width());
    host.run(1);
    EXPECT_EQ(shown("count", content())->as<toolkit::ClipText>()->text(), "x8");
    EXPECT_FALSE(content().part("btn_ad").visible());
    EXPECT_FALSE(content().part("btn_get").visible());
    EXPECT_TRUE(content().part("btn_ok").visible());
}

TEST_F(RewardWindowsTest, MoneyThatAPictureStandsForShowsItsCoinBesideTheCount) {
    for (const auto& [icon, count, others] : {std::tuple{"bank_pack_2", 800, 2}, {"bank_item_6", 24000, 0}}) {
        SCOPED_TRACE(icon);
        model::ItemList loot{{item("Money1"), count}};
        // Adds `others` copies of a ticket entry: the first case has three entries, the second
        // money alone.
        loot.insert(loot.end(), others, {item("Ticket"), 3});
        opened(gui::PayInfoWindowRotated::ofLoot(icon, loot));
        const TextField& text = content().text("count");
        // Measures the drawn letters rather than the field, whose box may be wider than its text,
        // and carries them to stage coordinates to compare with the coin.
        const Rect letters = text.getTransformationMatrix(nullptr).apply(text.textBounds());
        const Rect coin = content().part("count_icon").getBounds(nullptr);
        ASSERT_GT(coin.width, 0);
        EXPECT_LT(coin.right(), letters.x) << "the coin stands left of the count, clear of it";
        EXPECT_NEAR(coin.center().y, letters.center().y, letters.height / 4);
        // From the coin's left edge to the last letter's right: 100 and 300 give 200, which must
        // lie within 2 of the window's origin.
        const double pairCentre = (coin.x + letters.right()) / 2;
        EXPECT_NEAR(pairCentre, content().localToGlobal().x, 2) << "the two stay centred together";
        layer().close();
        host.run(1);
    }

    // An item's own cell already shows what the count counts.
    opened(gui::PayInfoWindowRotated::ofLoot({}, {{item("Money1"), 100}}));
    EXPECT_EQ(content().clip("count_icon").numChildren(), 0);
}

TEST_F(RewardWindowsTest, TurnedTheWheelStandsLeftOfItsTitleAndButtonsAndStillStopsOnThePrize) {
    openWheel();
    // Turned while the wheel is already open, so this covers the new layout of a living window,
    // not just its building.
    Display::current().resize(core::Game::height(), core::Game::width());
    host.run(1);
    const auto bounds = [&](std::string_view part) { return wheel->content().part(part).getBounds(nullptr); };
    const Rect disc = bounds("wheel");
    for (const char* part : {"title", "btn_rotate", "btn_buy", "wheel_count"}) {
        EXPECT_GT(bounds(part).x, disc.right()) << part;
    }
    EXPECT_LT(bounds("btn_rotate").bottom(), bounds("btn_buy").y);
    EXPECT_GE(disc.y, 0);
    EXPECT_LE(disc.bottom(), core::Game::height());
    // The moon stands behind the wheel wherever the wheel stands.
    const Rect moon = wheel->content()
                          .getChildAt(wheel->content().getChildIndex(wheel->content().part("wheel")) - 1)
                          ->getBounds(nullptr);
    // The moon is found as the child one index below the wheel, which is drawn just before it. A
    // part added between the two would be measured instead.
    EXPECT_NEAR(moon.center().x, disc.center().x, 1);

    press("btn_rotate");
    ASSERT_TRUE(host.runUntil([&] { return wheel->isHiding(); }));
    // The stop is worked out for the turned layout too: the slot that ends highest must hold the
    // reported prize.
    EXPECT_THAT(prizes, testing::ElementsAre(underPointer()));
}

} // namespace
} // namespace rollgrave::test
