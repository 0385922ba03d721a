/*
 * Drives the moves between map, offer screen and level, and checks what is on screen, which level
 * runs and what is charged after each. A test boots at a chosen progress, acts through the root
 * container or by taps, lets the host run for a while and then looks. Time is simulated, so the
 * run lengths are part of the checks: several catch an animation halfway and again at its end.
 * Tests that provoke failures finish by naming the problems they expect in the log.
 */
#include "ScreensTest.h"
#include "core/GameTimer.h"
#include "core/ports/ScreensPort.h"
#include "core/text/Localization.h"
#include "gameplay/field/GameContainer.h"
#include "gui/map/AreaContainer.h"
#include "gui/map/AreaProgressClip.h"
#include "gui/screens/OfferAreaContainer.h"
#include "gui/windows/win/GameWinOfferWindow.h"
#include "model/protocol/AMF.h"
#include "model/protocol/Queries.h"
#include "model/tables/StaticData.h"
#include "support/ExpectedProblems.h"
#include "toolkit/anim/ClipAnim.h"

#include <fmt/format.h>

namespace rollgrave::test {
namespace {

class ScreenSwitch : public ScreensTest {
protected:
    // Gives 0 while no level runs, which is how the tests tell that a start was refused.
    static int runningLevel() { return core::ScreensPort::get().currentLevelId(); }

    /// A player on the map who has entered the levels against time.
    std::shared_ptr<model::UserOfferLT> enterOffer() {
        // Progress and clock are set before the boot, so the game starts up with both already in
        // place.
        storeProgress(22);
        host.shiftClock(3600);
        boot();
        const auto offer = user().getOffers().getByType<model::UserOfferLT>(model::UserOfferType::LEVEL_FOR_TIME);
        user().getSettings().setParam("tutor_7", 1);
        // The callback holds its own copy of the pointer, so the offer outlives the wait. Entering
        // has the following run to complete; windows that came up meanwhile are then closed, and a
        // further second passes so that callers start from a quiet map.
        offer->whenLoad([offer] { offer->enter([] {}); });
        host.run(1.5);
        root().getWindowContainer()->closeAll();
        host.run(1);
        return offer;
    }
};

TEST_F(ScreenSwitch, TheMapOffersTheBonusLevelThenTheCommonOneThenTheBoss) {
    struct Case {
        int level;
        std::vector<int> alsoWon;
        std::string label;
        int played;
    };
    // The first two cases differ only in the bonus level being won: at level 10 the button offers
    // 20001 until that is done, then level 10 itself. At 26 the boss, 10001, comes ahead of the
    // common level.
    for (const Case& each :
         {Case{10, {}, "Bonus level", 20001}, {10, {20001}, "Level 10", 10}, {26, {}, "Boss fight", 10001}}) {
        bootOnMap(each.level, each.alsoWon);
        EXPECT_EQ(textOf("btn_play", "text"), each.label);
        root().playCurrentLevel(false);
        host.run(0.1);
        EXPECT_EQ(runningLevel(), each.played);
        EXPECT_FALSE(shown("map"));
        root().showLevels();
    }
}

TEST_F(ScreenSwitch, ALevelThatIsRefusedOrHasNoRecordLeavesTheOldScreenUp) {
    bootOnMap(3);
    // Two different failures: the first level has a record but the id 0, the second has an id and
    // no record. Both are tried before the host runs, so neither may disturb the other.
    root().playLevel(model::UserLevel(0, levels[1]));
    root().playLevel(model::UserLevel(777));
    host.run(0.5);
    EXPECT_EQ(runningLevel(), 0);
    EXPECT_TRUE(shown("map"));
    // A lock left behind by a failed start would keep the map from taking touches.
    EXPECT_EQ(core::Game::touchLockCount(), 0);
    EXPECT_THAT(host.console(), testing::HasSubstr("level 0 was refused"));
    expectProblems(host, {"level 777 has no record", "level 0 was refused", "AMF ERROR: no_level\n"});
}

TEST_F(ScreenSwitch, ALevelThatCannotBeSavedIsRefusedWithANoticeAtEachTryAndStartsOnceTheDiskTakesWrites) {
    providePorts = {}; // the game's own windows
    bootOnMap(3);
    gui::WindowContainer& layer = *root().getWindowContainer();
    // Answers true for whatever path and write step it is asked about, so no write succeeds. It is
    // set after the boot, which can still save normally.
    runtime().storage().injectFaults([](std::string_view, Folder::WriteStep) { return true; });
    // Whatever else the map brings up, such as a start offer, may be open beside them.
    const auto openMessages = [&] {
        // Collects one text for each open InfoWindow, and an empty one if its text field is not
        // shown, so a blank notice still counts as a window.
        std::vector<std::string> texts;
        for (const DisplayObjectPtr& child : layer.children()) {
            if (const auto window = child->as<gui::CommonWindow>(); window && window->getClassName() == "InfoWindow") {
                const auto* text = dynamic_cast<TextField*>(shown("text", *window));
                texts.push_back(text ? text->text() : "");
            }
        }
        return texts;
    };
    const std::vector<std::string> notice{core::tr("progress_not_saved")};
    // Comparing with a list of one catches a missing notice as well as a doubled one. Each notice
    // is hidden and given a second to go; otherwise the second attempt would find two.
    for (int attempt = 1; attempt <= 3; ++attempt) {
        SCOPED_TRACE(fmt::format("attempt {}", attempt));
        root().playCurrentLevel(false);
        host.run(1);
        EXPECT_EQ(runningLevel(), 0);
        EXPECT_EQ(openMessages(), notice);
        // Stops here if another window lies on top, because hide() would then close the wrong one
        // and spoil the next attempt.
        ASSERT_EQ(layer.getTopWindow()->getClassName(), "InfoWindow");
        layer.getTopWindow()->hide();
        host.run(1);
    }

    // An empty function removes the fault. The same session must now be able to start the level,
    // without a new boot.
    runtime().storage().injectFaults({});
    // Read before playing, while it still names the level that the button is about to start.
    const std::optional<model::UserLevel> next = root().nextLevel();
    ASSERT_TRUE(next);
    root().playCurrentLevel(false);
    host.run(0.1);
    EXPECT_EQ(runningLevel(), next->getId());
    expectProblems(host, {"progress cannot be saved", "WRITE FILE ERROR", "AMF ERROR: not_saved", "was refused",
                          "cannot append to"});
}

TEST_F(ScreenSwitch, TheOfferScreensPlayTakesItsTouchUprightAndTurned) {
    for (const bool turned : {false, true}) {
        SCOPED_TRACE(turned ? "turned" : "upright");
        // Boots afresh on each pass, so the turned case does not inherit the level started by the
        // upright one.
        const auto offer = enterOffer();
        root().toOfferArea(offer);
        if (turned) {
            // Height is passed as width and the other way round, which turns the screen by a
            // quarter. The offer screen is already open, so it has to lay itself out again.
            Display::current().resize(core::Game::height(), core::Game::width());
            host.run(0.1);
        }
        ASSERT_TRUE(shown("btn_play"));
        const Rect play = shown("btn_play")->getBounds(nullptr);
        const Rect screen{0, 0, double(core::Game::width()), double(core::Game::height())};
        // The part of the button that lies on the screen equals the whole button only if no edge
        // sticks out.
        EXPECT_EQ(play.intersection(screen), play) << "wholly on the screen";
        tap("btn_play"); // at its centre, which nothing of the HUD may cover
        EXPECT_EQ(runningLevel(), 30001);
        if (turned) {
            // Swapping the sides a second time brings back the upright size.
            Display::current().resize(core::Game::height(), core::Game::width());
        }
    }
}

TEST_F(ScreenSwitch, TheOfferScreensLittleMapKeepsMovingOnTheCurrentLevelWhenTheDeviceTurns) {
    const auto offer = enterOffer();
    root().toOfferArea(offer);
    // Searches depth first for a clip whose label starts with "st_". It is held in a std::function
    // so that it can call itself by name. The pointer returned does not own the clip, so it may be
    // used only while the screen keeps it.
    const std::function<toolkit::ClipAnim*(const Container&)> mapIn = [&](const Container& parent) {
        for (const DisplayObjectPtr& child : parent.children()) {
            if (const auto anim = child->as<toolkit::ClipAnim>(); anim && anim->getLabel().starts_with("st_")) {
                return anim.get();
            }
            const auto inner = child->as<Container>();
            if (toolkit::ClipAnim* found = inner ? mapIn(*inner) : nullptr) {
                return found;
            }
        }
        return static_cast<toolkit::ClipAnim*>(nullptr);
    };
    // The labels count from zero, so a current level with id 1 would show "st_0".
    const std::string current = fmt::format("st_{}", offer->getCurrentLevel()->getId() - 1);
    for (int turn = 0; turn < 3; ++turn) {
        SCOPED_TRACE(turn);
        host.run(0.5);
        // Looked up again on each pass, since a turn may replace the clip found before. The passes
        // see the screen as opened, after one turn and after two; being on the stage and playing
        // shows that the clip found is the live one.
        const toolkit::ClipAnim* map = mapIn(*root().getOfferContainer());
        ASSERT_TRUE(map);
        EXPECT_FALSE(map->isDisposed());
        EXPECT_TRUE(map->stage());
        EXPECT_TRUE(map->isPlaying());
        EXPECT_EQ(map->getLabel(), current);
        Display::current().resize(core::Game::height(), core::Game::width());
    }
}

TEST_F(ScreenSwitch, AnOfferLevelCostsEnergyAndTheHudFollowsTheScreens) {
    const auto offer = enterOffer();
    EXPECT_TRUE(shown("offer_lt") && shown("btn_shop") && !shown("energy_panel"));

    root().toOfferArea(offer);
    EXPECT_TRUE(!shown("offer_lt") && shown("btn_shop"));
    EXPECT_EQ(textOf("energy_panel", "time"), "Full");
    EXPECT_EQ(textOf("btn_play", "energy"), "-1");

    tap("btn_play");
    EXPECT_EQ(runningLevel(), 30001);
    // The panel read "Full" and the button "-1", so 4 left means that one was taken from 5. The
    // charge is already visible when the tap returns.
    EXPECT_EQ(user().getEnergy(), 4);
    EXPECT_FALSE(root().getOfferContainer() || shown("btn_shop") || shown("money_panel") || shown("btn_sound_on"));
    // The HUD comes with the launcher.
    ASSERT_TRUE(host.runUntil([] { return root().getGameContainer()->isAwaitingShot(); }));
    // Checked again once the launcher is ready, because the HUD that arrives with it could bring
    // the map's buttons back.
    host.run(0.5);
    EXPECT_FALSE(shown("btn_shop") || shown("money_panel") || shown("btn_sound_on"));
    // The word under the sound switch stays, even where the switches are hidden.
    const auto* soundText = dynamic_cast<TextField*>(shown("sound_text"));
    ASSERT_TRUE(soundText);
    EXPECT_EQ(soundText->text(), "on");
}

TEST_F(ScreenSwitch, AnOfferLevelThatTheServerRefusesForWantOfEnergyOffersEnergy) {
    const auto offer = enterOffer();
    root().toOfferArea(offer);
    tap("btn_play");
    ASSERT_EQ(runningLevel(), 30001);
    root().toOfferArea(offer);
    // The device's clock goes back while an answer from elsewhere keeps the game on the old time: the game counts
    // energy that the server on the device does not.
    const std::int64_t before = core::GameTimer::get();
    host.shiftClock(-7200);
    core::GameTimer::update(before);
    // The game itself must believe there is energy; otherwise the refusal would not have to come
    // from the server's answer.
    ASSERT_GE(user().getEnergy(), 1);
    // Drops what was opened earlier, so the comparison below sees just the windows that this tap
    // brings up.
    windows.opened.clear();

    tap("btn_play");
    host.run(1.5);
    EXPECT_EQ(runningLevel(), 0);
    EXPECT_TRUE(root().getOfferContainer());
    EXPECT_EQ(windows.opened, "energy");
    EXPECT_EQ(core::Game::touchLockCount(), 0);
    expectProblems(host, {"AMF ERROR: not_enaugh_energy\n", "level 30001 was refused"});
}

TEST_F(ScreenSwitch, TheOfferWinWindowGrowsItsTrackFromItsShow) {
    const auto offer = enterOffer();
    root().toOfferArea(offer);
    tap("btn_play");
    gameplay::GameContainer* field = root().getGameContainer();
    ASSERT_TRUE(field && field->getStats().getUserOffer());
    // Made inactive before the window is created. The two seconds that follow would be long enough
    // for the track to finish growing, so a scale still at 0 shows that the growth has not begun.
    runtime().setActive(false);
    const auto window = gui::GameWinOfferWindow::of(field->shareStats(), {});
    host.run(2);
    const auto& track = *window->content().clip("anim").getChildAt(0);
    EXPECT_FALSE(track.visible());
    EXPECT_EQ(track.scale(), 0);

    runtime().setActive(true);
    host.run(0.1);
    EXPECT_TRUE(track.visible());
    // A tenth of a second after activation the track must be under way but not done. The bounds
    // are wide so as not to depend on the exact easing; the end value of 0.85 is checked after
    // another second.
    EXPECT_GT(track.scale(), 0.1);
    EXPECT_LT(track.scale(), 0.8);
    host.run(1);
    EXPECT_DOUBLE_EQ(track.scale(), 0.85);
}

TEST_F(ScreenSwitch, AnExpiredOfferLeavesOnlyTheMap) {
    const auto offer = enterOffer();
    // Counted before the offer screen is first opened, as the measure for the last check: a screen
    // left behind, even a hidden one, would raise the number.
    const int childrenOnMap = root().numChildren();
    root().toOfferArea(offer);
    // Game time is put at the exact end of the offer, so that moment must already count as
    // expired.
    core::GameTimer::update(offer->getTimeEnd());
    host.run(1.1);
    EXPECT_FALSE(root().getOfferContainer());
    EXPECT_FALSE(shown("offer_lt"));

    // Asking for the expired offer again must neither open its screen nor take the map away.
    root().toOfferArea(offer);
    EXPECT_FALSE(root().getOfferContainer());
    EXPECT_TRUE(shown("map"));
    EXPECT_EQ(root().numChildren(), childrenOnMap);
}

TEST_F(ScreenSwitch, OnlyATapOnTheCurrentAreaStartsALevel) {
    bootOnMap(3);
    // A window counts as a start too, since a tap on the current area may open one before any
    // level runs.
    const auto started = [&] { return runningLevel() != 0 || !root().getWindowContainer()->isEmpty(); };
    const Point centre = root().getAreaContainer()->ring()->localToGlobal();
    Display& display = Display::current();
    display.pointerDown(centre);
    // Dragging down brings the islands above into view. The pointer goes up where it was moved to,
    // and two seconds pass so that the map is at rest before the tap.
    display.pointerMove({centre.x, centre.y + 450});
    host.run(0.5);
    display.pointerUp({centre.x, centre.y + 450});
    host.run(2);
    tap(Point{centre.x, 300}); // The second area, which has come into view.
    EXPECT_FALSE(started());

    // The ring's place is asked for again, because the drag has moved it away from the centre
    // noted earlier.
    tap(root().getAreaContainer()->ring()->localToGlobal());
    EXPECT_TRUE(started());
}

TEST_F(ScreenSwitch, BeatingTheBossClearsTheAreaAndMovesTheRingOn) {
    bootOnMap(26);
    const gui::AreaContainer& map = *root().getAreaContainer();
    // Kept across the return to the map, so the labels read later belong to this same picture; it
    // must not be replaced while the area clears. The cast to a reference throws if the picture is
    // of another type.
    const auto& firstArea = dynamic_cast<toolkit::ClipAnim&>(*shown("map_1"));
    const auto stats = std::make_shared<gameplay::GameStats>(model::UserLevel(10001));
    stats->setResult(gameplay::GameStats::WIN);
    // The win is reported without playing the level. The map is shown from the answer's callback,
    // by which time the progress it reads includes the boss. The callback refers to local
    // variables, so it has to run before the test ends, during the waits below.
    model::Queries::gameEnd(stats->getReport(), model::AMF::readThen([&] { root().showLevels(stats); }));
    // Caught in between: the ring has already shrunk away while the area still looks uncleared.
    host.run(0.9);
    EXPECT_EQ(firstArea.getLabel(), "dirt_idle");
    EXPECT_EQ(map.ring()->scale(), 0);

    host.run(5);
    EXPECT_EQ(firstArea.getLabel(), "clear_idle");
    EXPECT_EQ(map.ring()->getUserArea().getId(), 2);
    EXPECT_EQ(map.ring()->scale(), 1);
    // The map must have scrolled along with the ring, bringing it to within 100 units of the
    // middle of the screen.
    EXPECT_NEAR(map.ring()->localToGlobal().y, core::Game::height() / 2.0, 100);
    EXPECT_EQ(shown("btn_play")->alpha(), 1);
    EXPECT_EQ(textOf("btn_play", "text"),
              fmt::format("Level {}", core::Game::getStaticData().getAreas().getById(2)->getFromLevel()));
}

TEST_F(ScreenSwitch, TheRingFillsByTheShareOfLevelsAndMarksWhatIsLeft) {
    EXPECT_NEAR(gui::AreaProgressClip::pointAt(0.56).x, -390.7, 0.1);
    EXPECT_NEAR(gui::AreaProgressClip::pointAt(0.56).y, 217.4, 0.1);

    bootOnMap(16, {20001});
    const model::UserArea& current = *user().getAreas().getCurrent();
    const model::Area& area = *current.getArea();
    // The cast comes before the division, which would otherwise drop the fraction. In an area of
    // 25 levels starting at 1, level 11 gives 10 / 25 = 0.4 and level 21 gives 0.8.
    const auto shareOf = [&](int level) {
        return static_cast<double>(level - area.getFromLevel()) / current.getLevelsCount();
    };
    const auto ring = core::Game::getStage().addChild(create<gui::AreaProgressClip>(current));
    const auto bar = ring->getChildAt(0)->as<toolkit::ClipAnim>();
    ring->setLevel(11);
    // The first call sets the starting point at once, the second moves on from it over one second.
    // Half a second later the bar should be midway, at 0.6 for shares of 0.4 and 0.8; the
    // tolerance of 0.02 leaves room for the length of a frame.
    ring->setLevel(21, 1);
    host.run(0.5);
    EXPECT_NEAR(bar->getTime() / bar->getTotalTime(), (shareOf(11) + shareOf(21)) / 2, 0.02);
    host.run(2);
    EXPECT_NEAR(bar->getTime() / bar->getTotalTime(), shareOf(21), 1e-9);

    // After the bar, a ticket on the level after each bonus level of the area until it is won, then a skull on the
    // level of each boss of the area, crossed once it is beaten.
    struct Marker {
        int level;
        bool shown;
        bool isSkull;
    };
    const model::UserLevels& won = user().getLevels();
    std::vector<Marker> markers;
    for (const model::BonusLevel& bonus : core::Game::getStaticData().getBonusLevels().getAll()) {
        // Both ends belong to the area. The marker stands one level further on: a bonus level that
        // follows level 9 is marked on level 10.
        if (bonus.getLevelPast() >= area.getFromLevel() && bonus.getLevelPast() <= area.getToLevel()) {
            // A ticket already won stays in the list as hidden, because its marker is still
            // expected among the ring's children and holds its place in the order.
            markers.push_back({bonus.getLevelPast() + 1, !won.isLevelFinished(bonus.getId()), false});
        }
    }
    for (const model::Boss* boss : area.getBosses()) {
        markers.push_back({boss->getBossLevel(), true, true});
    }
    // The extra one is the bar, child 0, so marker i is child i + 1. The count must match before
    // the loop, which relies on the children standing in the order of this list.
    ASSERT_EQ(ring->numChildren(), markers.size() + 1);
    for (std::size_t i = 0; i < markers.size(); ++i) {
        SCOPED_TRACE(markers[i].level);
        const auto& marker = *ring->getChildAt(static_cast<int>(i) + 1);
        EXPECT_EQ(marker.visible(), markers[i].shown);
        EXPECT_NEAR(marker.x(), gui::AreaProgressClip::pointAt(shareOf(markers[i].level)).x, 0.1);
        EXPECT_NEAR(marker.y(), gui::AreaProgressClip::pointAt(shareOf(markers[i].level)).y, 0.1);
        if (const auto* skull = dynamic_cast<const toolkit::Clip*>(&marker); markers[i].isSkull) {
            ASSERT_TRUE(skull);
            // Exactly one of the two parts may show, so a skull that is both crossed and plain, or
            // neither, fails.
            EXPECT_EQ(skull->part("win").visible(), won.isLevelFinished(markers[i].level));
            EXPECT_EQ(skull->part("common").visible(), !won.isLevelFinished(markers[i].level));
        }
    }
}

} // namespace
} // namespace rollgrave::test
