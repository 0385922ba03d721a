/*
 * Sells energy through the slots of `ItemBuyWindow`, which asks `getOptions` what to sell and
 * `drawShopIcon` how each slot looks. The advert's slot, "item_ad", lies outside the base's
 * numbered ones and is filled here. A granted advert shows its reward and closes the window.
 */
#include "gui/windows/buy/EnergyWindow.h"

#include "core/Game.h"
#include "core/text/Localization.h"
#include "gui/windows/rewards/PayInfoWindowRotated.h"
#include "gui/windows/shared/AdvertButtons.h"
#include "gui/windows/shared/Figures.h"
#include "gui/windows/shared/Goods.h"
#include "model/tables/StaticData.h"
#include "model/user/UserData.h"

#include <fmt/format.h>

namespace rollgrave::gui {
namespace {

constexpr double PATIENT_SCALE = 0.95;
constexpr double JAR_SCALE = 0.6;
/// The jars grow with their number; the first is the advert's.
constexpr std::size_t ADVERT_JAR = 1;

void addJar(toolkit::Clip& holder, std::size_t number) {
    addFigure(holder, fmt::format("energy_{}", number), JAR_SCALE, {"idle"});
}

} // namespace

std::shared_ptr<EnergyWindow> EnergyWindow::of() {
    // The item is dereferenced at once, so the tables must have energy in them.
    return shown(create<EnergyWindow>(*core::Game::getStaticData().getItems().getEnergy()));
}

void EnergyWindow::fill() {
    content().setText("title", core::tr("energy_title"));
    addFigure(content().clip("anim"), "energy_up", PATIENT_SCALE);
    ItemBuyWindow::fill();
    fillAdvertSlot(content().clip("item_ad"));
}

// Replaces the base's choice with the item's shop positions alone, in the shop's order. The base
// fill keeps the first three.
std::vector<model::BoostPrice> EnergyWindow::getOptions() const {
    std::vector<model::BoostPrice> options;
    for (const model::ShopItemPtr& position : core::Game::getUser().getShop().getPricesByItemId(item().getId())) {
        options.push_back({.shopItem = position});
    }
    return options;
}

void EnergyWindow::drawShopIcon(toolkit::Clip& holder, const model::ShopItem&, std::size_t slotNumber) {
    // Slots count from 0 and the first jar is taken, so slots 0, 1 and 2 get "energy_2",
    // "energy_3" and "energy_4".
    addJar(holder, ADVERT_JAR + 1 + slotNumber);
}

void EnergyWindow::fillAdvertSlot(toolkit::Clip& slot) {
    const std::optional<model::ItemCount> reward = advertReward(model::UserAdType::ENERGY);
    slot.setVisible(reward.has_value());
    if (!reward) {
        return;
    }
    slot.setText("count", timesText(reward->getCount()));
    slot.setText("btn.text", core::tr("ad_continue_btn"));
    addJar(slot.clip("icon"), ADVERT_JAR);
    AdButton& button = *AdButton::of(slot, "btn", model::UserAdType::ENERGY, [] { return true; });
    // The reward is copied for the callback, which runs after this method has returned.
    const auto onGranted = scope().guard([this, reward] {
        PayInfoWindowRotated::ofLoot("Energy", {*reward});
        hide();
    });
    slot.onClick(AdvertButtons::watch({.kind = model::UserAdType::ENERGY, .onGranted = onGranted}, button));
}

} // namespace rollgrave::gui
