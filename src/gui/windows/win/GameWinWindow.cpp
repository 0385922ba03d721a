/*
 * Presents a won level in two phases. The constructor fixes the counts from before and after the
 * level and registers the won money as a drop. `fill` builds the content as it stood before the
 * level, with the pills and buttons out of sight. After the show, `onShow` schedules the prize
 * windows, and `celebrate` moves stars, pills, ring and stars bar to their new values and fades
 * the buttons in after a delay. Content that is built again passes through the same `fill` and
 * `celebrate`. `realHide` finally lets the money fly.
 */
#include "gui/windows/win/GameWinWindow.h"

#include "core/Game.h"
#include "core/log/Log.h"
#include "core/settings/BuildSettings.h"
#include "core/settings/Settings.h"
#include "core/text/Localization.h"
#include "engine/animation/tween/Tween.h"
#include "gui/drops/DropContainer.h"
#include "gui/framework/WindowSurroundings.h"
#include "gui/map/AreaProgressClip.h"
#include "gui/screens/MainContainer.h"
#include "gui/windows/rewards/BonusForLevelWindow.h"
#include "gui/windows/rewards/RewardInfoWithDoubleWindow.h"
#include "gui/windows/shared/AdvertButtons.h"
#include "gui/windows/shared/Figures.h"
#include "gui/windows/shared/Goods.h"
#include "gui/windows/shared/KeyRow.h"
#include "gui/windows/win/StarsEventPanel.h"
#include "mobile/Mobile.h"
#include "mobile/notifications/MobileNotifications.h"
#include "model/tables/StaticData.h"
#include "model/user/UserData.h"

#include <fmt/format.h>

namespace rollgrave::gui {
namespace {

using core::Game;
using model::UserAdType;

constexpr int STAR_PLACES = 3;

constexpr double DEAD_GUY_SCALE = 0.8;
constexpr double DEAD_GUY_DROP = 90;
constexpr double STAR_SCALE = 2;
constexpr KeyRow KEYS_WON{.partPrefix = "icon_", .scale = 0.75};
/// Below the top of the visible area.
constexpr double HAULS_INSET = 300;
/// Stage px between the screen's side and the pill of the tickets or the keys.
constexpr double HAULS_EDGE_INSET = 16;

// Seconds; the delays count from the end of the show.
/// In the content's units: the coin beside the money stands this far left of the count's left edge.
constexpr double COIN_LEFT_OF_MONEY = 80;

constexpr double RING_SECONDS = 1;
constexpr double STAR_INTERVAL = 0.3;
constexpr double HAUL_SECONDS = 0.7;
constexpr double STARS_BAR_SECONDS = 0.5;
constexpr double BUTTONS_FADE_SECONDS = 0.3;
constexpr double STARS_PRIZE_DELAY = 0.5;
// Each continue delay is a little longer than the delay of its prize window, so that the buttons
// start to appear only after that window has been opened.
constexpr double STARS_PRIZE_CONTINUE_DELAY = 0.7;
constexpr double LEVEL_PRIZE_DELAY = 0.8;
constexpr double LEVEL_PRIZE_CONTINUE_DELAY = 0.9;

// The reward is reset only after its window has been given it, as `reward` refers to the event's
// own value. The interstitial is switched off even if the reward has gone by then.
void showStarsEventPrize(gameplay::GameStats& stats) {
    stats.disableInterstitial();
    model::UserStarsEvent& event = Game::getUser().getStarsEvent();
    if (const auto& reward = event.getCurrentReward()) {
        RewardInfoWithDoubleWindow::of(core::tr("you_got"), *reward, &UserAdType::DOUBLE_STARS_EVENT_PRIZE);
    }
    event.resetCurrentReward();
}

} // namespace

GameWinWindow::Haul GameWinWindow::Haul::of(const model::Item* item, int collected) {
    // The player's count already includes what was collected: 12 now with 5 collected means 7
    // before. If some have been spent since, say 3 now with 5 collected, the result stops at 0.
    const int now = Game::getUser().getItems().getCount(item);
    return {std::max(0, now - collected), now};
}

// The hauls and `doublingOffered_` are read once, so a content that is filled again shows the same
// numbers and the same offer.
GameWinWindow::GameWinWindow(gameplay::GameStatsPtr play, Callback onClose)
    : WinWindow(std::move(play), std::move(onClose)),
      keys_(Haul::of(Game::getStaticData().getItems().getKey(), stats()->getKeysRemoved())),
      tickets_(Haul::of(Game::getStaticData().getItems().getTicket(), stats()->getTicketsRemoved())),
      doublingOffered_(AdvertButtons::canOffer(UserAdType::DOUBLE_WIN_REWARD)) {
    // The level's end has paid the money, which flies from the window to its counter as the window closes.
    if (const int money = stats()->getWinMoneyCount(); money > 0) {
        // A filled `wonMoney_` means that coins are registered and still have to fly, which
        // `realHide` relies on.
        wonMoney_ = {Game::getStaticData().getItems().getMoneyItem(), money};
        Game::getMainContainer().getDropContainer()->saveInDrops(*wonMoney_);
    }
}

void GameWinWindow::fill() {
    fillFrame(stats()->getTitle(), "continue");
    if (const int money = stats()->getWinMoneyCount(); money > 0) {
        content().setText("money", timesText(money));
    }
    toolkit::Clip& stage = content().clip("anim");
    addFigure(stage, "dead_guy", DEAD_GUY_SCALE);
    stage.setY(stage.y() + DEAD_GUY_DROP);
    for (int i = 1; i <= STAR_PLACES; ++i) {
        replaceByFigure(content(), fmt::format("star_{}", i), "reward_star", STAR_SCALE, "close");
    }
    fillHauls();
    fillProgress();
    fillButtons();
    // A content made again while the window is shown starts from the state before the level, so it
    // has to be moved on at once. The delay is 0 because the prize windows aren't scheduled again.
    if (isShownAndCompleteTween()) {
        celebrate(0);
    }
}

void GameWinWindow::fillHauls() {
    toolkit::Clip& tickets = content().clip("tickets");
    tickets.clip("icon").addChild(Game::getStaticData().getItems().getTicket()->getIcon());
    tickets.setText("text", 0);
    // The pill keeps the scale 0 unless `revealHauls` finds tickets to show; the same holds for
    // the keys below.
    tickets.setScale(0);

    toolkit::Clip& keys = content().clip("keys");
    KEYS_WON.put(keys);
    KEYS_WON.show(keys, keys_.before);
    keys.setScale(0);
}

void GameWinWindow::fillProgress() {
    const core::Settings& settings = core::Settings::get();
    // The panel and the ring each depend on a setting, so their pointers may stay null, and later
    // steps check them.
    if (settings.STARS_EVENTS_AVAILABLE) {
        const model::UserStarsEvent& event = Game::getUser().getStarsEvent();
        starsPanel_ = content().addChild(create<StarsEventPanel>(event));
        starsPanel_->setPosition(content().part("stars_bar").position());
        // The bar starts without this level's stars: a total of 14 with 3 from this level starts
        // at 11.
        starsPanel_->setProgress(std::max(0, event.getStarsGot() - stats()->getStars()), 0);
    }
    if (settings.VYX_IN_WIN && stats()->getArea()) {
        ring_ = content().addChild(create<AreaProgressClip>(*stats()->getArea()));
        ring_->setPosition(content().part("ring").position());
        // The ring starts at this level, and `celebrate` moves it on to the next.
        ring_->setLevel(stats()->getLevel().getId());
    }
}

void GameWinWindow::fillButtons() {
    content().setText("btn_ad.text", core::tr("double_reward"));
    AdvertButtons::offerAdvert(content(), {.kind = UserAdType::DOUBLE_WIN_REWARD,
                                           .onGranted = scope().guard([this] { onDoubled(); }),
                                           .isOpen = [this] { return doublingOffered_ && !doubled_; }})
        .setAlpha(0);
    // Both buttons start transparent and are faded in by `celebrate`.
    content().part("btn_ok").setAlpha(0);
    // A new content has lost the changes that the doubling made to its buttons, so they are
    // applied again.
    if (doubled_) {
        onDoubled();
    }
}

// Runs when the advert is granted and again from `fill`, so it must bear repeating. It changes
// only the buttons: for 50 won, the text names 100.
void GameWinWindow::onDoubled() {
    doubled_ = true;
    content().setText("btn_ok.text", core::tr("get_count", 2 * stats()->getWinMoneyCount()));
    content().part("btn_ad").setVisible(false);
}

void GameWinWindow::onStageResize() {
    WinWindow::onStageResize();
    // Positions in the content count from the middle of the screen, so half the screen is divided
    // by the scale. A width of 1000 at scale 0.5 puts the edges at -1000 and 1000.
    const double scale = content().scale();
    const double edge = Game::width() / 2.0 / scale;
    const double y = HAULS_INSET - (Game::height() - WindowSurroundings::get().getTopBannerHeight()) / 2.0 / scale;
    // Two whole pills, each as far in from its edge of the screen.
    const double inset = HAULS_EDGE_INSET / scale;
    DisplayObject& tickets = content().part("tickets");
    DisplayObject& keys = content().part("keys");
    // The bounds correct for where the pill's origin lies. With the edge at 1000, an inset of 32
    // and bounds starting at -40, the tickets go to -928, and their left side to -968.
    tickets.setPosition(-edge + inset - tickets.localBounds().x, y);
    keys.setPosition(edge - inset - keys.localBounds().right(), y);
}

void GameWinWindow::onShow() {
    // The prizes are scheduled here and not in `celebrate`, which `fill` may run again.
    celebrate(schedulePrizeWindows());
}

void GameWinWindow::celebrate(double continueDelay) {
    if (ring_) {
        ring_->setLevel(stats()->getLevel().getId() + 1, RING_SECONDS);
    }
    revealStars();
    revealHauls();
    if (starsPanel_) {
        const model::UserStarsEvent& event = starsPanel_->getEvent();
        // Stars beyond the event's maximum don't count on the bar: 23 of 20 shows as 20.
        starsPanel_->setProgress(std::min(event.getStarsMax(), event.getStarsGot()), STARS_BAR_SECONDS);
    }
    for (const char* button : {"btn_ok", "btn_ad"}) {
        tween(content().part(button), BUTTONS_FADE_SECONDS).alpha(1).delay(continueDelay);
    }
}

void GameWinWindow::revealStars() {
    for (int i = 1; i <= std::min(stats()->getStars(), STAR_PLACES); ++i) {
        toolkit::ClipAnim& star = content().anim(fmt::format("star_{}", i));
        // The stars open one by one, at 0.3, 0.6 and 0.9 seconds. Each call is on the star's own
        // scope, since it holds the star by reference.
        star.scope().delayedCall(i * STAR_INTERVAL, [&star] {
            star.parent()->addChild(star.shared_from_this());
            star.playSequence({"open", "idle"});
        });
    }
}

void GameWinWindow::revealHauls() {
    if (stats()->getTicketsRemoved() > 0) {
        toolkit::Clip& tickets = content().clip("tickets");
        tween(tickets, HAUL_SECONDS).scale(1).ease(Ease::BackOut);
        // The number climbs from the count before the level to the present one, cut to whole
        // numbers on the way.
        tweenValue(tickets.scope(), tickets_.before, tickets_.now, HAUL_SECONDS,
                   [&tickets](double count) { tickets.setText("text", static_cast<int>(count)); });
    }
    if (stats()->getKeysRemoved() > 0) {
        tween(content().part("keys"), HAUL_SECONDS).scale(1).ease(Ease::BackOut);
        KEYS_WON.show(content().clip("keys"), keys_.now);
    }
}

// These are on the game's clock, so that a player who closes the window early still sees the prizes.
double GameWinWindow::schedulePrizeWindows() const {
    double continueDelay = 0;
    if (starsPanel_ && starsPanel_->getEvent().getCurrentReward()) {
        continueDelay = STARS_PRIZE_CONTINUE_DELAY;
        // The call may come after the window has gone, so it holds the stats themselves and not
        // `this`. The prize below is copied for the same reason.
        runtime().gameClock().delayedCall(STARS_PRIZE_DELAY, [stats = stats()] { showStarsEventPrize(*stats); });
    }
    const model::TankPrize* prize = Game::getUser().getLevels().getTankPrizeForLevel();
    if (prize && AdvertButtons::canOffer(UserAdType::TANK_PRIZE)) {
        // This replaces the shorter delay of the stars prize. If both prizes are due, their
        // windows open at 0.5 and 0.8 seconds and the buttons wait for 0.9.
        continueDelay = LEVEL_PRIZE_CONTINUE_DELAY;
        stats()->disableInterstitial();
        runtime().gameClock().delayedCall(LEVEL_PRIZE_DELAY, [prize = *prize] { BonusForLevelWindow::of(prize); });
    }
    return continueDelay;
}

void GameWinWindow::realHide(bool sound) {
    // Taking the money out of `wonMoney_` lets it fly only once, even if the window is hidden
    // again. The start point is read from the content before the base class hides it.
    if (const std::optional<model::ItemCount> money = std::exchange(wonMoney_, std::nullopt)) {
        const Point coin = content().localToGlobal(content().part("money").position() - Point{COIN_LEFT_OF_MONEY, 0});
        Game::getMainContainer().getDropContainer()->dropItems({*money}, coin, false);
    }
    askForNotifications();
    WinWindow::realHide(sound);
}

void GameWinWindow::askForNotifications() const {
    // Only an iOS build asks, and only after the one level that the settings name.
    if (!core::BUILD_IOS() || stats()->getLevel().getId() != core::Settings::get().IOS_ASK_NOTIFY) {
        return;
    }
    mobile::MobileNotifications& notifications = mobile::Mobile::getNotifications();
    if (!notifications.isEnableRemoteNotification()) {
        // plain: a step that only some wins take
        core::log("Ask for server notifications");
        notifications.registerForRemoteNotification();
    }
}

} // namespace rollgrave::gui
