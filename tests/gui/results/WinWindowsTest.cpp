/*
 * Plays a level to a win and checks the windows that follow: the stars, keys, tickets and money
 * they show, the prizes that open after them, and their layout on an upright and a turned screen.
 * A test feeds a play with score, keys or tickets, settles it through finish(), and hands it to a
 * window's of(). Money and prizes are paid by finish(), so it has to come before any window whose
 * pay is checked. Time moves forward just as far as host.run() or host.runUntil() takes it, and
 * every wait below picks the moment of an opening, a flight or a closing that the next check looks
 * at.
 */
#include "ResultsTest.h"
#include "core/settings/Settings.h"
#include "gui/map/AreaProgressClip.h"
#include "gui/windows/win/GameWinBonusWindow.h"
#include "gui/windows/win/GameWinBossWindow.h"
#include "gui/windows/win/GameWinWindow.h"
#include "gui/windows/win/StarsEventPanel.h"
#include "mobile/Mobile.h"
#include "mobile/notifications/MobileNotifications.h"
#include "model/protocol/AMF.h"
#include "model/protocol/Queries.h"
#include "toolkit/anim/ClipAnim.h"

namespace rollgrave::test {
namespace {

class WinWindowsTest : public ResultsTest {
protected:
    /// Has the server take the play as won.
    void finish(gameplay::GameStats& play) {
        // The result is set before either getReport() below, so that both reports are taken from a
        // play already marked as won.
        play.setResult(gameplay::GameStats::WIN);
        model::Queries::gameStart(play.getReport(), model::AMF::readThen());
        user().getLevels().gameEnd(play.getReport(), {});
        // A moment of game time lets what the two calls above started run on before the test looks
        // at it.
        host.run(0.1);
    }
};

// One key and the score of the first star go in; the window must show that key and that star, and
// neither a second key, a third star nor tickets.
TEST_F(WinWindowsTest, ShowsOnlyWhatThePlayEarned) {
    adverts.ready = false;
    const auto play = newPlay();
    play->onRemoveKey();
    // Entry 0 is the score at which the first star is earned, so the play just reaches it.
    play->addScore(play->getLevel().getStarsData()[0]);
    finish(*play);
    opened(gui::GameWinWindow::of(play, {}));
    host.run(2);

    // Two stars are accepted as well as one, since the checks below need the first star earned and
    // the third not; star_2 is left unchecked.
    ASSERT_THAT(play->getStars(), testing::AnyOf(1, 2));
    EXPECT_EQ(content().anim("star_1").getLabel(), "idle");
    EXPECT_EQ(content().anim("star_3").getLabel(), "close");
    EXPECT_EQ(content().anim("keys.icon_1").getLabel(), "open");
    EXPECT_EQ(content().anim("keys.icon_2").getLabel(), "close");
    EXPECT_DOUBLE_EQ(content().part("keys").scale(), 1);
    // No ticket was collected, so the tickets' part is scaled away to nothing, while the keys'
    // part stands at full size.
    EXPECT_DOUBLE_EQ(content().part("tickets").scale(), 0);

    // The advert becomes ready while the window is already open, and the event tells the game of
    // it.
    adverts.ready = true;
    core::Game::getInstance().dispatchEventWith(core::UserDataEvent::UPDATE_ADS);
    EXPECT_FALSE(content().part("btn_ad").visible()) << "an advert that was missing at first stays away";
}

// The money that the level's end paid is seen flying from the window's coin to the map's counter, which counts it as
// it lands rather than showing it already on the map's first frame.
TEST_F(WinWindowsTest, TheWinsMoneyFliesFromTheWindowIntoTheMapsCounter) {
    adverts.ready = false;
    // Read before finish(), because the win is paid there. With 100 owned and 20 won, the balance
    // reads 120 after finish(), 100 while the window shows, and 120 again when the money has
    // landed.
    const int before = owned("Money1");
    const auto play = newPlay();
    finish(*play);
    const int won = play->getWinMoneyCount();
    // A win of nothing would make the balances before and after equal, and the checks below would
    // no longer tell them apart.
    ASSERT_GT(won, 0);
    ASSERT_EQ(owned("Money1"), before + won) << "paid by the level's end";
    opened(gui::GameWinWindow::of(play, {}));
    host.run(2);
    EXPECT_EQ(owned("Money1"), before) << "counted as flying while the window shows";
    press("btn_ok");
    // Long enough for the window to be gone, yet short enough that the drops are still in the air
    // and the counter shows the old sum.
    host.run(0.2);
    ASSERT_EQ(topWindow(), "");
    EXPECT_EQ(textOf("money_panel", "money"), std::to_string(before));
    // Counts the drops that lie directly on the stage, above the windows and the map; it does not
    // look inside other containers.
    const auto flying = [] {
        return std::ranges::count_if(core::Game::getStage().children(), [](const DisplayObjectPtr& node) {
            return node->as<gui::DropMovie>() != nullptr;
        });
    };
    EXPECT_GT(flying(), 0);
    host.run(3);
    EXPECT_EQ(flying(), 0);
    EXPECT_EQ(textOf("money_panel", "money"), std::to_string(before + won));
    EXPECT_EQ(owned("Money1"), before + won);
}

// The play has both a key and a ticket, so that both pills are drawn; the upright round runs first
// and the screen stays turned for the second.
TEST_F(WinWindowsTest, TheKeysAndTheTicketsAreWholePillsAsFarFromTheirEdgesUprightAndTurned) {
    const auto play = newPlay();
    play->onRemoveKey();
    play->onRemoveTicket();
    finish(*play);
    for (const bool turned : {false, true}) {
        if (turned) {
            // Swapping the two sides turns the screen: 1080 by 1920 becomes 1920 by 1080.
            Display::current().resize(core::Game::height(), core::Game::width());
        }
        const auto window = opened(gui::GameWinWindow::of(play, {}));
        host.run(3);
        const Rect keys = window->content().part("keys").getBounds(nullptr);
        const Rect tickets = window->content().part("tickets").getBounds(nullptr);
        const std::string where = turned ? "turned" : "upright";
        ASSERT_GT(keys.width, 0) << where;
        ASSERT_GT(tickets.width, 0) << where;
        EXPECT_GT(tickets.x, 0) << where;
        EXPECT_LE(keys.right(), core::Game::width()) << where;
        // The gap right of the keys must match the gap left of the tickets within 4 px: keys that
        // end 30 px from their edge allow tickets that start at 26 to 34.
        EXPECT_NEAR(core::Game::width() - keys.right(), tickets.x, 4) << where;
        // The first window is closed and given time to go, so that the second is measured alone in
        // the layer.
        layer().closeAll();
        host.run(1);
    }
}

TEST_F(WinWindowsTest, TurnedTheWindowKeepsItsSizeThroughResizesWithItsHaulsInTheScreensCorners) {
    const auto play = newPlay();
    play->onRemoveKey();
    finish(*play);
    Display::current().resize(core::Game::height(), core::Game::width());
    const auto window = opened(gui::GameWinWindow::of(play, {}));
    const toolkit::Clip& win = window->content();
    const double shown = win.scale();
    for (int resize = 0; resize < 3; ++resize) {
        // The size of the stage has not changed, so a layout that built on its own earlier result
        // would show as a scale that drifts from round to round.
        core::Game::getStage().dispatchEventWith(Stage::RESIZE);
        // The hauls hang from the corners of the screen, and are no part of what the drawing must make room for.
        EXPECT_DOUBLE_EQ(win.scale(), shown) << resize;
        // On a screen 1920 across, the keys start right of 1536 and the tickets end left of 384.
        EXPECT_GT(win.part("keys").getBounds(nullptr).x, core::Game::width() * 0.8);
        EXPECT_LT(win.part("tickets").getBounds(nullptr).right(), core::Game::width() * 0.2);
    }
    // Some 1340 high from its stars to its last button, the turned drawing fills most of the height.
    EXPECT_GT(1340 * shown, core::Game::height() * 0.8);
}

// The upright window is measured first, as the reference for the buttons' size; then a second
// window is opened on the turned screen, and its parts are compared with the ring and the bar.
TEST_F(WinWindowsTest, TurnedThePanelWithItsRingAndStarsBarStandsLeftOfFullSizedButtonsThatStillWork) {
    const auto play = newPlay();
    finish(*play);
    const auto buttonHeight = [](const gui::GameWinWindow& window) {
        return window.content().part("btn_ok").getBounds(nullptr).height;
    };
    const double upright = buttonHeight(*opened(gui::GameWinWindow::of(play, {})));
    layer().closeAll();
    host.run(1);

    Display::current().resize(core::Game::height(), core::Game::width());
    // A count instead of a flag, so that a callback run twice would show as 2.
    int closed = 0;
    const auto window = opened(gui::GameWinWindow::of(play, [&] { ++closed; }));
    host.run(2);
    // The level's prize that opens over it.
    layer().close();
    host.run(1);
    ASSERT_EQ(topWindow(), "GameWinWindow");
    // Finds a child of the window's content by its C++ class, as the ring and the bar are told
    // apart by type here. The type_identity argument carries the class, which a lambda's template
    // parameter could otherwise not easily be given.
    const auto added = [&]<class Part>(std::type_identity<Part>) -> const DisplayObject& {
        for (const DisplayObjectPtr& child : content().children()) {
            if (dynamic_cast<const Part*>(child.get())) {
                return *child;
            }
        }
        throw std::logic_error("missing");
    };
    const DisplayObject& ring = added(std::type_identity<gui::AreaProgressClip>{});
    const DisplayObject& bar = added(std::type_identity<gui::StarsEventPanel>{});
    // The code's ring and bar stand where the turned panel has room for them.
    EXPECT_EQ(ring.position(), content().part("ring").position());
    EXPECT_EQ(bar.position(), content().part("stars_bar").position());
    // The box around both drawings; its right edge is the line that every part listed below must
    // stay right of.
    const Rect left = ring.getBounds(nullptr).united(bar.getBounds(nullptr));
    EXPECT_GE(left.x, 0);
    for (const char* part : {"title", "money", "btn_ok", "btn_ad", "btn_no_ads"}) {
        const Rect bounds = content().part(part).getBounds(nullptr);
        EXPECT_GT(bounds.x, left.right()) << part;
        EXPECT_LE(bounds.right(), core::Game::width()) << part;
        EXPECT_GE(bounds.y, 0) << part;
        EXPECT_LE(bounds.bottom(), core::Game::height()) << part;
    }
    // A button 200 px high upright must stay above 170 px when turned.
    EXPECT_GT(buttonHeight(*window), upright * 0.85);

    press("btn_ad");
    host.run(0.5);
    EXPECT_FALSE(content().part("btn_ad").visible()) << "the doubling was granted";
    press("btn_ok");
    EXPECT_EQ(closed, 1);
}

TEST_F(WinWindowsTest, TurnedTheBonusAndBossWinsShowTheirPrizeLeftOfFullSizedButtonsThatStillWork) {
    // open builds the window around the given closing callback, and pressed names the button that
    // must lead to that callback; it also tells the cases apart in the messages.
    struct Case {
        std::function<gui::CommonWindowPtr(Callback)> open;
        std::vector<std::string_view> right; ///< What stands beside the prize.
        std::string_view pressed;
    };
    const Case cases[] = {
        {[this](Callback closed) {
             // A fresh play for each call, as every case opens its window twice. The ticket is
             // what makes the window offer btn_ad, the button this case presses.
             const auto play = newPlay();
             play->onRemoveTicket();
             finish(*play);
             return gui::GameWinBonusWindow::of(play, std::move(closed));
         },
         {"title", "money", "btn_ok", "btn_ad"},
         "btn_ad"},
        {[](Callback closed) { return gui::GameWinBossWindow::of(newPlay(), std::move(closed)); },
         {"title", "items", "btn_ok"},
         "btn_ok"},
    };
    for (const Case& win : cases) {
        const auto buttonHeight = [] { return content().part("btn_ok").getBounds(nullptr).height; };
        opened(win.open({}));
        const double upright = buttonHeight();
        layer().closeAll();
        host.run(1);

        Display::current().resize(core::Game::height(), core::Game::width());
        bool closed = false;
        opened(win.open([&] { closed = true; }));
        host.run(2);
        const Rect prize = content().part("anim").getBounds(nullptr);
        EXPECT_GE(prize.x, 0) << win.pressed;
        for (const std::string_view part : win.right) {
            const Rect bounds = content().part(part).getBounds(nullptr);
            EXPECT_GT(bounds.x, prize.right()) << win.pressed << " " << part;
            EXPECT_LE(bounds.right(), core::Game::width()) << win.pressed << " " << part;
            EXPECT_GE(bounds.y, 0) << win.pressed << " " << part;
            EXPECT_LE(bounds.bottom(), core::Game::height()) << win.pressed << " " << part;
        }
        EXPECT_GT(buttonHeight(), upright * 0.85) << win.pressed;
        press(win.pressed);
        // The callback need not come in the frame of the press, so the test waits for it.
        EXPECT_TRUE(host.runUntil([&] { return closed; })) << win.pressed;
        // A second swap of the sides brings the upright screen back for the next case's reference.
        Display::current().resize(core::Game::height(), core::Game::width());
    }
}

// Two wins at full score bring the stars event to a reward. The button is then pressed while it is
// still transparent, and both prizes must open all the same, one after the other.
TEST_F(WinWindowsTest, PrizesStillOpenAfterAnEarlyTapOnTheTransparentButton) {
    const auto play = newPlay();
    play->addScore(play->getMaxScore());
    finish(*play);
    const auto earlier = std::make_shared<gameplay::GameStats>(model::UserLevel(LEVEL));
    earlier->addScore(earlier->getMaxScore());
    finish(*earlier);
    ASSERT_TRUE(user().getStarsEvent().getCurrentReward());

    int closed = 0;
    const auto window = gui::GameWinWindow::of(play, [&] { ++closed; });
    // Waits just until the window has finished its opening tween, when btn_ok can take a tap but
    // has not faded in yet.
    ASSERT_TRUE(host.runUntil([&] { return window->isShownAndCompleteTween(); }));
    EXPECT_EQ(content().part("btn_ok").alpha(), 0);
    press("btn_ok");
    EXPECT_EQ(closed, 1);

    host.run(0.5);
    EXPECT_EQ(topWindow(), "RewardInfoWithDoubleWindow");
    host.run(0.3);
    EXPECT_EQ(topWindow(), "BonusForLevelWindow");
    // The event's reward has been used up by the window that showed it, so it cannot be given
    // again.
    EXPECT_FALSE(user().getStarsEvent().getCurrentReward());
    EXPECT_FALSE(play->isInterstitialAvailable());
    EXPECT_EQ(closed, 1);
}

// The window is built while the runtime is inactive, and two seconds pass without its show. Its
// figure must still stand at the first moment of "open", and move once the runtime is active.
TEST_F(WinWindowsTest, AWindowsFiguresStartWithItsShowNotWithItsBuilding) {
    runtime().setActive(false);
    const auto window = gui::GameWinBossWindow::of(newPlay(), {});
    host.run(2);
    const auto* moon = dynamic_cast<const toolkit::ClipAnim*>(window->content().clip("anim").getChildAt(0).get());
    ASSERT_TRUE(moon);
    EXPECT_EQ(moon->getLabel(), "open");
    EXPECT_EQ(moon->getTime(), 0);

    runtime().setActive(true);
    host.run(0.3);
    EXPECT_EQ(moon->getLabel(), "open");
    EXPECT_GT(moon->getTime(), 0);
}

// Without a ticket there is nothing to multiply, so btn_ad is hidden and btn_ok is opaque at once.
// With one ticket btn_ad is there, and taking it ends with 3 shown.
TEST_F(WinWindowsTest, TicketsAreMultipliedOnlyWhenThereAreAny) {
    const auto play = newPlay();
    opened(gui::GameWinBonusWindow::of(play, {}));
    EXPECT_FALSE(content().part("btn_ad").visible());
    EXPECT_EQ(content().part("btn_ok").alpha(), 1);
    press("btn_ok");

    play->onRemoveTicket();
    finish(*play);
    bool closed = false;
    const auto window = opened(gui::GameWinBonusWindow::of(play, [&] { closed = true; }));
    press("btn_ad");
    // Touches are locked while the advert runs; the last check sees that the lock is given back,
    // or the game would stay deaf to taps.
    EXPECT_EQ(core::Game::touchLockCount(), 1);
    ASSERT_TRUE(host.runUntil([&] { return closed; }));
    EXPECT_EQ(window->content().text("money").text(), "3");
    EXPECT_EQ(core::Game::touchLockCount(), 0);
}

TEST_F(WinWindowsTest, AnIosPlayerIsAskedForNotificationsOnceAfterTheChosenLevel) {
    // Set before boot(), so that the game starts up with this build type.
    config.set("buildType", "4");
    boot();
    host.run(1.5);
    core::Settings::get().IOS_ASK_NOTIFY = LEVEL;
    // Two wins in a row, of which just one may lead to the question.
    for (int win = 0; win < 2; ++win) {
        opened(gui::GameWinWindow::of(newPlay(), {}));
        press("btn_ok");
        host.run(1);
    }
    EXPECT_TRUE(mobile::Mobile::getNotifications().isEnableRemoteNotification());
    EXPECT_THAT(host.console(), testing::ContainsRegex("Ask for server notifications"));
    // A dot may not match a line break in a regular expression, so (.|\n)* is used to span the
    // console's lines between a first and a second question.
    EXPECT_THAT(host.console(), Not(testing::ContainsRegex("Ask for server notifications(.|\n)*Ask for server")));
}

} // namespace
} // namespace rollgrave::test
