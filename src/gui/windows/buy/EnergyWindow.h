/*
 * Declares the energy window as a variant of `ItemBuyWindow` that changes what is listed, how it
 * is drawn and where the price goes.
 */
#pragma once

#include "gui/windows/buy/ItemBuyWindow.h"

namespace rollgrave::gui {

/// Sells energy for money, and gives a little for an advert.
class EnergyWindow final : public ItemBuyWindow {
public:
    static std::shared_ptr<EnergyWindow> of();

    using ItemBuyWindow::ItemBuyWindow;

    std::string_view getClassName() const override { return "EnergyWindow"; }
    // Goes past the parent's version, which would add the item's id to the log.
    std::optional<core::ServerLogsParams> getLogParams() const override { return CommonWindow::getLogParams(); }

private:
    toolkit::ClipPtr getContent() override { return makeContent("energy_window", "energy_window_turned"); }
    void fill() override;
    std::vector<model::BoostPrice> getOptions() const override;
    // This must match the button's name in the energy layouts, which differs from the parent's
    // default.
    std::string_view pricePath() const override { return "btn.text"; }
    void drawShopIcon(toolkit::Clip& holder, const model::ShopItem& position, std::size_t slotNumber) override;
    void fillAdvertSlot(toolkit::Clip& slot);
};

} // namespace rollgrave::gui
