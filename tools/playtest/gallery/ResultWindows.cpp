/*
 * Registers the pictures of the windows that end a level or hand out rewards. The results are
 * reached through play: a staging waits for the aim, prepares the field's stats or the player's
 * adverts, and then has the field win or lose. Bonus, boss and timed levels first move the player
 * to the right place and then share `winWithHaul`. The reward windows need no level and are opened
 * directly with goods put together here.
 */
#include "core/Game.h"
#include "core/text/Localization.h"
#include "gui/drops/DropContainer.h"
#include "gui/screens/MainContainer.h"
#include "gui/windows/rewards/BonusForLevelWindow.h"
#include "gui/windows/rewards/PayInfoWindowRotated.h"
#include "gui/windows/rewards/RewardInfoWithDoubleWindow.h"
#include "gui/windows/rewards/ServerDropWindow.h"
#include "gui/windows/rewards/WheelWindow.h"
#include "model/tables/StaticData.h"
#include "model/user/UserData.h"
#include "playtest/PlayerSetup.h"
#include "playtest/Probe.h"
#include "playtest/bot/Autoplay.h"
#include "playtest/bot/FieldPlay.h"
#include "playtest/gallery/Gallery.h"

namespace rollgrave::playtest {
namespace {

using model::UserAdType;

constexpr int LEVEL_BEFORE_BONUS = 9;
constexpr int LEVEL_BEFORE_BOSS = 25;
constexpr int LEVEL_WITH_PRIZE = 22;
constexpr int LEVEL_WITH_INTERSTITIALS = 30;
constexpr int LEVEL_WITH_TIMED_OFFER = 22;

// Holds the address of the item that `itemNamed` refers to, not a copy of it.
model::ItemCount goodsOf(const std::string& modelId, int count) {
    return {&itemNamed(modelId), count};
}

/// Wins the next level with some tickets and a key.
void winWithHaul(Session& session) {
    constexpr int TICKETS = 14;
    // No level is opened here, so `reachAim` has to leave a field standing, whether it starts from
    // the map or from the offer's screen. The next line dereferences that field.
    reachAim(session);
    gameplay::GameStats& stats = *currentField()->shareStats();
    // Each call counts one ticket, so fourteen calls make a haul of 14.
    for (int i = 0; i < TICKETS; ++i) {
        stats.onRemoveTicket();
    }
    stats.onRemoveKey();
    // Must precede the win, or an advert between levels could come up instead of the result
    // window.
    stats.disableInterstitial();
    // Comes last, because the result is drawn from the stats filled in above.
    currentField()->testWin();
}

// Takes the level already passed and makes the player's level one more: 9 gives 10, and 25 gives
// 26. Windows that the new level brings up are closed before play starts.
Gallery::Staging winAfter(int commonLevel) {
    return [commonLevel](Session& session) {
        giveLevel(session, commonLevel + 1, true);
        closeAllWindows(session);
        winWithHaul(session);
    };
}

// `enterOffer` asks for a player of level 20 or more, which is why this picture is registered with
// level 22.
void winOfferLevel(Session& session) {
    enterOffer(session);
    winWithHaul(session);
}

void loseLevel(Session& session) {
    reachAim(session);
    currentField()->testLose();
}

void loseWithoutAdverts(Session& session) {
    reachAim(session);
    // Sets the entry of this one kind of advert to 0, keyed by its id written as text. It has to
    // be done before the loss, so that the window finds no advert to offer when it is built.
    core::Game::getUser().getAds().update(Value::object({{std::to_string(UserAdType::REMOVE_BOTTOM_ROW.getId()), 0}}));
    currentField()->testLose();
}

} // namespace

void addResultWindows(Gallery& gallery) {
    gallery.addWindow("GameWinWindow", winWithHaul, LEVEL_WITH_INTERSTITIALS);
    gallery.addWindow("GameWinBonusWindow", winAfter(LEVEL_BEFORE_BONUS));
    gallery.addWindow("GameWinBossWindow", winAfter(LEVEL_BEFORE_BOSS));
    gallery.addWindow("GameWinOfferWindow", winOfferLevel, LEVEL_WITH_TIMED_OFFER);
    gallery.addWindow("GameLoseWindowOffer", loseLevel);
    gallery.addWindow("GameLoseWindowOffer-store", loseWithoutAdverts);

    gallery.addWindow("BonusForLevelWindow", [](Session&) {
        // The result of the lookup is dereferenced unchecked, so `LEVEL_WITH_PRIZE` must name a
        // level that has a prize in the tables.
        gui::BonusForLevelWindow::of(*core::Game::getStaticData().getTankPrizes().getTankByLevelId(LEVEL_WITH_PRIZE));
    });
    gallery.addWindow(
        "WheelWindow", [](Session&) { gui::WheelWindow::of(UserAdType::PRIZE_INGAME, {}); }, LEVEL_WITH_INTERSTITIALS);
    gallery.addWindow("WheelWindow-balls", [](Session&) { gui::WheelWindow::of(UserAdType::ADD_BALLS_START, {}); });
    // A moment is pictured as soon as the staging returns, without a wait for rest or a check of
    // the top window. The staging therefore waits for the wheel itself, and 6.2 seconds after the
    // tap decide what is seen. A change to the length of the spin calls for a new value here.
    gallery.addMoment(
        "WheelWindow-stopped",
        [](Session& session) {
            constexpr double TO_THE_STOP_SECONDS = 6.2;
            gui::WheelWindow::of(UserAdType::PRIZE_INGAME, {});
            session.waitUntil("the wheel", [] { return topWindowName() == "WheelWindow"; });
            session.wait(1);
            session.tap("btn_buy");
            session.wait(TO_THE_STOP_SECONDS);
        },
        LEVEL_WITH_INTERSTITIALS);
    gallery.addWindow("ServerDropWindow", [](Session& session) {
        gui::ServerDropWindow::of(goodsOf("boost_add_balls", 2));
        // The picture shows the window after its button has been tapped, not as it first opens.
        session.tap("btn_get");
    });
    gallery.addWindow("RewardInfoWithDoubleWindow", [](Session&) {
        gui::RewardInfoWithDoubleWindow::of(core::tr("you_got"), goodsOf("Ticket", 5),
                                            &UserAdType::DOUBLE_STARS_EVENT_PRIZE);
    });

    const auto addNotice = [&gallery](const std::string& variant, const std::string& symbol, const std::string& modelId,
                                      int count, std::vector<std::string> others = {}) {
        // Copies every argument into the staging, since the parameters are gone by the time it
        // runs. A variant of "-pack" gives the name "PayInfoWindowRotated-pack".
        gallery.addWindow("PayInfoWindowRotated" + variant, [=](Session&) {
            model::ItemList list;
            for (const std::string& other : others) {
                // Each of the others comes as three pieces: the pack below shows 800 of "Money1"
                // with three each of two boosts and of the tickets.
                list.push_back(goodsOf(other, 3));
            }
            gui::PayInfoWindowRotated::of(symbol, core::tr("you_got"), goodsOf(modelId, count), list);
        });
    };
    // A daily chest's loot, on its way to the counters while the window that names it opens.
    gallery.addMoment("reward-in-flight", [](Session& session) {
        constexpr double INTO_THE_FLIGHT_SECONDS = 0.6;
        const model::ItemList loot{goodsOf("Money1", 100), goodsOf("Ticket", 3)};
        // The flight starts before the window opens and the picture follows 0.6 seconds later. It
        // is a moment because at rest the loot would already have landed.
        core::Game::getMainContainer().getDropContainer()->dropItems(loot, {}, false);
        gui::PayInfoWindowRotated::ofLoot({}, loot);
        session.wait(INTO_THE_FLIGHT_SECONDS);
    });
    addNotice("", "bank_item_5", "Money1", 5000);
    addNotice("-item", "", "Ticket", 30);
    addNotice("-pack", "bank_pack_2", "Money1", 800, {"boost_add_balls", "boost_remove_bottom_row", "Ticket"});
}

} // namespace rollgrave::playtest
