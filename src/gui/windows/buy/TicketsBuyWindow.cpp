/*
 * Opens a shop window for the ticket item, builds it on top of what ItemBuyWindow fills in, adds
 * an advert offer and reports a purchase in a rotated pay window.
 */
#include "gui/windows/buy/TicketsBuyWindow.h"

#include "core/Game.h"
#include "gui/windows/rewards/PayInfoWindowRotated.h"
#include "gui/windows/shared/Goods.h"
#include "gui/windows/shared/Purchases.h"
#include "model/tables/StaticData.h"

namespace rollgrave::gui {

std::shared_ptr<TicketsBuyWindow> TicketsBuyWindow::of() {
    // The ticket is dereferenced here, so the static data must hold one before the window is
    // opened.
    return shown(create<TicketsBuyWindow>(*core::Game::getStaticData().getItems().getTicket()));
}

void TicketsBuyWindow::fill() {
    disarmPurse(content().clip("tickets_panel"));
    content().setText("title", item().getName());
    ItemBuyWindow::fill();
    offerTicketsAdvert(content());
}

void TicketsBuyWindow::drawShopIcon(toolkit::Clip& holder, const model::ShopItem& position, std::size_t) {
    putIcon(holder, position.getIcon(ICON_SCALE));
}

void TicketsBuyWindow::onBought(const model::ShopItem& position) {
    PayInfoWindowRotated::of({}, item().getName(), {&item(), position.getBuyCount()});
}

} // namespace rollgrave::gui
