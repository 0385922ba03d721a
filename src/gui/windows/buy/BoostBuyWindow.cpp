/*
 * Adds the boost's name and description to the slots that `ItemBuyWindow` fills, and passes the
 * outcome to the opener through two callbacks, one for a purchase and one for closing.
 */
#include "gui/windows/buy/BoostBuyWindow.h"

#include "gui/windows/shared/Goods.h"
#include "model/Callbacks.h"
#include "model/tables/items/Item.h"

namespace rollgrave::gui {

std::shared_ptr<BoostBuyWindow> BoostBuyWindow::of(const model::Item& boost, Callback callback,
                                                   Callback onCloseCallback) {
    return shown(create<BoostBuyWindow>(boost, std::move(callback), std::move(onCloseCallback)));
}

void BoostBuyWindow::fill() {
    content().setText("title", item().getName());
    content().setText("desc", item().getDescription());
    ItemBuyWindow::fill();
}

void BoostBuyWindow::drawShopIcon(toolkit::Clip& holder, const model::ShopItem&, std::size_t) {
    putIcon(holder, item().getIcon(ICON_SCALE, true));
}

// Reached from the shop slots alone; a purchase through a bank slot does not come this way.
void BoostBuyWindow::onBought(const model::ShopItem&) {
    model::notify(callback_);
}

void BoostBuyWindow::realHide(bool sound) {
    // The base class hides first, so the opener is told once that work is done.
    ItemBuyWindow::realHide(sound);
    model::notify(onCloseCallback_);
}

} // namespace rollgrave::gui
