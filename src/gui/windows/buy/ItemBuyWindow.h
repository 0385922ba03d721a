#pragma once

#include "gui/framework/CommonWindowRotatable.h"
#include "model/user/shop/UserBoostShop.h"

namespace rollgrave::gui {

/// The base of the windows that sell one item in up to three ways, for money or from the store, in the slots "item_0"
/// to "item_2".
class ItemBuyWindow : public CommonWindowRotatable {
public:
    explicit ItemBuyWindow(const model::Item& item) : item_(item) {}

    std::optional<core::ServerLogsParams> getLogParams() const override;

protected:
    static constexpr double ICON_SCALE = 3;

    const model::Item& item() const { return item_; }

    void fill() override;
    /// What the design lists for the item; else its first shop position and its two smallest bank positions.
    virtual std::vector<model::BoostPrice> getOptions() const;
    /// Where a slot shows a price in money.
    virtual std::string_view pricePath() const { return "btn_buy.text"; }
    virtual void drawShopIcon(toolkit::Clip& holder, const model::ShopItem& position, std::size_t slotNumber) = 0;
    /// The position has been paid with money, and the window is hiding. Does nothing.
    virtual void onBought(const model::ShopItem&) {}

private:
    void fillShopSlot(toolkit::Clip& slot, const model::ShopItemPtr& position);
    void fillBankSlot(toolkit::Clip& slot, const model::UserBankItemPtr& position);

    const model::Item& item_;
};

} // namespace rollgrave::gui
