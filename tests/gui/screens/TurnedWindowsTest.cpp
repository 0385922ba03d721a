/*
 * Opens a series of windows upright, notes how tall their buttons are on the screen, turns the
 * device, opens each window again and compares. A table of cases says how to open a window and
 * what to tap before and after the measuring, and one loop takes them all through the same steps.
 * The cases share one display, store and group of settings, so each starts by closing what is open
 * and ends by turning the device back. Parts are looked up by path at each use, since the window
 * measured upright is not the one that is tapped later.
 */
#include "core/GameTimer.h"
#include "core/settings/Settings.h"
#include "core/text/Localization.h"
#include "gameplay/field/GameContainer.h"
#include "gui/results/ResultsTest.h"
#include "gui/windows/bank/NoAdWindow.h"
#include "gui/windows/common/GDPRWindow.h"
#include "gui/windows/common/InfoWindow.h"
#include "gui/windows/common/RateUsWindow.h"
#include "gui/windows/level/RibbonCommon.h"
#include "gui/windows/level/StartBallsWindow.h"
#include "gui/windows/offers/OfferBankWindows.h"
#include "gui/windows/offers/OfferLTFailWindow.h"
#include "gui/windows/offers/OfferLTWinWindow.h"
#include "gui/windows/rewards/BonusForLevelWindow.h"
#include "gui/windows/rewards/PayInfoWindowRotated.h"
#include "gui/windows/rewards/RewardInfoWithDoubleWindow.h"
#include "gui/windows/rewards/ServerDropWindow.h"
#include "gui/windows/tutorial/TutorFirstWindow.h"
#include "gui/windows/tutorial/TutorWindow.h"
#include "model/tables/economy/TankPrizes.h"

#include <functional>

namespace rollgrave::test {
namespace {

using namespace gui;

/// The windows that a turned device shows in a design of their own, each with the buttons that it must keep at
/// about their upright size and the taps that must still reach them.
class TurnedWindowsTest : public ResultsTest {
protected:
    struct Case {
        std::string_view window;
        // Runs once in each orientation, so whatever it sets up must bear being set up twice.
        std::function<void()> open;
        /// Tapped, in both orientations, before the buttons are measured.
        std::vector<std::string_view> staged;
        // Measured in both orientations; the heights are matched by their position in this list.
        std::vector<std::string_view> buttons;
        /// Tapped on the turned device; then `done` tells whether they did their work.
        std::vector<std::string_view> taps;
        // Asked once, while the device is still turned. Some of these also clear what they read,
        // so that a later case cannot pass on an earlier one's result.
        std::function<bool()> done;
    };

    // Tries the dotted path from the top window's content first, as in "stars.star_5". If that
    // finds nothing, or a part that is hidden, it looks for a visible node whose name equals the
    // whole text. The result is null when no window is open or nothing visible fits.
    static DisplayObject* find(std::string_view path) {
        if (layer().isEmpty()) {
            return nullptr;
        }
        const toolkit::Clip& top = content();
        DisplayObject* part = top.find<DisplayObject>(path);
        return part && part->isVisibleInTree() ? part : shown(path, top);
    }

    // A part that is not found gives an empty rectangle, whose height of 0 then fails the
    // comparison with an upright button.
    static Rect boundsOf(std::string_view path) {
        const DisplayObject* part = find(path);
        return part ? part->getBounds(nullptr) : Rect{};
    }

    void pressPart(std::string_view path) {
        // A failure here leaves just this function; the caller goes on with its next part.
        ASSERT_TRUE(find(path)) << path;
        tap(boundsOf(path).center());
        host.run(1.5);
    }

    /// Opens the window, lets it settle and taps what is staged.
    void stage(const Case& c) {
        layer().closeAll();
        host.run(1);
        c.open();
        host.run(1.5);
        ASSERT_EQ(topWindow(), c.window);
        for (const std::string_view part : c.staged) {
            pressPart(part);
        }
    }

    static bool closed(std::string_view window) { return topWindow() != window; }

    // Swaps the two sides of the screen, so a second call turns the device back.
    static void turn() { Display::current().resize(core::Game::height(), core::Game::width()); }

    // Starts a level on the first call and hands out the same field afterwards, as the window that
    // needs it is opened twice. The ribbon's time goes to 0 because the ribbon's own case leaves
    // it at 60, which would hold the level back. The field is ready once it awaits a shot.
    gameplay::GameContainer& field() {
        if (!root().getGameContainer()) {
            core::Settings::get().RIBBON_TIME = 0;
            root().play(newPlay());
            EXPECT_TRUE(
                host.runUntil([] { return root().getGameContainer() && root().getGameContainer()->isAwaitingShot(); }));
        }
        return *root().getGameContainer();
    }

    static std::shared_ptr<model::UserOfferBankPositionAbstract> offer(bool chest) {
        std::shared_ptr<model::UserOfferBankPositionAbstract> offer;
        if (chest) {
            offer = std::make_shared<model::UserOfferGA>(2);
        } else {
            offer = std::make_shared<model::UserOfferSK>(2);
        }
        // The keys end in the same 2 that the offer was built with, and the time lies 3600 ahead
        // of the game's clock, so that it has not passed when the window opens.
        offer->update(Value::object(
            {{"id:2", 2}, {"pos:2", "201"}, {"tm:2", static_cast<double>(core::GameTimer::get() + 3600)}}));
        return offer;
    }
};

TEST_F(TurnedWindowsTest, EachWindowKeepsItsButtonsAtAboutTheirUprightSizeOnTheScreenAndTheyStillWork) {
    // The buttons are looked for 1.5 seconds after a window opens, so they may not be held back
    // for longer.
    core::Settings::get().SHOW_CONTINUE_BUTTON_TIME = 0;
    bool called = false;
    const auto call = [&called] { called = true; };
    // Reads the flag and clears it in one step, as several cases share it.
    const auto wasCalled = [&called] { return std::exchange(called, false); };
    Deferred consent;
    Deferred announced;
    // The message window's buttons are the caller's, and go with the window.
    const auto yes = [&call] {
        const toolkit::ClipPtr button = toolkit::makeClip("btn_green");
        button->setName("btn_yes");
        button->setText("text", core::tr("yes"));
        button->onClick(call);
        return button;
    };
    const model::ItemCount money{item("Money1"), 600};
    const model::ItemCount tickets{item("Ticket"), 5};

    // RateUsWindow stands here twice: with five stars chosen its button must reach the callback,
    // while three stars and a tap lead to the low_rate part, where the button is measured but not
    // tapped. The buying cases want the window closed and store.credit filled, and take the credit
    // out so that the next one starts without it. ServerDropWindow needs btn_get tapped before its
    // other two buttons are measured.
    const std::vector<Case> cases = {
        {"GDPRWindow",
         [&] {
             // Renewed at each opening, so that the promise read at the end belongs to the window
             // on the turned device and not to the upright one.
             consent = Deferred();
             GDPRWindow::of(consent);
         },
         {},
         {"btn", "term1", "term2"},
         {"btn"},
         [&] { return consent.promise().isFulfilled(); }},
        {"TutorFirstWindow", [&] { TutorFirstWindow::of(call); }, {}, {"btn"}, {"btn"}, wasCalled},
        {"TutorWindow", [] { TutorWindow::ofGamePlay(); }, {}, {"btn"}, {"btn"}, [] { return closed("TutorWindow"); }},
        {"OfferLTWinWindow",
         [&] {
             OfferLTWinWindow::of({money, tickets}, call);
         },
         {},
         {"btn_ok"},
         {"btn_ok"},
         wasCalled},
        {"OfferLTFailWindow",
         [] { OfferLTFailWindow::of(); },
         {},
         {"btn_ok"},
         {"btn_ok"},
         [] { return closed("OfferLTFailWindow"); }},
        {"OfferGAWindow",
         [] { OfferGAWindow::of(std::static_pointer_cast<model::UserOfferGA>(offer(true)), false); },
         {},
         {"btn_buy"},
         {"btn_buy"},
         [&] { return closed("OfferGAWindow") && std::exchange(store.credit, {}); }},
        {"OfferSKWindow",
         [] { OfferSKWindow::of(std::static_pointer_cast<model::UserOfferSK>(offer(false)), false); },
         {},
         {"btn_buy"},
         {"btn_buy"},
         [&] { return closed("OfferSKWindow") && std::exchange(store.credit, {}); }},
        {"RateUsWindow",
         [&] { RateUsWindow::of(call, [](int, auto, auto) {}); },
         {"stars.star_5"},
         {"stars.star_1", "stars.star_5", "btn"},
         {"btn"},
         wasCalled},
        {"RateUsWindow",
         [] { RateUsWindow::of({}, [](int, auto, auto) {}); },
         {"stars.star_3", "btn"},
         {"btn"},
         {},
         [] { return content().part("low_rate").visible(); }},
        {"InfoWindow",
         [&] { InfoWindow::of("Welcome back", "Carry on?", InfoWindow::GREEN, {yes()}, true); },
         {},
         {"btn_yes", "btn_close"},
         {"btn_yes"},
         wasCalled},
        {"NoAdWindow",
         [] { NoAdWindow::of(); },
         {},
         {"btn_buy"},
         {"btn_buy"},
         [&] { return closed("NoAdWindow") && std::exchange(store.credit, {}); }},
        {"BonusForLevelWindow",
         [] { BonusForLevelWindow::of(*core::Game::getStaticData().getTankPrizes().getTankByLevelId(22)); },
         {},
         {"btn_ad", "btn_buy", "btn_ok"},
         {"btn_ok"},
         [] { return closed("BonusForLevelWindow"); }},
        {"PayInfoWindowRotated",
         [&] { PayInfoWindowRotated::of("", "You got", tickets); },
         {},
         {"btn_ok"},
         {"btn_ok"},
         [] { return closed("PayInfoWindowRotated"); }},
        {"PayInfoWindowRotated",
         [&] {
             PayInfoWindowRotated::ofLoot("chest", {money, tickets});
         },
         {},
         {"btn_ok"},
         {"btn_ok"},
         [] { return closed("PayInfoWindowRotated"); }},
        {"RewardInfoWithDoubleWindow",
         [&] { RewardInfoWithDoubleWindow::of("You got", tickets, &model::UserAdType::DOUBLE_STARS_EVENT_PRIZE); },
         {},
         {"btn_ad", "btn_no"},
         {"btn_no"},
         [] { return closed("RewardInfoWithDoubleWindow"); }},
        {"ServerDropWindow",
         [&] { ServerDropWindow::of(tickets); },
         {"btn_get"},
         {"btn_ad", "btn_ok"},
         {"btn_ad", "btn_ok"},
         [] { return closed("ServerDropWindow"); }},
        {"RibbonCommon",
         [&] {
             // Far longer than the few seconds that a case takes, so that the tap fulfils the
             // promise and not the ribbon running out.
             core::Settings::get().RIBBON_TIME = 60;
             announced = Deferred();
             RibbonCommon::of(announced, newPlay());
         },
         {},
         {"text", "area_name"},
         {"text"},
         [&] { return announced.promise().isFulfilled(); }},
        {"StartBallsWindow",
         [&] { StartBallsWindow::of(field()); },
         {},
         {"btn_ad"},
         {"btn_ad"},
         [] { return closed("StartBallsWindow"); }},
    };

    for (const Case& c : cases) {
        stage(c);
        std::vector<double> upright;
        for (const std::string_view button : c.buttons) {
            // Stops the test at a missing button: its height would be noted as 0, and any height
            // on the turned device would pass against that.
            ASSERT_TRUE(find(button)) << c.window << " " << button;
            upright.push_back(boundsOf(button).height);
        }

        turn();
        stage(c);
        for (std::size_t i = 0; i < c.buttons.size(); ++i) {
            const Rect bounds = boundsOf(c.buttons[i]);
            // A button 100 high when upright must be at least 85 high here; growing is allowed.
            EXPECT_GE(bounds.height, 0.85 * upright[i]) << c.window << " " << c.buttons[i];
            EXPECT_TRUE(bounds.x >= 0 && bounds.right() <= core::Game::width() && bounds.y >= 0 &&
                        bounds.bottom() <= core::Game::height())
                << c.window << " " << c.buttons[i];
        }
        for (const std::string_view part : c.taps) {
            pressPart(part);
        }
        EXPECT_TRUE(c.done()) << c.window;
        // Back to upright, since the next case begins with its upright sizes.
        turn();
    }
}

} // namespace
} // namespace rollgrave::test
