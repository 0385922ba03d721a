/*
 * Runs a shop of balls with one group to a page. fill binds the slots and buttons and hands
 * showPage to the tabs; showPage then fills the slots, the price and the buttons, or shows a
 * notice for a page without a group. A purchase goes from unlockBall to playRoulette, which
 * flashes the candidates, unwraps the won ball and selects it at the end. The active mark follows
 * the event for a changed active ball.
 */
#include "gui/windows/balls/BallsShopWindow.h"

#include "core/Game.h"
#include "core/GameEvents.h"
#include "core/text/Localization.h"
#include "core/util/Utils.h"
#include "engine/animation/tween/Timeline.h"
#include "gui/art/ClipLoader.h"
#include "gui/windows/shared/AdvertButtons.h"
#include "gui/windows/shared/Figures.h"
#include "gui/windows/shared/Goods.h"
#include "gui/windows/shared/KeyRow.h"
#include "gui/windows/shared/Purchases.h"
#include "model/tables/StaticData.h"
#include "model/user/UserData.h"
#include "toolkit/clips/ButtonClip.h"

#include <fmt/format.h>

namespace rollgrave::gui {
namespace {

using core::Game;

constexpr int SIZE_MARKERS = 3;
constexpr double COMING_SOON_SCALE = 2.38;
constexpr int ROULETTE_STEPS = 10;
constexpr double ROULETTE_STEP_SECONDS = 0.25;
constexpr double UNWRAP_SECONDS = 0.2;

model::UserBalls& userBalls() {
    return Game::getUser().getBalls();
}

} // namespace

std::shared_ptr<BallsShopWindow> BallsShopWindow::of(int page, bool queue) {
    return shown(create<BallsShopWindow>(page), opening(queue));
}

void BallsShopWindow::fill() {
    // The slots hold plain pointers to the content's clips, so the old ones must go before the
    // content is bound anew.
    slots_.clear();
    for (std::size_t i = 0; i < MAX_BALLS_IN_PAGE; ++i) {
        slots_.emplace_back(content().clip(fmt::format("bm_content.item_{}", i)),
                            content().clip(fmt::format("bm_content.tile_{}", i)));
    }
    content().setText("bm_content.ball_size", core::tr("ball_size"));
    content().setText("keys.text", core::tr("balls_keys_text"));
    KEYS_TO_SPEND.put(content().clip("keys"));
    content().clip("btn_convert").onClick(guarded(&BallsShopWindow::unlockBall));
    offerTicketsAdvert(content(), [this] { return advertHelpsToUnlock(); });
    // Listening through the content's scope ties the listener to the clips that it marks.
    content().scope().listen(Game::getInstance(), core::UserDataEvent::CHANGE_ACTIVE_BALL,
                             [this] { markActiveBall(); });
    fillTabs(isDrawnTurned() ? TURNED_TABS : TABS, currentPage_, guarded(&BallsShopWindow::showPage));
}

void BallsShopWindow::updateUserData() {
    ShopWindow::updateUserData();
    refreshButtons();
}

const model::BallGroup* BallsShopWindow::group() const {
    // Pages count from 0 and groups from 1, so page 0 shows group 1. Null means that the page has
    // no group.
    return Game::getStaticData().getBallGroups().getById(currentPage_ + 1);
}

bool BallsShopWindow::isSomeBallToUnlock() const {
    // advertHelpsToUnlock and refreshButtons read group() unchecked once this is true, so they
    // rely on false for a null group.
    return userBalls().isSomeBallToUnlock(group());
}

bool BallsShopWindow::advertHelpsToUnlock() const {
    const std::optional<model::ItemCount> reward = advertReward(model::UserAdType::GET_TICKETS);
    // The advert counts only if it gives the very item that the group is priced in. The first test
    // must stay first, as it guards the use of group().
    return isSomeBallToUnlock() && reward && reward->getItem() == group()->getUnlockPrice().getItem();
}

void BallsShopWindow::showPage(int page) {
    currentPage_ = page;
    for (int size = 1; size <= SIZE_MARKERS; ++size) {
        // A page of size 2 shows markers 1 and 2 and hides 3. The page must have an entry in
        // SIZES, as at() throws without one.
        content().part(fmt::format("bm_content.size_{}.ball_size_en", size)).setVisible(size <= SIZES.at(page));
    }
    const model::BallGroup* shown = group();
    content().part("coming_soon").setVisible(!shown);
    content().part("bm_content").setVisible(shown);
    if (shown) {
        const auto& balls = shown->getBalls();
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            // Slots beyond the group's last ball get null, which hides them.
            slots_[i].show(i < balls.size() ? balls[i] : nullptr, page == PAGE_EPIC);
        }
        // Comes after the slots have their new balls, because the mark is found by comparing them
        // with the active one.
        markActiveBall();
        const model::ItemCount& price = shown->getUnlockPrice();
        content().setText("btn_convert.text", core::tr("ball_unlock_for", price.getCount()));
        putIcon(content().clip("btn_convert.icon"), price.getItem()->getIcon(1, true));
    } else {
        showComingSoon();
    }
    refreshButtons();
}

void BallsShopWindow::showComingSoon() {
    content().part("keys").setVisible(false);
    toolkit::Clip& notice = content().clip("coming_soon");
    // A child in the picture is the sign that the notice is already built, so a return to such a
    // page adds no second picture or figure.
    if (toolkit::Clip& picture = notice.clip("img"); picture.numChildren() == 0) {
        picture.addChild(ClipLoader::ofCenter("img/balls_CZ.png", {.scale = COMING_SOON_SCALE}));
        addFigure(notice.clip("thumb_up"), "thumb_up", 1, {"cur"});
        notice.setText("text", core::tr("coming_soon"));
    }
}

void BallsShopWindow::refreshButtons() {
    toolkit::ButtonClipOver& convert = content().button("btn_convert");
    if (isSomeBallToUnlock()) {
        const model::ItemCount& price = group()->getUnlockPrice();
        // A price in keys is shown by the row of keys, which then stands in for the convert
        // button.
        const bool pricedInKeys = price.getItem() == Game::getStaticData().getItems().getKey();
        content().part("keys").setVisible(pricedInKeys);
        convert.setEnabled(price.isEnauth());
        convert.setVisible(!pricedInKeys);
    } else {
        convert.setVisible(false);
    }
    content().get<AdButton>("btn_ad").update();
    KEYS_TO_SPEND.show(content().clip("keys"), KeyRow::ownedKeys());
}

void BallsShopWindow::markActiveBall() {
    for (BallSlot& slot : slots_) {
        slot.markActive(slot.ball() == userBalls().getActiveBall());
    }
}

void BallsShopWindow::unlockBall() {
    // The ball is not chosen here: playRoulette receives its id and only acts out the result.
    userBalls().unlockBall(group(), guarded(&BallsShopWindow::playRoulette));
}

void BallsShopWindow::playRoulette(int ballId) {
    const model::Item* won = Game::getStaticData().getItems().getById(ballId);
    const auto target = std::ranges::find(slots_, won, &BallSlot::ball);
    // won is tested too because an empty slot has a null ball, which a null won would match.
    if (!won || target == slots_.end()) {
        userBalls().selectBall(won);
        return;
    }
    std::vector<BallSlot*> candidates;
    for (BallSlot& slot : slots_) {
        // The won ball is let in even if it already counts as opened, so the flashes can fall on
        // its slot as on the others.
        if (slot.ball() == won || (slot.ball() && !userBalls().isBallOpened(slot.ball()))) {
            candidates.push_back(&slot);
        }
    }

    // The steps keep pointers into slots_, so it must not be refilled or grown while they run; the
    // content's scope owns the timeline.
    Timeline& roulette = timeline(content().scope());
    // Ten flashes take 2.5 seconds. With a single candidate there is nothing to choose between,
    // and the unwrapping starts at once.
    for (int step = 0; candidates.size() > 1 && step < ROULETTE_STEPS; ++step) {
        roulette.call([candidates] { (*core::Utils::getRandom(candidates))->flash(); }).wait(ROULETTE_STEP_SECONDS);
    }
    roulette.call([target] { target->unwrap(); }).wait(UNWRAP_SECONDS);
    // The capture takes the touch lock now, while the timeline is being built, so it covers the
    // whole roulette and is released at its end.
    roulette.onComplete([target, won, lock = Game::touchLock()] {
        target->showTitle();
        lock.release();
        // unwrap has already marked the won slot; the change of the active ball lets
        // markActiveBall clear the former one.
        userBalls().selectBall(won);
    });
}

} // namespace rollgrave::gui
