/*
 * Pictures the reward as items thrown out of a chest, and tells the opener when the window hides.
 * The list is only displayed here; nothing in these methods grants it.
 */
#include "gui/windows/offers/OfferLTWinWindow.h"

#include "core/text/Localization.h"
#include "gui/windows/shared/Figures.h"
#include "gui/windows/shared/Goods.h"
#include "model/Callbacks.h"

namespace rollgrave::gui {
namespace {

constexpr double PRIZE_CHEST_SCALE = 1.25;

} // namespace

std::shared_ptr<OfferLTWinWindow> OfferLTWinWindow::of(model::ItemList reward, Callback onClose) {
    return shown(create<OfferLTWinWindow>(std::move(reward), std::move(onClose)), {.sound = false});
}

void OfferLTWinWindow::fill() {
    content().setText("title", core::tr("win_title"));
    hideOnTap("btn_ok", "continue");
    const toolkit::ClipAnim& chest = addFigure(content().clip("anim"), "chest_lt_1", PRIZE_CHEST_SCALE);
    throwOutOfChest(chest, placeItemRow(content().part("items"), reward_));
}

// The callback runs after the base's own hiding step, whichever way the window was closed.
void OfferLTWinWindow::realHide(bool sound) {
    CommonWindowRotatable::realHide(sound);
    model::notify(onClose_);
}

} // namespace rollgrave::gui
