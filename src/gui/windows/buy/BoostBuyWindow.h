#pragma once

#include "gui/windows/buy/ItemBuyWindow.h"

namespace rollgrave::gui {

/// Sells a boost that the player has run out of.
class BoostBuyWindow final : public ItemBuyWindow {
public:
    /// `callback` runs after a purchase for money, and `onCloseCallback` whenever the window hides.
    static std::shared_ptr<BoostBuyWindow> of(const model::Item& boost, Callback callback = {},
                                              Callback onCloseCallback = {});

    BoostBuyWindow(const model::Item& boost, Callback callback, Callback onCloseCallback)
        : ItemBuyWindow(boost), callback_(std::move(callback)), onCloseCallback_(std::move(onCloseCallback)) {}

    std::string_view getClassName() const override { return "BoostBuyWindow"; }

private:
    toolkit::ClipPtr getContent() override { return makeContent("buy_boost_window", "buy_boost_window_turned"); }
    void fill() override;
    void drawShopIcon(toolkit::Clip& holder, const model::ShopItem& position, std::size_t slotNumber) override;
    void onBought(const model::ShopItem& position) override;
    void realHide(bool sound) override;

    Callback callback_;
    Callback onCloseCallback_;
};

} // namespace rollgrave::gui
