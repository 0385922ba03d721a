/*
 * Fills the bank's slots from the player's data as it stands at the call. Nothing is kept here, so
 * a window must fill again to show a change. Packs, perks and the offer go through the shared
 * `fill`, which hides the slot for a null position and otherwise sets its price, icon and tap.
 * Callers then lay their own texts and states over that, so they call it first.
 */
#include "gui/windows/bank/BankSlots.h"

#include "core/Game.h"
#include "core/text/Localization.h"
#include "gui/widgets/ItemsContainer.h"
#include "gui/windows/shared/Countdown.h"
#include "gui/windows/shared/Goods.h"
#include "gui/windows/shared/Purchases.h"
#include "model/tables/StaticData.h"
#include "model/user/UserData.h"
#include "model/user/offers/UserOfferBankPosition.h"
#include "toolkit/text/TextFormating.h"

#include <fmt/format.h>

namespace rollgrave::gui::BankSlots {
namespace {

using core::Game;
using core::tr;
using toolkit::TextFormating::countText;

constexpr std::size_t MONEY_SLOTS = 6;
constexpr int OFFER_ROWS = 2;
constexpr int OFFER_COLUMNS = 3;
constexpr double DAILY_BOOST_SCALE = 0.9;

void fillPerk(CommonWindow& window, toolkit::Clip& slot, const model::Item* perk, bool owned) {
    // This has to come first: it arms the tap, which the owned state below takes away again. In
    // the other order an owned perk could still be tapped to buy. A perk with no bank position
    // stays hidden even when owned.
    fill(window, slot, Game::getUser().getBank().getByItem(perk));
    slot.part("bought").setVisible(owned);
    if (owned) {
        slot.setText("bought.text", tr("active"));
        slot.part("btn_buy").setVisible(false);
        slot.onClick(nullptr);
    }
}

// Sorts the gifts into fixed places by kind. There is one place for money and one for a boost, so
// of two boosts the later one's texts stand.
void showDailyGifts(toolkit::Clip& page, const model::ItemList& gifts) {
    const model::Items& items = Game::getStaticData().getItems();
    for (const model::ItemCount& gift : gifts) {
        const model::Item* item = gift.getItem();
        if (item->isBase()) {
            page.setText("money_count", timesText(gift.getCount()));
            page.setText("money_text", tr("every_day", countText("money", gift.getCount(), false)));
        } else if (item != items.getNoAdItem() && item != items.getAim()) {
            page.setText("boost_count", timesText(gift.getCount()));
            page.setText("boost_text", tr("every_day", item->getName()));
            putIcon(page.clip("boost_icon"), item->getIcon(DAILY_BOOST_SCALE));
        }
    }
    page.setText("no_ads_text", tr("no_ad_title"));
    if (const model::Item* aim = items.getAim()) {
        page.setText("aim_text", aim->getName());
    }
}

} // namespace

void fill(CommonWindow& window, toolkit::Clip& slot, const model::UserBankItemPtr& position, double iconScale) {
    slot.setVisible(position != nullptr);
    if (!position) {
        return;
    }
    slot.setText("btn_buy.text", position->getLabel());
    putIcon(slot.clip("icon"), position->getIcon(iconScale));
    if (slot.has("count")) {
        slot.setText("count", timesText(position->getCount()));
    }
    if (slot.has("text")) {
        slot.setText("text", position->getName());
    }
    slot.onClick(buyFromStore(window, position));
}

void fillMoneyPage(CommonWindow& window, toolkit::Clip& page) {
    model::UserData& user = Game::getUser();
    const model::Items& items = Game::getStaticData().getItems();
    auto packs = user.getBank().getAllByItemId(items.getMoneyItem()->getId(), true);
    // Makes the list fit the slots. With four packs, entries 4 and 5 become null and `fill` hides
    // their slots; with eight, the last two are dropped.
    packs.resize(MONEY_SLOTS);
    for (std::size_t i = 0; i < MONEY_SLOTS; ++i) {
        fill(window, page.clip(fmt::format("item_{}", i)), packs[i]);
    }
    fillPerk(window, page.clip("aim"), items.getAim(), user.isSuperAim());
    fillPerk(window, page.clip("no_ad"), items.getNoAdItem(), user.getAds().isAdDisabled());
}

bool fillOfferTile(CommonWindow& window, toolkit::Clip& tile) {
    const auto offer = Game::getUser().getOffers().getByType<model::UserOfferGA>(model::UserOfferType::UNIVERSAL);
    // An offer that is missing or no longer available gives a null position, which hides the tile
    // just as an offer without a bank item does.
    const model::UserBankItemPtr position = offer && offer->isAvailable() ? offer->getBankItem() : nullptr;
    fill(window, tile, position, 1);
    if (!position) {
        return false;
    }
    tile.setText("title", offer->getName());
    create<ItemsContainer>(itemsOf(position->getBuyDrop()), OFFER_ROWS, OFFER_COLUMNS)->place(tile.part("items"));
    // The callback holds the tile by reference, so it is bound to the tile's own scope and not to
    // the window's. The offer is copied in, as the local is gone by the first tick.
    everySecond(tile.scope(), [&tile, offer] {
        tile.setText("time", tr("time_left", toolkit::TextFormating::getNumericTime(offer->getTimeLeft())));
    });
    return true;
}

void fillSubscription(CommonWindow& window, toolkit::Clip& page) {
    const model::UserBankItemPtr position = Game::getUser().getBank().getSubscription();
    page.setVisible(position != nullptr);
    if (!position) {
        return;
    }
    // Decides both the caption and the number. With 12 of 30 days left it shows 12 days and no
    // button; with 0 left it shows the full 30 days on sale and the button.
    const bool running = position->getDaysLeft() > 0;
    page.setText("title", position->getName());
    page.setText("text", tr("sub_desc"));
    page.setText("active_text", tr("active"));
    page.part("active_text").setVisible(running);
    page.setText("time_desc", tr(running ? "time_left_2" : "sub_time"));
    page.setText("time", countText("day", running ? position->getDaysLeft() : position->getDays()));
    showDailyGifts(page, itemsOf(position->getBuyDrop()));

    toolkit::Clip& buy = page.clip("btn_buy");
    buy.setText("text", position->getLabel());
    buy.setVisible(!running);
    buy.onClick(buyFromStore(window, position));
}

} // namespace rollgrave::gui::BankSlots
