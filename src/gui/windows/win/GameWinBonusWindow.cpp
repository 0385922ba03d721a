/*
 * Shows the tickets removed in a level and may offer an advert that multiplies them. `fill` either
 * hides the advert button or hands `onMultiplied` to the offer. Once granted, `multiplied_` closes
 * the offer, the number counts up, and the window hides itself without another tap.
 */
#include "gui/windows/win/GameWinBonusWindow.h"

#include "core/Game.h"
#include "core/text/Localization.h"
#include "engine/animation/tween/Tween.h"
#include "gui/windows/shared/AdvertButtons.h"
#include "gui/windows/shared/Figures.h"
#include "gui/windows/shared/Goods.h"
#include "model/tables/economy/Adverts.h"

namespace rollgrave::gui {
namespace {

constexpr double TICKET_HEAP_SCALE = 1.25;
constexpr double TICKET_COUNT_SCALE = 1.25;
constexpr double COUNT_UP_SECONDS = 1;

} // namespace

std::shared_ptr<GameWinBonusWindow> GameWinBonusWindow::of(gameplay::GameStatsPtr stats, Callback onClose) {
    return shown(create<GameWinBonusWindow>(std::move(stats), std::move(onClose)));
}

void GameWinBonusWindow::fill() {
    fillFrame(core::tr("win_title"), "get_reward");
    content().setText("money", stats()->getTicketsRemoved());
    content().part("money").setScale(TICKET_COUNT_SCALE);
    content().part("tickets_panel.btn_plus").setVisible(false);
    addFigure(content().clip("anim"), "reward_tickets", TICKET_HEAP_SCALE);

    const model::UserAdType& kind = model::UserAdType::TICKETS_XN;
    // The offer needs tickets to multiply, an advert in the design and leave to show it.
    // `multiplied_` keeps a content that is filled again from offering a second time.
    if (multiplied_ || stats()->getTicketsRemoved() == 0 || !kind.getAdvert() || !AdvertButtons::canOffer(kind)) {
        content().part("btn_ad").setVisible(false);
        return;
    }
    const int factor = kind.getAdvert()->getValue();
    content().setText("btn_ad.text", core::tr("reward_xn_text"));
    content().setText("btn_ad.xn", timesText(factor));
    AdvertButtons::offerAdvert(content(), {.kind = kind,
                                           .onGranted = scope().guard([this, factor] { onMultiplied(factor); }),
                                           .isOpen = [this] { return !multiplied_; }});
    AdvertButtons::holdBack(content().part("btn_ok"));
}

void GameWinBonusWindow::onMultiplied(int factor) {
    multiplied_ = true;
    content().part("btn_ad").setVisible(false);
    const int tickets = stats()->getTicketsRemoved();
    // With 40 tickets and a factor of 3 the number runs from 40 to 120. Only the text changes
    // here. Touches stay locked until the count ends, so the player can't close the window before
    // `hide` does.
    tweenValue(scope(), tickets, tickets * factor, COUNT_UP_SECONDS, [this](double count) {
        content().setText("money", static_cast<int>(count));
    }).onComplete([this, lock = scope().hold(core::Game::touchLock())]() mutable {
        lock.cancel();
        hide();
    });
}

} // namespace rollgrave::gui
