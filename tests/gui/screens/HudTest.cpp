/*
 * Boots the game in a headless host and checks the bar over the map and the level, and the rewards
 * that fly into its counters. A test boots, acts through taps or through the containers of root(),
 * lets simulated time pass with host.run, and then reads the display tree or the player's data.
 * The reward tests rest on one rule: money that is still on its way is taken off the player's
 * balance, and comes back when its icon lands. Helpers between the tests sample the stage frame by
 * frame, because a flight and its landing counter are gone once the reward is in.
 */
#include "ScreensTest.h"
#include "core/settings/Settings.h"
#include "core/text/Languages.h"
#include "gameplay/field/GameContainer.h"
#include "gui/drops/DropContainer.h"
#include "gui/framework/WindowContainer.h"
#include "gui/hud/HudContainer.h"
#include "gui/windows/common/InfoWindow.h"
#include "gui/windows/rewards/PayInfoWindowRotated.h"
#include "gui/windows/rewards/WheelWindow.h"
#include "model/tables/StaticData.h"
#include "support/ExpectedProblems.h"

#include <fmt/format.h>
#include <map>
#include <numeric>
#include <ranges>

namespace rollgrave::test {
namespace {

using Hud = ScreensTest;

// In every language the words under the map's buttons are about as large as one another; none shrinks to fit far below
// its neighbours.
TEST_F(Hud, TheMapsButtonsCarryTheirWordsAtAboutOneSizeInEveryLanguage) {
    // Node names, looked up at any depth under the bar, so a button may move to another parent
    // without breaking the test.
    constexpr std::array BUTTONS{"btn_shop", "btn_sub", "btn_balls", "btn_ad"};
    for (const std::string_view language : core::LANGUAGES) {
        // The language has to be in place before the boot, which is done anew for every language
        // of the list.
        host.setup().device.language = std::string(language);
        bootOnMap(3);
        // The advert button shows only to a player who is shown adverts.
        const std::function<const DisplayObject*(const Container&, std::string_view)> find =
            [&](const Container& node, std::string_view name) -> const DisplayObject* {
            // Searches depth first: a child whose own name matches wins before its descendants are
            // tried, and a child that is no container ends its branch with null. The lambda sits
            // in a std::function because it calls itself through `find`.
            for (const DisplayObjectPtr& child : node.children()) {
                const auto inner = child->as<Container>();
                if (const DisplayObject* found = child->name() == name ? child.get()
                                                 : inner               ? find(*inner, name)
                                                                       : nullptr) {
                    return found;
                }
            }
            return nullptr;
        };
        // Keyed by the word itself, so two buttons with the same word share one entry and the
        // failure text can quote the word.
        std::map<std::string, double> sizes;
        for (const char* name : BUTTONS) {
            // A dynamic_cast of null gives null, so a missing button and a missing word both end
            // in the assertion below, which names the button and the language.
            const auto* button = dynamic_cast<const Container*>(find(*root().getHudContainer(), name));
            const auto* word = button ? dynamic_cast<const TextField*>(find(*button, "text")) : nullptr;
            ASSERT_TRUE(word) << name << " in " << language;
            sizes[word->text()] = word->fittedSize();
        }
        // The largest word sets the measure: if it is fitted at 20, another may go down to about
        // 17, and one at 16 fails.
        const double largest = std::ranges::max(sizes | std::views::values);
        for (const auto& [word, size] : sizes) {
            EXPECT_GE(size, 0.85 * largest) << language << ": \"" << word << "\" at " << size << " against " << largest;
        }
    }
}

TEST_F(Hud, TheSoundSwitchesAreRememberedAcrossARestart) {
    bootOnMap(3);
    // A switch is named after the state it shows: tapping btn_sound_on turns the sound off and
    // puts btn_sound_off in its place.
    tap("btn_sound_on");
    EXPECT_TRUE(shown("btn_sound_off") && shown("btn_music_on"));
    tap("btn_music_on");
    tap("btn_sound_off");
    // The sound has been switched twice and the music once, so the two now differ. A restart that
    // reset both, or mixed one up with the other, would show here.
    boot();
    EXPECT_TRUE(shown("btn_sound_on") && shown("btn_music_off"));
}

TEST_F(Hud, InALevelTheSoundWordWearsASpeakerThatFollowsThePauseWindowsSwitch) {
    bootOnMap(9);
    EXPECT_FALSE(shown("sound_badge"));
    root().getWindowContainer()->closeAll();
    core::Settings::get().RIBBON_TIME = 0;
    root().play(std::make_shared<gameplay::GameStats>(model::UserLevel(9)));
    // The game container may not exist yet while the level starts, so its pointer is tested before
    // it is asked about the shot.
    ASSERT_TRUE(host.runUntil([] { return root().getGameContainer() && root().getGameContainer()->isAwaitingShot(); }));
    host.run(0.5);
    // Joins the word and the speaker into one string, so that a single comparison covers both.
    // Exactly one of the parts "on" and "off" may be visible; both, neither or a missing node
    // reads as "unclear".
    const auto soundState = [] {
        const auto* badge = dynamic_cast<toolkit::Clip*>(shown("sound_badge"));
        const auto* word = dynamic_cast<TextField*>(shown("sound_text"));
        if (!badge || !word || badge->part("on").visible() == badge->part("off").visible()) {
            return std::string("unclear");
        }
        return word->text() + (badge->part("on").visible() ? " speaker" : " struck speaker");
    };
    EXPECT_EQ(soundState(), "on speaker");

    // Within a level this button brings up the pause window, which holds the switch tapped next.
    // The second that passes lets the window open first.
    tap("btn_close");
    host.run(1);
    tap("btn_sound_on");
    EXPECT_FALSE(user().getSettings().isSound());
    tap("btn_continue");
    host.run(1);
    EXPECT_EQ(soundState(), "off struck speaker");
}

TEST_F(Hud, ABallThatIsTooDearOpensTheBankOnlyWhenThePlayerAsksForIt) {
    bootOnMap(3);
    const model::StaticData& design = core::Game::getStaticData();
    const model::BallGroup* group = design.getBallGroups().getById(1);
    // One coin more than the player owns makes the ball too dear by the smallest margin. The
    // getter hands out a const reference into the static data, hence the cast.
    const_cast<model::ItemCount&>(group->getUnlockPrice()) = {design.getItems().getMoneyItem(), user().getMoney() + 1};

    tap("btn_balls");
    // The data update reaches the open list of balls while one of them can't be paid for. That
    // alone must not send the player to the bank.
    core::Game::getInstance().dispatchEventWith(core::UserDataEvent::UPDATED);
    host.run(1);
    ASSERT_TRUE(shown("btn_convert"));
    EXPECT_EQ(windows.opened, "");

    // Asking for the unlock is the player's own wish, and now the missing coin leads to the bank.
    user().getBalls().unlockBall(group, {});
    EXPECT_EQ(windows.opened, "bank");
}

TEST_F(Hud, AFadeOutThatIsCalledOffLeavesItShown) {
    bootOnMap(3);
    root().getHudContainer()->hide();
    // show() arrives while the fade is still running. The full second after it gives any remainder
    // of the fade the time to hide the bar again, which the alpha check would catch.
    host.run(0.2);
    root().getHudContainer()->show();
    host.run(1);
    ASSERT_TRUE(shown("hud"));
    EXPECT_EQ(shown("hud")->alpha(), 1);
}

TEST_F(Hud, MoneyCountsOnlyAsItsIconsLandAfterTheLastWindow) {
    bootOnMap(3);
    const model::Drop* reward = core::Game::getStaticData().getAreas().getById(1)->getDrop();
    // The test needs a reward whose first item is money and whose last is a boost, because the two
    // are counted differently below.
    const model::ItemCount coins = reward->getItems().front();
    const model::Item* boost = reward->getItems().back().getItem();
    ASSERT_TRUE(coins.getItem()->isBase());
    const int stored = user().getMoney();
    const int boosts = user().getItems().getCount(boost);
    // The baseline for the stage: more nodes than this means that icons are flying, and the same
    // number at the end means that nothing was left behind.
    const int nodesOnStage = core::Game::getStage().numChildren();

    // The open window holds the reward back. Three seconds later no icon has landed, and the money
    // still reads lower by the coins: with 500 stored and 20 coins in the reward it reads 480. The
    // boost's count isn't lowered.
    const auto window = gui::InfoWindow::of("", "");
    root().getDropContainer()->drop(reward);
    host.run(3);
    EXPECT_EQ(user().getMoney(), stored - coins.getCount());
    EXPECT_EQ(user().getItems().getCount(boost), boosts);

    window->hide();
    // Shortly after the window has gone the icons are on the stage but not yet in, so the panel
    // must still show the lower sum.
    host.run(0.6);
    EXPECT_GT(core::Game::getStage().numChildren(), nodesOnStage);
    EXPECT_EQ(textOf("money_panel", "money"), std::to_string(stored - coins.getCount()));
    host.run(2);
    EXPECT_EQ(textOf("money_panel", "money"), std::to_string(stored));

    // Icons that were never counted take nothing off, whether they fly at once or lie around first.
    root().getDropContainer()->dropItems({coins}, {}, false);
    root().getDropContainer()->dropItem(coins, {}, false, false);
    // Long enough for both kinds of drop, including the icon that lies around before it leaves by
    // itself.
    host.run(8);
    EXPECT_EQ(user().getMoney(), stored);
    EXPECT_EQ(core::Game::getStage().numChildren(), nodesOnStage);
    EXPECT_EQ(root().getDropContainer()->numChildren(), 0);
}

TEST_F(Hud, MoneyFliesAsABurstOfCoinsIntoTheCounterWhichThenCountsUp) {
    bootOnMap(3);
    const model::Item* money = core::Game::getStaticData().getItems().getMoneyItem();
    const int stored = user().getMoney();
    gui::DropContainer& drops = *root().getDropContainer();
    const auto icon = drops.dropItem({money, 100});
    ASSERT_TRUE(icon);
    // The icon's last child is the clip that carries the count. For money the burst of coins
    // stands in its place, so the number is hidden.
    EXPECT_FALSE(icon->getChildAt(icon->numChildren() - 1)->as<toolkit::Clip>()->part("count").visible());
    host.run(0.3);
    // Counts the coins that are more than 20 units from the icon's origin; the comparison adds 0
    // or 1. The positions are relative to the icon, so its own flight doesn't pass for spread.
    int spread = 0;
    for (const DisplayObjectPtr& coin : icon->children()) {
        spread += coin->position().length() > 20;
    }
    EXPECT_GE(spread, 3);
    EXPECT_EQ(textOf("money_panel", "money"), std::to_string(stored - 100));

    Point last;
    // Remembers the icon's place for as long as it is on the stage. Once it has landed and left
    // the stage, `last` keeps the point from the frame before, and the count of dropped items
    // falls to zero.
    ASSERT_TRUE(host.runUntil([&] {
        last = icon->stage() ? icon->localToGlobal() : last;
        return drops.getDroppedItemsCount(*money) == 0;
    }));
    // The margin of 30 allows for the last step of the flight, which the sampling doesn't see.
    EXPECT_TRUE(shown("money_panel")->getBounds(nullptr).inflated(30).contains(last))
        << "landed at " << last.x << ", " << last.y;
    host.run(0.2);
    // The number runs up over time instead of jumping: with 1000 stored it must now lie strictly
    // between 900 and 1000, and a second later it must be at 1000.
    const int counting = std::stoi(textOf("money_panel", "money"));
    EXPECT_GT(counting, stored - 100);
    EXPECT_LT(counting, stored);
    host.run(1);
    EXPECT_EQ(textOf("money_panel", "money"), std::to_string(stored));
}

TEST_F(Hud, AServerAnswerFliesItsKnownItemsAndStrayIconsCanBeCalledIn) {
    bootOnMap(3);
    const model::Item* money = core::Game::getStaticData().getItems().getMoneyItem();
    const int stored = user().getMoney();
    gui::DropContainer& drops = *root().getDropContainer();

    // The answer maps item ids to counts. The id 99999 isn't in the static data, so its three
    // items are skipped and reported, while the 12 coins still fly.
    const Value items = Value::array().set(money->getId(), 12).set(99999, 3);
    drops.dropFromServer(Value::object({{"drop", Value::object({{"item", items}})}}), false);
    EXPECT_EQ(user().getMoney(), stored - 12);
    host.run(2.1);
    EXPECT_EQ(user().getMoney(), stored);

    drops.dropItem({money, 5}, {}, false);
    int allLanded = 0;
    // The listener has to be in place before the call, because the event is sent while
    // collectAllDrops runs. It says that no icon is left to collect, not that the money is in: the
    // five coins are still missing from the balance right after it.
    drops.addEventListener(gui::DropContainer::NO_DROP, [&](Event&) { ++allLanded; });
    drops.collectAllDrops();
    EXPECT_EQ(allLanded, 1);
    EXPECT_EQ(user().getMoney(), stored - 5);
    host.run(2.1);
    EXPECT_EQ(user().getMoney(), stored);
    EXPECT_EQ(drops.numChildren(), 0);
    // Names the one problem that the unknown id leaves with the host.
    expectProblems(host, {"no item when drop"});
}

/// The counters that rewards land in while none of their items is on show, as far as they are shown.
std::vector<Rect> shownLandingCounters() {
    std::vector<Rect> shown;
    for (const DisplayObjectPtr& node : core::Game::getStage().children()) {
        // A counter that has faded to half or below counts as gone, and so does one under a hidden
        // parent.
        if (node->name() == "drop_counter" && node->isVisibleInTree() && node->alpha() > 0.5) {
            shown.push_back(node->getBounds(nullptr));
        }
    }
    return shown;
}

/// Follows the rewards that now fly until they have landed, and says where one landed outside every counter, or
/// where a counter met a part of `window` that it draws at least half opaque (a faint light behind a figure is none).
std::vector<std::string> landingsBeside(host::HeadlessHost& host, const gui::CommonWindow& window) {
    // One reward on its way: where it was last seen, and which counters were on show at that same
    // moment. The weak pointer keeps the helper from prolonging the icon's life on its own
    // account.
    struct Flight {
        std::weak_ptr<DisplayObject> icon;
        Point last;
        std::vector<Rect> counters;
    };
    std::vector<Flight> flights;
    // Takes in the rewards that are on the stage at the time of the call, so the caller must have
    // started them before.
    for (const DisplayObjectPtr& node : core::Game::getStage().children()) {
        if (node->as<gui::DropMovie>()) {
            flights.push_back({node, {}, {}});
        }
    }
    std::vector<std::string> faults;
    // The callers drop two kinds of item. With fewer than two flights the checks below would pass
    // without having looked at much, so that is a fault in itself.
    if (flights.size() < 2) {
        faults.push_back(fmt::format("{} rewards fly", flights.size()));
    }
    for (int frame = 0; frame < 4 * 60; ++frame) {
        for (Flight& flight : flights) {
            // The record freezes with the last frame in which the icon was on the stage, so it is
            // compared with the counters of its landing and not with those that come later.
            if (const auto icon = flight.icon.lock(); icon && icon->stage()) {
                flight.last = icon->localToGlobal();
                flight.counters = shownLandingCounters();
            }
        }
        for (const Rect& counter : shownLandingCounters()) {
            for (const DisplayObjectPtr& part : window.content().children()) {
                const Rect drawn = part->getBounds(nullptr);
                // The window's own money_panel is a counter too and may meet the landing counter.
                // At most four faults are kept, or one lasting overlap would add a message for
                // each of the 240 frames.
                if (part->isVisibleInTree() && part->alpha() >= 0.5 && part->name() != "money_panel" &&
                    counter.intersects(drawn) && faults.size() < 4) {
                    faults.push_back(fmt::format("the counter [{:.0f} {:.0f} {:.0f} {:.0f}] meets {} [{:.0f} {:.0f} "
                                                 "{:.0f} {:.0f}] at frame {}",
                                                 counter.x, counter.y, counter.right(), counter.bottom(),
                                                 part->name().empty() ? "a part" : part->name(), drawn.x, drawn.y,
                                                 drawn.right(), drawn.bottom(), frame));
                }
            }
        }
        host.run(1.0 / 60);
    }
    for (const Flight& flight : flights) {
        // With no counter on show at the last sighting any_of gives false, so a reward that lands
        // with no counter at all is a fault as well.
        const bool intoACounter = std::ranges::any_of(
            flight.counters, [&](const Rect& counter) { return counter.inflated(30).contains(flight.last); });
        if (!intoACounter) {
            faults.push_back(fmt::format("landed at {:.0f}, {:.0f}", flight.last.x, flight.last.y));
        }
    }
    return faults;
}

TEST_F(Hud, ARewardWithNoCounterOnShowLandsInACounterShownWhileItLands) {
    for (const bool inLevel : {false, true}) {
        SCOPED_TRACE(inLevel ? "in a level" : "on the map");
        bootOnMap(3);
        if (inLevel) {
            root().getWindowContainer()->closeAll();
            core::Settings::get().RIBBON_TIME = 0;
            root().play(std::make_shared<gameplay::GameStats>(model::UserLevel(3)));
            ASSERT_TRUE(
                host.runUntil([] { return root().getGameContainer() && root().getGameContainer()->isAwaitingShot(); }));
        }
        // A notice of what was won hides the bar and has no counter of its own.
        const auto notice = gui::InfoWindow::of("", "");
        // The notice has to be fully open before the rewards start, so that the bar is already
        // hidden when they look for a counter.
        host.run(1);
        const model::Items& items = core::Game::getStaticData().getItems();
        root().getDropContainer()->dropItems({{items.getMoneyItem(), 40}, {items.getTicket(), 2}}, {}, false);
        EXPECT_THAT(landingsBeside(host, *notice), testing::IsEmpty());
        // The landing counter needs a moment to fade after the last reward is in; only then must
        // none be found.
        host.run(3);
        EXPECT_THAT(shownLandingCounters(), testing::IsEmpty()) << "gone once all has landed";
    }
}

TEST_F(Hud, ALootThatFliesAsItsNoticeOpensLandsInCountersThatStandClearOfTheNoticeUprightAndTurned) {
    for (const bool turned : {false, true}) {
        SCOPED_TRACE(turned ? "turned" : "upright");
        bootOnMap(3);
        if (turned) {
            // Handing over the height as the width turns the screen, and the half second lets the
            // layout follow.
            Display::current().resize(core::Game::height(), core::Game::width());
            host.run(0.5);
        }
        // As a daily chest gives it: the rewards start to fly, and then the notice of them opens over the bar.
        const model::Items& items = core::Game::getStaticData().getItems();
        const model::ItemList loot{{items.getMoneyItem(), 100}, {items.getTicket(), 3}};
        // The order matters: the flights begin while the bar is still free, and the notice then
        // opens over them. landingsBeside steps the host itself, so the frames in which the notice
        // opens are checked too.
        root().getDropContainer()->dropItems(loot, {}, false);
        const auto notice = gui::PayInfoWindowRotated::ofLoot({}, loot);
        EXPECT_THAT(landingsBeside(host, *notice), testing::IsEmpty());
    }
}

/// The landing counter that is on the stage, if any.
const gui::LandingCounter* landingCounter() {
    // Gives the first match as a bare pointer, good only while that node lives. Callers therefore
    // ask again after they have let time pass.
    for (const DisplayObjectPtr& node : core::Game::getStage().children()) {
        if (const auto* counter = dynamic_cast<const gui::LandingCounter*>(node.get())) {
            return counter;
        }
    }
    return nullptr;
}

// The wheel's prize starts towards the wheel's own money counter, which goes with the window: the prize follows the
// counter that takes over under the star button and fades there, rather than at the star button.
TEST_F(Hud, InALevelAWindowsPrizeFollowsItsCounterWhenTheWindowCloses) {
    bootOnMap(3);
    root().getWindowContainer()->closeAll();
    core::Settings::get().RIBBON_TIME = 0;
    root().play(std::make_shared<gameplay::GameStats>(model::UserLevel(3)));
    ASSERT_TRUE(host.runUntil([] { return root().getGameContainer() && root().getGameContainer()->isAwaitingShot(); }));
    const auto wheel = gui::WheelWindow::of(model::UserAdType::PRIZE_INGAME, {});
    host.run(1);
    toolkit::Clip& slot = wheel->content().clip("wheel.item_0.item");
    // Puts a known prize of money into the slot, so the flight doesn't depend on what the wheel
    // happens to hold.
    slot.setValue("itemCount", model::ItemCount(core::Game::getStaticData().getItems().getMoneyItem(), 50));
    // A copy of the list from before the draw. The prize is found below as the node that is new on
    // the stage and is no landing counter.
    const std::vector<DisplayObjectPtr> before = core::Game::getStage().children();
    root().getDropContainer()->drawPrize(&slot);
    // Closed in the same frame in which the prize starts, so the counter it set out for goes while
    // it is in the air.
    wheel->hide();
    const DisplayObject* prize = nullptr;
    for (const DisplayObjectPtr& node : core::Game::getStage().children()) {
        if (std::ranges::find(before, node) == before.end() && !dynamic_cast<const gui::LandingCounter*>(node.get())) {
            prize = node.get();
        }
    }
    ASSERT_TRUE(prize && landingCounter());
    const Point startedFor = landingCounter()->target();
    // By now the window has gone and the prize has reached the counter. The 25 frames that follow,
    // about 0.4 seconds, cover its stay there, during which it must keep within 5 units of the
    // target.
    host.run(1.05);
    ASSERT_TRUE(landingCounter());
    // Proves that the target really moved; otherwise the check of the distance would hold without
    // any following.
    EXPECT_GT((landingCounter()->target() - startedFor).length(), 50) << "the counter stays where the window had it";
    for (int frame = 0; frame < 25; ++frame) {
        ASSERT_TRUE(landingCounter());
        EXPECT_LT((prize->position() - landingCounter()->target()).length(), 5) << "frame " << frame;
        host.run(1.0 / 60);
    }
}

// A reward in flight whose counter moves to another corner, as a notice opens over it on a turned phone, glides after
// it in steps no larger than a flight takes anyway.
TEST_F(Hud, ARewardInFlightGlidesAfterACounterThatMovesToAnotherCorner) {
    bootOnMap(3);
    Display::current().resize(core::Game::height(), core::Game::width());
    host.run(0.5);
    const model::Items& items = core::Game::getStaticData().getItems();
    root().getDropContainer()->dropItems({{items.getMoneyItem(), 40}, {items.getTicket(), 2}}, {}, false);
    // The place of each node in the frame before, keyed by its address. A node seen for the first
    // time has no step yet and is measured from the next frame on.
    std::map<const DisplayObject*, Point> last;
    double longest = 0;
    double counterMoved = 0;
    for (int frame = 0; frame < 3 * 60; ++frame) {
        // Half a second in, with the rewards in the air, the notice opens and pushes the counter
        // to another corner.
        if (frame == 30) {
            gui::PayInfoWindowRotated::ofLoot({}, {{items.getMoneyItem(), 40}});
        }
        for (const DisplayObjectPtr& node : core::Game::getStage().children()) {
            const auto* counter = dynamic_cast<const gui::LandingCounter*>(node.get());
            const Point now = counter ? counter->target() : node->position();
            if (const auto was = last.find(node.get()); was != last.end()) {
                // Steps of counters go into counterMoved and those of rewards into longest. Other
                // nodes are picked up by the last branch but stopped by the condition below, so
                // they touch neither maximum.
                double& step = counter ? counterMoved : node->as<gui::DropMovie>() ? longest : counterMoved;
                if (counter || node->as<gui::DropMovie>()) {
                    step = std::max(step, (now - was->second).length());
                }
            }
            last[node.get()] = now;
        }
        host.run(1.0 / 60);
    }
    // The counter must have jumped more than 100 units in one frame. Without such a jump the limit
    // of 80 for the rewards would say nothing about gliding.
    EXPECT_GT(counterMoved, 100) << "the counter stays in its corner";
    EXPECT_LT(longest, 80) << "in one frame";
}

TEST_F(Hud, AnIconTouchedJustBeforeItFliesOffByItselfLandsOnceAndLeavesNoCounter) {
    bootOnMap(3);
    const model::Item* money = core::Game::getStaticData().getItems().getMoneyItem();
    const int stored = user().getMoney();
    gui::DropContainer& drops = *root().getDropContainer();
    const auto icon = drops.dropItem({money, 30}, {}, false);
    ASSERT_TRUE(icon);
    // Stops 0.2 seconds before the icon would leave by itself. It still lies there, and its 30
    // coins are still missing from the balance.
    host.run(gui::DropContainer::AUTO_COLLECT_TIME - 0.2);
    EXPECT_EQ(user().getMoney(), stored - 30);
    drops.onCollect(*icon); // the player's touch, a moment before the icon would go by itself
    // Runs well past the automatic moment, so a second collection of the same icon would have had
    // its chance to count the money again or to leave a counter waiting.
    host.run(4);
    EXPECT_EQ(user().getMoney(), stored);
    for (const DisplayObjectPtr& node : core::Game::getStage().children()) {
        EXPECT_NE(node->name(), "drop_counter") << "a landing counter waits for an icon that has landed";
    }
}

TEST_F(Hud, ARewardIsSplitIntoFewIconsWithoutLoss) {
    // No map is opened, since the splitting is a static function that needs no drop container.
    launch();
    EXPECT_THAT(gui::DropContainer::getRandomCounts(0), testing::IsEmpty());
    // No part may be below one, so three can't fill five parts and falls into three ones.
    EXPECT_THAT(gui::DropContainer::getRandomCounts(3, 5), testing::ElementsAre(1, 1, 1));
    // The parts are random, so the loop checks rules and not exact values: at most five parts,
    // none below one, and a sum equal to the total. For 7 the parts 2, 1, 1, 2, 1 would do.
    for (int total = 6; total < 200; ++total) {
        const std::vector<int> counts = gui::DropContainer::getRandomCounts(total, 5);
        EXPECT_THAT(counts, testing::AllOf(testing::SizeIs(testing::Le(5)), testing::Each(testing::Gt(0))));
        EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), 0), total);
    }
}

} // namespace
} // namespace rollgrave::test
