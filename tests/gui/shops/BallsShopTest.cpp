/*
 * Opens the ball shop with chosen items in the player's purse and reads the outcome from the
 * display tree: which controls a tab shows, which slot carries the active mark, how far a page
 * spreads. Items are given before the window opens. An unlock locks the screen's touches while it
 * runs, so the time until the lock count is back at 0 tells whether a roulette was played.
 */
#include "ShopTest.h"
#include "gui/windows/balls/BallsShopWindow.h"
#include "support/ExpectedProblems.h"

#include <fmt/format.h>

namespace rollgrave::test {
namespace {

using gui::BallsShopWindow;

class BallsShopTest : public ShopTest {
protected:
    /// The numbers of the slots that are marked as the active ball.
    static std::string marked(const toolkit::Clip& shop) {
        // Two marks at once would give a text such as "03", so comparing with "3" also proves that
        // the old mark is gone.
        std::string slots;
        for (int i = 0; i < 9; ++i) {
            slots += shop.part(fmt::format("bm_content.tile_{}.green", i)).visible() ? std::to_string(i) : "";
        }
        return slots;
    }

    /// Taps the unlock button, and gives the seconds for which the screen then takes no touches.
    double unlock(const toolkit::Clip& shop) {
        tap(shop.part("btn_convert"));
        int ticks = 0;
        // The first half of the condition is always true and is there to count how often it is
        // asked, which is taken as once per tick.
        EXPECT_TRUE(host.runUntil([&] { return ++ticks > 0 && core::Game::touchLockCount() == 0; }));
        return static_cast<double>(ticks) / Runtime::TICKS_PER_SECOND;
    }
};

TEST_F(BallsShopTest, EachPageShowsTheControlsOfItsPriceUprightOrTurned) {
    give("Key", 2);
    for (const bool turned : {false, true}) {
        SCOPED_TRACE(turned ? "turned" : "upright");
        if (turned) {
            rotate();
        }
        const toolkit::Clip& shop = opened(BallsShopWindow::of());
        // No tickets have been given, so the button is visible but takes no touch.
        EXPECT_FALSE(shop.part("btn_convert").touchable());
        // The first tab comes again at the end, to show that its controls return after the other
        // pages.
        for (const auto& [tab, expected] : {std::pair{"bm_1", "bm_content btn_convert "},
                                            {"bm_2", "bm_content keys "},
                                            {"bm_3", "coming_soon "},
                                            {"bm_0", "bm_content btn_convert "}}) {
            // The purses in the corner and the screen's edges leave every tab whole.
            const Rect drawn = shop.part(tab).getBounds(nullptr);
            // A rectangle that equals its own intersection with the stage lies wholly inside it.
            EXPECT_EQ(drawn.intersection(stage().area()), drawn) << tab;
            for (const char* purse : {"money_panel", "tickets_panel"}) {
                EXPECT_FALSE(drawn.intersects(shop.part(purse).getBounds(nullptr))) << tab << " " << purse;
            }
            press(shop.part(tab));
            std::string visible;
            for (const char* part : {"bm_content", "btn_convert", "keys", "coming_soon"}) {
                // The names are joined in a fixed order, so a control too many fails the
                // comparison as well as one too few.
                visible += shop.part(part).visible() ? fmt::format("{} ", part) : "";
            }
            EXPECT_EQ(visible, expected) << tab;
        }
        EXPECT_EQ(shop.anim("keys.key_2").getLabel(), "open");
        EXPECT_EQ(shop.anim("keys.key_3").getLabel(), "close");
        layer().close();
        host.run(1);
    }
}

TEST_F(BallsShopTest, TurnedEveryPageFillsTheWindowAcrossAsTheFirstDoes) {
    give("Key", 2);
    rotate();
    const toolkit::Clip& shop = opened(BallsShopWindow::of());
    // What a page shows, less the tabs, the purses and the slab that every page shares.
    const auto spanned = [&] {
        std::optional<Rect> page;
        for (const char* part : {"bm_content", "coming_soon", "keys", "btn_convert", "btn_ad"}) {
            if (const DisplayObject& shown = shop.part(part); shown.isVisibleInTree()) {
                const Rect bounds = shown.getBounds(nullptr);
                page = page ? page->united(bounds) : bounds;
            }
        }
        return page.value_or(Rect{});
    };
    const Rect first = spanned();
    // The first page is the yardstick for the others, so it must be wide itself, or narrow pages
    // would pass.
    EXPECT_GT(first.width, stage().area().width * 0.7);
    for (const char* tab : {"bm_1", "bm_2", "bm_3"}) {
        press(shop.part(tab));
        const Rect page = spanned();
        EXPECT_GT(page.width, first.width * 0.9)
            << tab
            << fmt::format(" spans [{:.0f} {:.0f}], the first page [{:.0f} {:.0f}]", page.x, page.right(), first.x,
                           first.right());
        EXPECT_EQ(page.intersection(stage().area()), page) << tab;
    }
}

TEST_F(BallsShopTest, OnlyAnOwnedBallCanBeChosen) {
    give("ball_4", 1);
    const toolkit::Clip& shop = opened(BallsShopWindow::of());
    // Slots count from 0 and balls from 1: ball_4 sits in item_3, while item_2 holds a ball that
    // is not owned.
    press(shop.part("bm_content.item_2"));
    EXPECT_EQ(marked(shop), "0");
    press(shop.part("bm_content.item_3"));
    EXPECT_EQ(marked(shop), "3");
}

TEST_F(BallsShopTest, RouletteRunsOnlyWhileThereIsAChoice) {
    // With these six and the first ball owned, just slots 7 and 8 are left. The first unlock has
    // two to choose from and plays the roulette; the second has one and is over almost at once.
    // The tickets pay for both at 15 each.
    for (int ball = 2; ball <= 7; ++ball) {
        give(fmt::format("ball_{}", ball), 1);
    }
    give("Ticket", 30);
    const toolkit::Clip& shop = opened(BallsShopWindow::of());
    EXPECT_NEAR(unlock(shop), 2.7, 0.2);
    const std::string first = marked(shop);
    EXPECT_NEAR(unlock(shop), 0.2, 0.2);
    EXPECT_TRUE(first + marked(shop) == "78" || first + marked(shop) == "87") << first << marked(shop);
    EXPECT_FALSE(shop.part("btn_convert").visible());
}

TEST_F(BallsShopTest, ARefusalStartsNoRoulette) {
    // The purse shows enough tickets for the button to work, but the request is answered with the
    // error expected below.
    pretendToOwn("Ticket", 15);
    const toolkit::Clip& shop = opened(BallsShopWindow::of());
    EXPECT_LT(unlock(shop), 0.15);
    EXPECT_EQ(marked(shop), "0");
    expectProblems(host, {"AMF ERROR: not_enaugh_item_count\n"});
}

TEST_F(BallsShopTest, TurningTheDeviceInMidRouletteKeepsTheBallAndFreesTheScreen) {
    give("Ticket", 15);
    const auto window = BallsShopWindow::of();
    press(opened(window).part("btn_convert"));
    // Without a lock at this point the roulette would not be running, and the turn would prove
    // nothing.
    ASSERT_GT(core::Game::touchLockCount(), 0);
    rotate();
    // Longer than the roulette's 2.7 seconds or so.
    host.run(3);
    EXPECT_EQ(core::Game::touchLockCount(), 0);
    // The 15 tickets are spent, so the unlock went through in spite of the turn.
    EXPECT_EQ(user().getItems().getCount(&item("Ticket")), 0);
}

} // namespace
} // namespace rollgrave::test
