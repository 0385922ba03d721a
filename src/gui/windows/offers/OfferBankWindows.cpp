/*
 * Fills the windows that sell an offer's bank position. The title and countdown come from
 * TimedOfferWindow, while the window symbols, the figure and the item spacing come from a Look.
 * Each `of` pairs its window type with one of the two looks below.
 */
#include "gui/windows/offers/OfferBankWindows.h"

#include "gui/windows/shared/Figures.h"
#include "gui/windows/shared/Goods.h"
#include "gui/windows/shared/Purchases.h"

namespace rollgrave::gui {
namespace {

constexpr OfferBankWindow::Look CHEST_LOOK{
    .symbol = "offer_win_ga", .turnedSymbol = "offer_win_ga_turned", .armature = "chest"};
constexpr OfferBankWindow::Look DEALER_LOOK{
    .symbol = "offer_win_sk", .turnedSymbol = "offer_win_sk_turned", .armature = "offer_z_dealer", .cellWidth = 220};

} // namespace

void OfferBankWindow::fill() {
    TimedOfferWindow::fill();
    addFigure(content().clip("anim"), look_.armature);
    placeItemRow(content().part("items"), itemsOf(position_ ? position_->getBuyDrop() : nullptr), look_.cellWidth);

    toolkit::Clip& buy = content().clip("btn_buy");
    // An offer can come without a position. The window still opens then, but the button is hidden
    // and gets no handler, as there would be nothing to buy.
    buy.setVisible(position_ != nullptr);
    if (position_) {
        buy.setText("text", position_->getLabel());
        buy.onClick(buyFromStore(*this, position_));
    }
}

std::shared_ptr<OfferGAWindow> OfferGAWindow::of(const std::shared_ptr<model::UserOfferGA>& offer, bool queue) {
    return shown(create<OfferGAWindow>(offer, CHEST_LOOK), {.inQueue = queue});
}

std::shared_ptr<OfferSKWindow> OfferSKWindow::of(const std::shared_ptr<model::UserOfferSK>& offer, bool queue) {
    return shown(create<OfferSKWindow>(offer, DEALER_LOOK), {.inQueue = queue});
}

} // namespace rollgrave::gui
