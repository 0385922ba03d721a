/*
 * Plays levels and opens the windows around them, and checks what their buttons do and where their
 * parts stand, upright and turned. The fixture stores a small level before any boot; startLevel
 * brings a test to its first shot, while the window tests mostly open their window straight from
 * the map. Turning is a resize with width and height swapped, and layouts are compared by their
 * bounds on the screen, which include the window's scale. Windows and turns are given time to
 * settle before most measurements and taps, since the layout moves while they open.
 */
#include "ScreensTest.h"
#include "core/settings/Settings.h"
#include "gameplay/field/GameContainer.h"
#include "gameplay/level/LevelRecord.h"
#include "gui/hud/HudContainer.h"
#include "gui/panels/KeysLevelPanel.h"
#include "gui/windows/common/GDPRWindow.h"
#include "gui/windows/common/RateUsWindow.h"
#include "gui/windows/level/ChooseAbilityWindow.h"
#include "gui/windows/level/GameEnterWindow.h"
#include "gui/windows/level/GameExitWindow.h"
#include "gui/windows/level/PreviewClip.h"
#include "gui/windows/tutorial/TutorWindow.h"
#include "model/ports/AdvertNetwork.h"
#include "model/protocol/AMF.h"
#include "model/protocol/Queries.h"
#include "support/ExpectedProblems.h"

#include <fmt/format.h>

namespace rollgrave::test {
namespace {

using gameplay::GameStats;
using gameplay::LevelRecord;

// Holds the level that the tests play and the helpers they share. The helpers reach the game
// through root(), so they need a booted game, and field() also needs a level in play.
class LevelWindowsTest : public ScreensTest {
protected:
    /// It has a key and no card.
    static constexpr int LEVEL = 18;
    static constexpr int BALLS = 20;

    // Runs before a test boots, so the record already lies in `levels` when the game starts.
    LevelWindowsTest() {
        LevelRecord record(11, BALLS);
        record.set({0, 0}, {1, 800});
        record.set({10, 3}, {1, 800});
        Value level = record.toValue();
        // The scores for one, two and three stars. The test of the stars counts on them: 50 points
        // light two.
        level.set("stars", Value::array({10, 50, 100}));
        levels.set(LEVEL, level);
    }

    static gameplay::GameContainer& field() { return *root().getGameContainer(); }
    static const model::Items& items() { return core::Game::getStaticData().getItems(); }
    static gameplay::GameStatsPtr playOf(int level) { return std::make_shared<GameStats>(model::UserLevel(level)); }

    /// Of the parts NAME1 to NAME3 of a panel, "*" for each that is lit.
    static std::string lights(std::string_view panelChild, std::string_view name) {
        // The parts are siblings of the child that is passed in, so that child must be on show;
        // its parent is the panel's content. With "star_" the parts star_1 to star_3 are read, and
        // two lit ones give "**.".
        const auto* content = dynamic_cast<toolkit::Clip*>(shown(panelChild)->parent());
        std::string lit;
        for (int n = 1; n <= 3; ++n) {
            // "close" is the unlit state; any other label counts as lit, one in the middle of its
            // animation included.
            lit += content->anim(fmt::format("{}{}", name, n)).getLabel() == "close" ? '.' : '*';
        }
        return lit;
    }

    // Leaves the field waiting for its first shot, with no window over it. It returns nothing
    // because ASSERT_TRUE can be used only in functions that return void.
    void startLevel() {
        bootOnMap(LEVEL);
        root().getWindowContainer()->closeAll();
        core::Settings::get().RIBBON_TIME = 0;
        root().play(playOf(LEVEL));
        ASSERT_TRUE(host.runUntil([] { return root().getGameContainer() && field().isAwaitingShot(); }));
        host.run(0.5);
    }

    // Measured on the screen, with the window's scale in it, so the upright and the turned height
    // can be compared directly.
    static double playHeight(const gui::CommonWindow& window) {
        return window.content().part("btn_play").getBounds(nullptr).height;
    }

    /// Opens a level's start window upright and closes it, turns the device and opens it again; gives the height of
    /// its Play upright, and the turned window.
    std::pair<double, std::shared_ptr<gui::GameEnterWindow>> startWindowTurned(int level, Callback onPlay) {
        bootOnMap(3);
        // This window is opened just to be measured and gets an empty callback, so onPlay hears
        // from the turned window alone.
        const auto uprightWindow = gui::GameEnterWindow::of(playOf(level), [] {});
        host.run(1.5);
        const double upright = playHeight(*uprightWindow);
        // The upright window is closed before the turn, so the one that is returned was laid out
        // for the turned screen from the start.
        root().getWindowContainer()->closeAll();
        host.run(1);
        Display::current().resize(core::Game::height(), core::Game::width());
        host.run(0.5);
        const auto window = gui::GameEnterWindow::of(playOf(level), std::move(onPlay));
        host.run(1.5);
        return {upright, window};
    }

    /// The title and the buttons of a turned start window stand right of `figure` and on the screen.
    static void expectWordsRightOf(const toolkit::Clip& content, const Rect& figure) {
        for (const char* part : {"title", "btn_golden_aim", "btn_play"}) {
            const Rect bounds = content.part(part).getBounds(nullptr);
            EXPECT_GT(bounds.x, figure.right()) << part;
            EXPECT_LE(bounds.right(), core::Game::width()) << part;
            EXPECT_GE(bounds.y, 0) << part;
            EXPECT_LE(bounds.bottom(), core::Game::height()) << part;
        }
    }

    /// A turned start window's Play is at about its upright size, and a tap on it plays.
    void expectFullSizedPlay(const gui::GameEnterWindow& window, double upright, const int& played) {
        // An upright height of 100 asks for more than 85 here.
        EXPECT_GT(playHeight(window), upright * 0.85) << "Play against its upright height of " << upright;
        // The tap goes to a point on the screen and not to a named part. `played` comes in by
        // reference because this tap raises it through the window's callback; a copy would still
        // hold 0.
        tap(window.content().part("btn_play").getBounds(nullptr).center());
        EXPECT_EQ(played, 1);
    }

    // Shoots almost straight up, since y grows downwards, and a little to the right. The direction
    // has a length of about 1. After a tenth of a second the balls are still under way, as the
    // reverts need.
    void launchVolley() {
        field().move({0.1, -0.995});
        host.run(0.1);
    }

    /// Only the client comes to believe it.
    static void pretendMoney(int count) {
        // Overwrites the count on the client's side. The server keeps its own number, so a
        // purchase made on the strength of this one is refused there.
        Value owned = Value::object();
        owned.set(std::to_string(items().getMoneyItem()->getId()), count);
        user().getItems().update(owned);
    }
};

TEST_F(LevelWindowsTest, StarsFollowTheScoreAndARevertTakesThemBack) {
    startLevel();
    launchVolley();
    // Exactly the second of the level's limits of 10, 50 and 100, so reaching a limit is enough to
    // light its star.
    field().getStats().addScore(50);
    host.run(0.6);
    EXPECT_EQ(lights("track", "star_"), "**.");

    tap("btn_restore");
    EXPECT_EQ(lights("track", "star_"), "...") << "while the bar is on its way down";
    // Looks again once the bar has come down, since its way past the limits must not light a star
    // anew.
    host.run(1);
    EXPECT_EQ(lights("track", "star_"), "...");
}

TEST_F(LevelWindowsTest, ARevertTakesTheKeyBack) {
    startLevel();
    // Finds the key panel among the bar's direct children. The text for a missing panel matches
    // neither expected label, so the failure explains itself.
    const auto keysLit = [] {
        for (const DisplayObjectPtr& panel : root().getHudContainer()->children()) {
            if (const auto keys = panel->as<gui::KeysLevelPanel>()) {
                return keys->content().anim("icon_1").getLabel();
            }
        }
        return std::string("no panel");
    };
    launchVolley();
    // Tells the stats directly that a key is gone, so the test doesn't depend on where the balls
    // fly.
    field().getStats().onRemoveKey();
    host.run(1.1);
    EXPECT_EQ(keysLit(), "open");

    tap("btn_restore");
    host.run(1.1);
    EXPECT_EQ(keysLit(), "close");
}

TEST_F(LevelWindowsTest, ARevertThatTheServerRefusesOrThatComesTooLateUndoesNothing) {
    startLevel();
    // Spends the player's money in real purchases until one more revert can't be paid for. This
    // lowers the server's count as well, which pretendMoney could not do. The short run lets each
    // answer arrive before the next check.
    while (user().getMoney() >= items().getBoostRevertMove()->getShopItem()->getPrice().getCount()) {
        user().getItems().buyAndUse(items().getBoostRevertMove(), 1, 1);
        host.run(0.1);
    }
    // The client now believes it can pay, so it sends the purchase and the server refuses it. The
    // volley must fly on, and the refusal is the problem named at the end.
    pretendMoney(1000);
    launchVolley();
    tap("btn_restore");
    EXPECT_TRUE(field().isMoving());

    // The second case: the level is already decided when the tap comes, and there is no money
    // either. The tap must not lead to another window.
    pretendMoney(0);
    field().getStats().setResult(GameStats::WIN);
    tap("btn_restore");
    EXPECT_EQ(windows.opened, "");
    expectProblems(host, {"AMF ERROR: not_enaugh_item_count\n"});
}

TEST_F(LevelWindowsTest, ACardsBoostReachesItsOwnFieldAndNoOther) {
    startLevel();
    // Two cards that differ in one point: the boost of the first has no slot in the field, that of
    // the second has one.
    const gameplay::TutorStep card{.boost = items().getBoostStartAddBalls()};
    const gameplay::TutorStep slotted{.boost = items().getBoostAddBalls()};
    // The boost needs time to travel from the closing card to its slot, hence the six seconds.
    // field() is asked after the wait, so after a restart the answer comes from the new field.
    const auto isUsedAfterwards = [this](const model::Item* boost) {
        host.run(6);
        return field().getStats().isItemUsed(boost);
    };

    gui::TutorWindow::of(card)->hide();
    EXPECT_FALSE(isUsedAfterwards(card.boost)) << "it has no slot";

    gui::TutorWindow::of(slotted)->hide();
    // Starts the level again while the boost is on its way. The new field must not receive it, and
    // its picture must not stay behind.
    root().play(playOf(LEVEL));
    EXPECT_FALSE(isUsedAfterwards(slotted.boost));
    EXPECT_FALSE(shown("img"));

    // The same card without a restart. It shows that the boost does arrive, so the refusals above
    // come from the missing slot and the changed field.
    gui::TutorWindow::of(slotted)->hide();
    EXPECT_TRUE(isUsedAfterwards(slotted.boost));
}

TEST_F(LevelWindowsTest, TurnedTheRouletteKeepsOneSizeThroughItsStatesWithItsButtonsAndHintRightOfTheReels) {
    startLevel();
    Display::current().resize(core::Game::height(), core::Game::width());
    host.run(0.5);
    const auto opened = [this] {
        const auto window = gui::ChooseAbilityWindow::of(field(), {});
        host.run(1.5);
        return window;
    };
    // The union of the three masks is the area in which the reels can be seen, so symbols that run
    // beyond it don't count.
    const auto reels = [](const gui::CommonWindow& window) {
        Rect reels = window.content().part("item_0.roulette_mask").getBounds(nullptr);
        for (const char* reel : {"item_1.roulette_mask", "item_2.roulette_mask"}) {
            reels = reels.united(window.content().part(reel).getBounds(nullptr));
        }
        return reels;
    };
    // The reels are measured anew on every call, so the check holds for the state that the window
    // is in at that moment.
    const auto standsRight = [&](const gui::CommonWindow& window, std::string_view part) {
        const Rect bounds = window.content().part(part).getBounds(nullptr);
        EXPECT_GT(bounds.x, reels(window).right()) << part;
        EXPECT_LE(bounds.right(), core::Game::width()) << part;
        EXPECT_GE(bounds.y, 0) << part;
        EXPECT_LE(bounds.bottom(), core::Game::height()) << part;
    };

    const auto free = opened();
    // The scale of the first state is the measure for the two later ones, after the spin and in
    // the paid window.
    const double scale = free->content().scale();
    standsRight(*free, "btn_free");
    standsRight(*free, "btn_ok");
    tap(free->content().part("btn_free").getBounds(nullptr).center());
    host.run(3);
    EXPECT_DOUBLE_EQ(free->content().scale(), scale) << "spun";
    standsRight(*free, "hint");
    EXPECT_GT(free->content().part("hint").alpha(), 0.9);
    tap(free->content().part("item_1").getBounds(nullptr).center());
    host.run(1);

    // Claims the free use once more, past the window. The server's answer that it was already used
    // is the problem expected at the end, and the window opened next is the paid one.
    model::Queries::freeAbilityUse(model::AMF::readThen());
    host.run(0.5);
    const auto paid = opened();
    EXPECT_DOUBLE_EQ(paid->content().scale(), scale) << "paid";
    for (const char* button : {"btn_ad", "btn_buy", "btn_ok"}) {
        standsRight(*paid, button);
    }
    expectProblems(host, {"AMF ERROR: Free ability already used\n"});
}

TEST_F(LevelWindowsTest, OnlyOneLevelLendsTheGoldenAim) {
    bootOnMap(3);
    // Level 3 lends the aim; its two neighbours show that this is tied to the one level. The stats
    // are kept outside the window so that they can be asked after it has opened.
    for (const int level : {2, 3, 4}) {
        const auto stats = playOf(level);
        gui::GameEnterWindow::of(stats, [] {});
        EXPECT_EQ(stats->isSuperAim(), level == 3) << level;
    }
}

TEST_F(LevelWindowsTest, WithoutTheGoldenAimPlayTakesItsPlaceUnderTheMiniature) {
    // The level that lends the golden aim, and one whose advert this player is not offered.
    bootOnMap(3);
    for (const int level : {3, 13}) {
        SCOPED_TRACE(level);
        int played = 0;
        const auto window = gui::GameEnterWindow::of(playOf(level), [&] { ++played; });
        host.run(1);
        const toolkit::Clip& content = window->content();
        // The button exists in the layout and is merely hidden, so part() finds it and its
        // visibility has to be asked for.
        ASSERT_FALSE(content.part("btn_golden_aim").isVisibleInTree());
        const Rect miniature = content.part("frame").getBounds(nullptr);
        const Rect play = content.part("btn_play").getBounds(nullptr);
        // y grows downwards. With the miniature's foot at 700 and a Play 90 high, the top of Play
        // must lie between 700 and 790: below the miniature, but with no gap left for the missing
        // button.
        EXPECT_GT(play.y, miniature.bottom());
        EXPECT_LT(play.y - miniature.bottom(), play.height)
            << fmt::format("from the miniature's foot at {:.0f} to Play at {:.0f}", miniature.bottom(), play.y);
        tap(play.center());
        EXPECT_EQ(played, 1);
        // Closed before the next round, so that the next window is measured and tapped alone.
        root().getWindowContainer()->closeAll();
        host.run(1);
    }
}

// An advert that finishes loading while the level start is open brings the golden aim's offer, which must not move
// Play from under a finger on its way to it, nor stand where Play stood.
TEST_F(LevelWindowsTest, AGoldenAimOfferedWhileTheStartIsOpenLeavesPlayWhereItIs) {
    // An advert network that the test can switch on at will: `ready` decides whether a rewarded
    // advert is on offer. getReward does nothing, so no reward is ever handed out.
    struct LateAdverts final : model::AdvertNetwork {
        bool isRewardAv(const model::UserAdType&) override { return ready; }
        void getReward(const model::UserAdType&, const Callback&) override {}

        bool ready = false;
    } adverts;
    // Replaces the fixture's function that provides the ports, so the window port has to be given
    // here as well as the adverts.
    providePorts = [this, &adverts] {
        providePort<model::Windows>(windows);
        providePort<model::AdvertNetwork>(adverts);
    };
    for (const bool turned : {false, true}) {
        SCOPED_TRACE(turned ? "turned" : "upright");
        // Back to no advert before each boot, since the round before has left it on.
        adverts.ready = false;
        storeProgress(13);
        // The adverts are dealt for the player's level on the next day.
        host.shiftClock(2 * 24 * 3600);
        // Boots after the progress has been stored and the clock moved, so the game starts with
        // both.
        boot();
        host.run(1.5);
        if (turned) {
            Display::current().resize(core::Game::height(), core::Game::width());
            host.run(0.5);
        }
        int played = 0;
        const auto window = gui::GameEnterWindow::of(playOf(13), [&] { ++played; });
        host.run(1);
        const toolkit::Clip& content = window->content();
        ASSERT_FALSE(content.part("btn_golden_aim").isVisibleInTree());
        const Rect play = content.part("btn_play").getBounds(nullptr);

        adverts.ready = true;
        // `ready` is a plain flag that tells nobody of its change. This event makes the open
        // window look at the adverts again.
        core::Game::getInstance().dispatchEventWith(core::UserDataEvent::UPDATE_ADS);
        host.run(0.5);
        ASSERT_TRUE(content.part("btn_golden_aim").isVisibleInTree());
        // Compared for exact equality, so that not even a small shift of Play gets through.
        EXPECT_EQ(content.part("btn_play").getBounds(nullptr), play);
        EXPECT_FALSE(content.part("btn_golden_aim").getBounds(nullptr).intersects(play));
        // Taps where Play stood before the offer came, as a finger already on its way would, and
        // the level must start.
        tap(play.center());
        EXPECT_EQ(played, 1);
        root().getWindowContainer()->closeAll();
        host.run(1);
    }
}

TEST_F(LevelWindowsTest, TurnedTheBossesWithAndWithoutAChestStandBeforeTheirMoonsAtOneSizeLeftOfFullSizedButtons) {
    /// Its boss comes before the area's last level, with no chest.
    constexpr int EARLY_BOSS_LEVEL = 15;
    // Bounds on the screen, kept so that the window with a chest can be compared with the one
    // without.
    struct Seen {
        Rect boss;
        Rect title;
        Rect play;
    };
    // The boss stands before its moon, left of its name and the buttons, and it and its chest on the screen.
    const auto look = [](const gui::GameEnterWindow& window) {
        const toolkit::Clip& content = window.content();
        const Rect moon = content.part("anim_bottom").getBounds(nullptr);
        expectWordsRightOf(content, moon);
        // Just the boss's origin has to lie within the moon. The figure may reach beyond it, and
        // so its bounds are checked against the screen separately.
        EXPECT_TRUE(moon.contains(content.part("boss").localToGlobal()));
        const auto onScreen = [](const Rect& bounds) {
            const Rect screen{0, 0, double(core::Game::width()), double(core::Game::height())};
            // Cutting a rectangle to the screen leaves it unchanged exactly when no part of it
            // sticks out.
            return screen.intersection(bounds) == bounds;
        };
        // Its second figure is the boss itself, without the fire behind it.
        const Rect boss = content.clip("boss_display").getChildAt(1)->getBounds(nullptr);
        EXPECT_TRUE(onScreen(boss)) << fmt::format("the boss [{:.0f} {:.0f} {:.0f} {:.0f}]", boss.x, boss.y,
                                                   boss.right(), boss.bottom());
        // find gives null for a boss without a chest, so the same function serves both windows.
        if (const auto* chest = content.find<DisplayObject>("chest")) {
            EXPECT_TRUE(onScreen(chest->getBounds(nullptr))) << "the chest";
        }
        return Seen{boss, content.part("title").getBounds(nullptr), content.part("btn_play").getBounds(nullptr)};
    };
    int played = 0;
    const auto [upright, early] = startWindowTurned(EARLY_BOSS_LEVEL, [&] { ++played; });
    const Seen alone = look(*early);
    EXPECT_FALSE(early->content().has("chest"));
    expectFullSizedPlay(*early, upright, played);
    host.run(1);

    // The level of the area's own boss comes from the static data, so the test follows the level
    // design. The screen is still turned from before, and this window opens in that state.
    const int areaBoss = core::Game::getStaticData().getAreas().getById(1)->getBoss()->getBossLevel();
    int bossPlayed = 0;
    const auto last = gui::GameEnterWindow::of(playOf(areaBoss), [&] { ++bossPlayed; });
    host.run(1.5);
    ASSERT_TRUE(last->content().has("chest"));
    const Seen withChest = look(*last);
    // Each part's height with a chest over its height without one: 205 against 200 gives 1.025 and
    // passes, 207 gives 1.035 and fails.
    for (const auto& [what, ratio] : {std::pair{"boss", withChest.boss.height / alone.boss.height},
                                      {"title", withChest.title.height / alone.title.height},
                                      {"btn_play", withChest.play.height / alone.play.height}}) {
        EXPECT_NEAR(ratio, 1, 0.03) << what << " with a chest against without";
    }
    // The upright height measured at the early boss serves for this window too, as Play is to have
    // one size in both.
    expectFullSizedPlay(*last, upright, bossPlayed);
}

TEST_F(LevelWindowsTest, TurnedALevelsMiniatureStandsLeftOfItsTitleAndFullSizedButtonsAcrossTheScreen) {
    constexpr int COMMON_LEVEL = 13;
    int played = 0;
    const auto [upright, window] = startWindowTurned(COMMON_LEVEL, [&] { ++played; });
    const toolkit::Clip& content = window->content();
    const Rect miniature = content.part("frame").getBounds(nullptr);
    EXPECT_GE(miniature.x, 0);
    // On a screen 1000 wide the miniature must end before 500, and the centres of the title and
    // the buttons must lie beyond 600, so both halves are used.
    EXPECT_LT(miniature.right(), core::Game::width() / 2.0);
    expectWordsRightOf(content, miniature);
    for (const char* part : {"title", "btn_golden_aim", "btn_play"}) {
        const Rect bounds = content.part(part).getBounds(nullptr);
        EXPECT_GT(bounds.center().x, core::Game::width() * 0.6) << part << " leaves the right of the screen empty";
    }
    expectFullSizedPlay(*window, upright, played);
}

TEST_F(LevelWindowsTest, TurnedTheExitWindowsWordsStandLeftOfFullSizedButtonsThatStillWork) {
    bootOnMap(3);
    struct Case {
        bool inLevel;
        std::string_view pressed;
    };
    // The window comes in two forms: in a level it has a button to replay, on the map it has none.
    // `pressed` is the button that is tapped at the end of the case.
    for (const Case exit : {Case{true, "btn_replay"}, Case{false, "btn_exit"}}) {
        std::string chosen;
        const auto open = [&] {
            // Each callback writes down its button's name, so `chosen` tells which one ran. An
            // empty last callback is what makes the window do without the replay button.
            const auto window = gui::GameExitWindow::of(
                "Exit", "Leave?", {}, [&] { chosen = "btn_exit"; },
                exit.inLevel ? engine::Callback([&] { chosen = "btn_replay"; }) : engine::Callback());
            host.run(1.5);
            return window;
        };
        const auto height = [](const gui::CommonWindow& window, std::string_view part) {
            return window.content().part(part).getBounds(nullptr).height;
        };
        const double upright = height(*open(), "btn_continue");
        root().getWindowContainer()->closeAll();
        host.run(1);

        Display::current().resize(core::Game::height(), core::Game::width());
        host.run(0.5);
        const auto window = open();
        const toolkit::Clip& content = window->content();
        // The title and the text are taken as one block, so a button has to stand right of
        // whichever reaches further.
        const Rect words = content.part("title").getBounds(nullptr).united(content.part("desc").getBounds(nullptr));
        EXPECT_GE(words.x, 0) << exit.pressed;
        std::vector<std::string_view> buttons = {"btn_continue", "btn_exit", "btn_sound_on", "btn_music_on"};
        if (exit.inLevel) {
            buttons.push_back("btn_replay");
        }
        for (const std::string_view part : buttons) {
            const Rect bounds = content.part(part).getBounds(nullptr);
            EXPECT_GT(bounds.x, words.right()) << exit.pressed << " " << part;
            EXPECT_LE(bounds.right(), core::Game::width()) << exit.pressed << " " << part;
            EXPECT_GE(bounds.y, 0) << exit.pressed << " " << part;
            EXPECT_LE(bounds.bottom(), core::Game::height()) << exit.pressed << " " << part;
        }
        EXPECT_GT(height(*window, "btn_continue"), upright * 0.85) << exit.pressed;
        if (!exit.inLevel) {
            // Without the replay button, the exit button shares the centre line of the continue
            // button, to within one unit.
            EXPECT_NEAR(content.part("btn_exit").getBounds(nullptr).center().x,
                        content.part("btn_continue").getBounds(nullptr).center().x, 1);
        }
        tap(content.part(exit.pressed).getBounds(nullptr).center());
        host.run(0.5);
        EXPECT_EQ(chosen, exit.pressed);
        // Turns the screen back, because the next case measures its window upright first and the
        // game isn't booted again.
        Display::current().resize(core::Game::height(), core::Game::width());
        host.run(0.5);
    }
}

// A window that is drawn anew as the phone turns keeps its figures as they stood: the exit window's mascot neither
// enters again nor vanishes for a frame, either way round.
TEST_F(LevelWindowsTest, TurningThePhoneLeavesAnOpenWindowsMascotStanding) {
    bootOnMap(3);
    const auto window = gui::GameExitWindow::of("Exit", "Leave?", {}, {}, {});
    // Lets the mascot finish its entrance. From here on the label "open" can only mean that it has
    // started to enter again.
    host.run(3);
    for (int turn = 0; turn < 2; ++turn) {
        SCOPED_TRACE(turn == 0 ? "turned" : "upright again");
        Display::current().resize(core::Game::height(), core::Game::width());
        // The first look comes right after the turn, before any time has passed, so a mascot that
        // is missing for a single frame is noticed.
        for (int frame = 0; frame < 20; ++frame) {
            // Fetched anew in every frame, since a window that is drawn again may hold another
            // clip than before.
            const auto* mascot =
                dynamic_cast<const toolkit::ClipAnim*>(window->content().clip("figure").getChildAt(0).get());
            ASSERT_TRUE(mascot);
            EXPECT_NE(mascot->getLabel(), "open") << "frame " << frame;
            const Rect drawn = mascot->getBounds(nullptr);
            // A vanished figure has an area of zero, so asking for more than 10,000 square units
            // tells it from one that stands.
            EXPECT_GT(drawn.width * drawn.height, 100 * 100) << "frame " << frame;
            host.run(1.0 / 60);
        }
    }
}

TEST_F(LevelWindowsTest, TheMiniatureIsPaddedAndSkipsUnknownKinds) {
    bootOnMap(3);
    // The rows of the record and the rows that are drawn. 12 rows become 15 and 20 become 22, so
    // the padding isn't one fixed number.
    for (const auto& [rows, drawnRows] : {std::pair{12, 15}, {20, 22}}) {
        LevelRecord record(rows, BALLS);
        record.set({0, 0}, {1, 5});
        // A kind that has no picture. It must be left out without disturbing the rest.
        record.set({1, 0}, {-7, 5});
        const auto batch = create<gui::PreviewClip>(record.toValue())->getChildAt(0)->as<MeshBatch>();
        // One quad for the back of each cell, plus the shadow and the zombie. Had the unknown kind
        // been drawn, there would be at least one more.
        EXPECT_EQ(batch->numQuads(), drawnRows * gameplay::GAME_WIDTH + 2u) << "backs, the shadow and one zombie";
        // A row is 84 units high, so 15 rows make 1260 and 22 rows make 1848.
        EXPECT_NEAR(batch->localBounds().height, drawnRows * 84, 1);
    }
}

TEST_F(LevelWindowsTest, TheTermsOpenOnlyWebAddressesAndAnyCloseLetsTheGameGoOn) {
    bootOnMap(2);
    // The first address points to a local file and the second to the web. Both links are tapped,
    // and just the second may reach the host.
    core::Settings::get().GDPR_TERM1_HREF = "file:///etc/passwd";
    core::Settings::get().GDPR_TERM2_HREF = "https://rollgrave.example/privacy";
    const Deferred closed;
    const auto window = gui::GDPRWindow::of(closed);
    host.run(1);
    tap("term1");
    tap("term2");
    EXPECT_THAT(host.openedUrls(), testing::ElementsAre("https://rollgrave.example/privacy"));

    // Following a link is no answer: the promise stays open until the window is closed, here by
    // the device's back key and not by one of the window's buttons.
    EXPECT_TRUE(closed.promise().isPending());
    window->onNativeBack();
    EXPECT_TRUE(closed.promise().isFulfilled());
}

TEST_F(LevelWindowsTest, ATopRatingGoesToTheStoreAndALowOneSendsWhatWasWritten) {
    bootOnMap(2);
    root().getWindowContainer()->closeAll();
    std::string sent;
    // Opens the window, checks that its button stays hidden until a star is chosen, then taps the
    // star and the button. The window is handed back so that a caller can look at it afterwards.
    const auto rate = [&](std::string_view star) {
        const auto window = gui::RateUsWindow::of(
            [&] { sent = "top"; },
            [&](int stars, auto email, auto message) { sent = fmt::format("{}|{}|{}", stars, email, message); });
        host.run(1.5);
        EXPECT_FALSE(window->content().part("btn").visible());
        tap(star);
        tap("btn");
        return window;
    };
    // Five stars are finished with this one tap: the first callback runs and the window is already
    // closing.
    EXPECT_TRUE(rate("star_5")->isHiding());
    EXPECT_EQ(sent, "top");

    // With four stars the first tap on the button leads to the form, and the second sends it. The
    // result is written as stars, address and message, so "4||" means that both fields were empty.
    rate("star_4");
    tap("btn");
    EXPECT_EQ(sent, "4||") << "the prompts are not the player's words";

    tap("message_input");
    // Types 310 letters where 300 are accepted; the last check finds exactly 300 in what was sent.
    Display::current().typeText(std::string(310, 'z'));
    // Turns the phone and turns it back in the middle of writing. The text has to survive both
    // changes of layout.
    Display::current().resize(core::Game::height(), core::Game::width());
    host.run(0.1);
    Display::current().resize(core::Game::height(), core::Game::width());
    host.run(0.1);
    tap("message_input");
    tap("btn");
    EXPECT_EQ(sent, "4||" + std::string(300, 'z'));
}

TEST_F(LevelWindowsTest, TheRatingMessageGrowsWithItsTextUpToItsCard) {
    bootOnMap(2);
    root().getWindowContainer()->closeAll();
    const auto window = gui::RateUsWindow::of({}, [](int, auto, auto) {});
    host.run(1.5);
    tap("star_2");
    tap("btn");
    // The field is held by reference, so the heights read below are those of the same field as it
    // grows.
    const TextField& message = window->content().text("low_rate.message");
    const double oneLine = message.height();
    EXPECT_LT(oneLine, 100);

    // Taps into the field, types and takes the focus away again, so that every call is one
    // finished entry.
    const auto write = [&](const std::string& text) {
        tap("message_input");
        Display::current().typeText(text);
        Display::current().setFocus(nullptr);
    };
    write(" and more words");
    EXPECT_EQ(message.height(), oneLine);
    std::string words;
    // Forty times eleven characters are far more than the card can hold at full size.
    for (int i = 0; i < 40; ++i) {
        words += " many words";
    }
    write(words);
    // The field stops growing at 455. From there the text shrinks instead, so its fitted size
    // falls below the size of its format and its last line still ends within the field.
    EXPECT_EQ(message.height(), 455);
    EXPECT_LT(message.fittedSize(), message.format().size);
    EXPECT_THAT(message.textBounds().bottom(), testing::Le(455));
}

} // namespace
} // namespace rollgrave::test
