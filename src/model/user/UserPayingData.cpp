/*
 * Records the player's payment figures and announces what a payment brought. Both update and
 * onGameLoad lead to payment, which shows the notice at once in a loaded game and otherwise parks
 * the whole answer in heldBack_.
 */
#include "model/user/UserPayingData.h"

#include "core/Game.h"
#include "core/GameEvents.h"
#include "core/text/Localization.h"
#include "model/Fields.h"
#include "model/ports/Windows.h"
#include "model/tables/items/Items.h"

namespace rollgrave::model {

namespace {

/// The item bought leads; without one, the money of the drop does, or else its first item.
std::optional<PaymentNotice> noticeOf(const Value& answer) {
    const ItemList bought = Items::getItemsFromServerDrop(answer["payment"]);
    ItemList others = Items::getItemsFromServerDrop(answer["payment_drop"]);
    if (bought.empty() && others.empty()) {
        return std::nullopt;
    }
    // Removes the leader from the list so that the notice doesn't show it twice. It needs a
    // non-empty list, which holds because it is called only when nothing was bought and the case
    // of two empty lists has returned. A drop of 2 keys and 100 money gives the money as leader
    // and leaves the keys.
    const auto takeLeader = [&others] {
        auto leader = std::ranges::find_if(others, &Item::isBase, &ItemCount::getItem);
        leader = leader == others.end() ? others.begin() : leader;
        const ItemCount taken = *leader;
        others.erase(leader);
        return taken;
    };
    const ItemCount main = bought.empty() ? takeLeader() : bought.back();
    const std::string title = core::tr(answer["payment_text"]["title_key"].textOr("you_got"));
    return PaymentNotice{answer["pos_icon"].textOr(), title, main, std::move(others)};
}

} // namespace

void UserPayingData::update(const Value& answer) {
    const Value& user = answer["user"];
    takeField(user["tpay"], lastPayingTime_);
    takeField(user["pay_weight_max"], weightMax_);
    takeField(user["pay_weight_sum"], weightSum_);
    payment(answer);
}

void UserPayingData::payment(const Value& answer) {
    if (!answer["payment"].truthy() && !answer["payment_drop"].truthy()) {
        return;
    }
    if (!core::Game::isLoaded()) {
        heldBack_ = answer;
        return;
    }
    if (const auto notice = noticeOf(answer)) {
        Windows::get().showPaymentNotice(*notice);
    }
    // Sent even when the payment held no item to show.
    core::Game::getInstance().dispatchEventWith(core::UserDataEvent::UPDATE_ADS);
}

void UserPayingData::onGameLoad() {
    // Empties heldBack_ first, so a notice is shown once. The game must count as loaded by now, or
    // payment parks the answer again; with nothing held back, payment returns at its first check.
    payment(std::exchange(heldBack_, {}));
}

} // namespace rollgrave::model
