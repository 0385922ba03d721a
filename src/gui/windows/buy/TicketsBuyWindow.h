/*
 * Adapts ItemBuyWindow to tickets by overriding its layout, filling, slot icons and purchase
 * report. The inherited constructors let create pass the ticket item straight to the base.
 */
#pragma once

#include "gui/windows/buy/ItemBuyWindow.h"

namespace rollgrave::gui {

/// Sells tickets, and gives a few for an advert.
class TicketsBuyWindow final : public ItemBuyWindow {
public:
    static std::shared_ptr<TicketsBuyWindow> of();

    using ItemBuyWindow::ItemBuyWindow;

    std::string_view getClassName() const override { return "TicketsBuyWindow"; }

private:
    toolkit::ClipPtr getContent() override { return makeContent("tickets_win", "tickets_win_turned"); }
    void fill() override;
    void drawShopIcon(toolkit::Clip& holder, const model::ShopItem& position, std::size_t slotNumber) override;
    void onBought(const model::ShopItem& position) override;
};

} // namespace rollgrave::gui
