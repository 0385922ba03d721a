/*
 * Fills all three tabs of the bank in one go, so that changing tabs only switches which page is
 * visible. The money and subscription pages are left to `BankSlots`, while the packs are placed
 * here, since their position depends on whether an offer is running. The chosen tab is kept in
 * `currentPage_`, from which a later fill marks it again.
 */
#include "gui/windows/bank/BankWindow.h"

#include "core/Game.h"
#include "core/sound/SoundController.h"
#include "core/text/Localization.h"
#include "gui/widgets/ItemsContainer.h"
#include "gui/windows/bank/BankSlots.h"
#include "gui/windows/shared/AdvertButtons.h"
#include "gui/windows/shared/Goods.h"
#include "gui/windows/shared/Purchases.h"
#include "model/user/UserData.h"

#include <fmt/format.h>

namespace rollgrave::gui {
namespace {

// Upright, an offer stands above the packs and pushes them down by 554, from 30 to 584.
constexpr double PACKS_Y = 30;
constexpr double PACKS_Y_UNDER_OFFER = 584;
/// Turned, the packs stand to the right of an offer, and without one they move left by this to the middle.
constexpr double PACKS_SHIFT_WITHOUT_OFFER = 636;

} // namespace

std::shared_ptr<BankWindow> BankWindow::of(int page, bool queue) {
    return shown(create<BankWindow>(page), opening(queue));
}

void BankWindow::fill() {
    disarmPurse(content().clip("money_panel"));
    BankSlots::fillMoneyPage(*this, pageClip(PAGE_BANK));
    fillPacks(pageClip(PAGE_PACKS));
    BankSlots::fillSubscription(*this, pageClip(PAGE_SUBSCRIPTION).clip("terms"));
    fillAdvertButton();
    fillTabs(isDrawnTurned() ? TURNED_TABS : TABS, currentPage_, guarded(&BankWindow::showPage));
}

void BankWindow::realShow(ShowOptions options) {
    ShopWindow::realShow(options);
    if (core::Game::hasSoundController()) {
        core::Game::getSoundController().playBankOpen();
    }
}

toolkit::Clip& BankWindow::pageClip(int page) const {
    return content().clip(fmt::format("bm_content_{}", page));
}

void BankWindow::fillPacks(toolkit::Clip& page) {
    // The offer goes first because its result decides where the packs stand.
    const bool hasOffer = BankSlots::fillOfferTile(*this, page.clip("offer_item"));
    const auto packs = core::Game::getUser().getBank().getPacks();
    for (std::size_t i = 0; i < packs.size(); ++i) {
        toolkit::Clip& slot = page.clip(fmt::format("item_{}", i));
        if (!isDrawnTurned()) {
            slot.setY(hasOffer ? PACKS_Y_UNDER_OFFER : PACKS_Y);
        } else if (!hasOffer) {
            // This move is relative, unlike the upright one, so it counts on slots that are still
            // where the layout put them. A slot at x 900 goes to 264, and a second pass over the
            // same clip would take it to -372.
            slot.setX(slot.x() - PACKS_SHIFT_WITHOUT_OFFER);
        }
        BankSlots::fill(*this, slot, packs[i]);
        // A null pack has already had its slot hidden by `fill` and has no count or contents to
        // show.
        if (packs[i]) {
            slot.setText("money", timesText(packs[i]->getCount()));
            create<ItemsContainer>(itemsOf(packs[i]->getBuyDrop()), 1)->place(slot.part("items"));
        }
    }
}

void BankWindow::fillAdvertButton() {
    const std::optional<model::ItemCount> reward = advertReward(model::UserAdType::GET_MONEY);
    content().part("btn_ad").setVisible(reward.has_value());
    if (reward) {
        content().setText("btn_ad.text", core::tr("get_count", reward->getCount()));
        AdvertButtons::offerAdvert(content(), {.kind = model::UserAdType::GET_MONEY, .noticeAtButton = false});
    }
}

// Compares each page with the chosen one, so a number outside 0 to 2 would leave all of them
// hidden.
void BankWindow::showPage(int page) {
    currentPage_ = page;
    for (int i = 0; i < TABS.count; ++i) {
        pageClip(i).setVisible(i == page);
    }
}

} // namespace rollgrave::gui
