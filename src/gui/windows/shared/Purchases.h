#pragma once

#include "gui/framework/CommonWindow.h"
#include "model/user/ads/UserAdType.h"
#include "model/user/shop/ShopItem.h"
#include "model/user/shop/UserBankItem.h"

/// The taps that buy from the store or for money. Their callbacks may run after the window has gone, so guard them.
namespace rollgrave::gui {

/// Hides the window and hands the position to the store.
Callback buyFromStore(CommonWindow& window, model::UserBankItemPtr position);
/// Buys the position once; a player who is short of money gets the bank. `onBought` does not run after a refusal.
Callback buyFromShop(model::ShopItemPtr position, Callback onBought = {});

/// Makes "btn_ad" the advert button for tickets, shown while `isOpen`, if given, holds.
void offerTicketsAdvert(toolkit::Clip& content, std::function<bool()> isOpen = {});
/// Keeps a window's money or tickets panel from opening that same window again.
void disarmPurse(toolkit::Clip& panel);

} // namespace rollgrave::gui
