#pragma once

#include "gui/framework/CommonWindow.h"
#include "model/user/shop/UserBankItem.h"

/// The parts that the bank's windows are made of. A tap on any of them buys from the store and hides the window.
namespace rollgrave::gui::BankSlots {

/// Fills "btn_buy", "count", "icon" and, where the slot has it, "text". Without a position the slot is hidden.
void fill(CommonWindow& window, toolkit::Clip& slot, const model::UserBankItemPtr& position, double iconScale = 1.5);

/// The money packs "item_0" to "item_5", and the perks "aim" and "no_ad", which are sold until the player has them.
void fillMoneyPage(CommonWindow& window, toolkit::Clip& page);

/// Shows the running chest offer with its countdown; without one it hides the tile and gives false.
bool fillOfferTile(CommonWindow& window, toolkit::Clip& tile);

/// What the subscription brings, and its price or the days left. Without one on sale it hides the page.
void fillSubscription(CommonWindow& window, toolkit::Clip& page);

} // namespace rollgrave::gui::BankSlots
