/*
 * Fills a bank that has everything on one page. The shelves hold the money packs, the two perks
 * and the advert's slot, and they are filled before the offer, whose presence then decides how
 * they are arranged. The advert's button is kept up to date while the window is open:
 * `showAdvertLock` runs at the fill, on each change to the ads data and after a granted reward.
 */
#include "gui/windows/bank/BankWindowNew.h"

#include "core/Game.h"
#include "core/GameEvents.h"
#include "core/text/Localization.h"
#include "gui/windows/bank/BankSlots.h"
#include "gui/windows/rewards/PayInfoWindowRotated.h"
#include "gui/windows/shared/AdvertButtons.h"
#include "gui/windows/shared/Figures.h"
#include "gui/windows/shared/Goods.h"
#include "gui/windows/shared/Purchases.h"
#include "toolkit/clips/ButtonClip.h"

namespace rollgrave::gui {
namespace {

constexpr double SHELVES_Y = -242;
constexpr double SHELVES_Y_UNDER_OFFER = 492;
constexpr double EXTRA_ICON_SCALE = 0.75;
/// Turned, how far the perks move right to make room for an offer beside them.
constexpr double PERKS_SHIFT_BESIDE_OFFER = 504;

} // namespace

std::shared_ptr<BankWindowNew> BankWindowNew::of(bool queue) {
    return shown(create<BankWindowNew>(), opening(queue));
}

void BankWindowNew::fill() {
    disarmPurse(content().clip("money_panel"));
    content().setText("title", core::tr("bank_title_0"));

    toolkit::Clip& shelves = content().clip("items");
    BankSlots::fillMoneyPage(*this, shelves);
    for (const char* perk : {"aim", "no_ad"}) {
        shelves.clip(perk).setText("title", core::tr("hot"));
        // Scales the holder, not the picture in it. The perk's icon was made at 1.5, so it ends up
        // at 1.5 * 0.75 = 1.125.
        shelves.clip(perk).part("icon").setScale(EXTRA_ICON_SCALE);
    }
    fillAdvertSlot(shelves.clip("ad"));

    content().setText("offer_item.prc", core::tr("most_popular"));
    const bool hasOffer = BankSlots::fillOfferTile(*this, content().clip("offer_item"));
    if (!isDrawnTurned()) {
        // Upright, an offer sends the whole shelf 734 lower, from -242 to 492. Both values are
        // absolute, so filling again does no harm.
        shelves.setY(hasOffer ? SHELVES_Y_UNDER_OFFER : SHELVES_Y);
    } else if (hasOffer) {
        shelves.part("stand").setVisible(false);
        for (const char* perk : {"aim", "no_ad", "ad"}) {
            // Turned, the move adds to the present x, so it must run once on a fresh layout: from
            // 100 a perk goes to 604, and a second pass would make it 1108.
            shelves.part(perk).setX(shelves.part(perk).x() + PERKS_SHIFT_BESIDE_OFFER);
        }
    }
}

void BankWindowNew::fillAdvertSlot(toolkit::Clip& slot) {
    const std::optional<model::ItemCount> reward = advertReward(model::UserAdType::GET_MONEY);
    slot.setVisible(reward.has_value());
    if (!reward) {
        return;
    }
    slot.setText("count", timesText(reward->getCount()));
    slot.setText("title", core::tr("continue_free"));
    slot.setText("btn_buy.text", core::tr("ad_continue_btn"));
    addFigure(slot.clip("icon"), "ico_ad_money", EXTRA_ICON_SCALE, {"icon"});

    // The reward is copied in because the callback runs long after this method has returned. It
    // uses `this`, hence the guard from the window's scope.
    const auto onGranted = scope().guard([this, reward] {
        showAdvertLock();
        PayInfoWindowRotated::ofAdvertMoney(*reward);
    });
    slot.onClick(AdvertButtons::watch({.kind = model::UserAdType::GET_MONEY, .onGranted = onGranted}, slot));
    slot.scope().listen(core::Game::getInstance(), core::UserDataEvent::UPDATE_ADS, [this] { showAdvertLock(); });
    // The listener hears later changes only, so the first state is set by hand.
    showAdvertLock();
}

void BankWindowNew::showAdvertLock() {
    // Without an advert to offer, the button is disabled but stays in sight. The whole slot is
    // hidden only when there is no reward.
    content().button("items.ad.btn_buy").setEnabled(AdvertButtons::canOffer(model::UserAdType::GET_MONEY));
}

} // namespace rollgrave::gui
