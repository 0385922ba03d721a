#pragma once

#include "model/Callbacks.h"
#include "model/ports/Windows.h"
#include "model/user/shop/UserBankItem.h"

namespace rollgrave::model {

/// Opens the bank's windows and carries out real-money purchases.
class BankController {
public:
    void showBank(bool queue = false);
    void showShop(bool queue = false) { showBank(queue); }
    void showSubscription(bool queue = false);
    void noAdWindow();

    /// Buys through the store, the portal or, for bank testers, directly. A store purchase that is cancelled or fails
    /// calls neither callback.
    void onBuy(const UserBankItem& position, Callback onComplete = {}, Callback onFail = {});

    /// The items' model ids joined by "_".
    static std::string getItemsToRef(const std::vector<const Item*>& items);

private:
    void buyFromStore(const UserBankItem& position, const Value& reference, Callback onComplete,
                      const Callback& onFail);
    void buyFromPortal(const UserBankItem& position, Callback onComplete, Callback onFail);

    Windows::Hide hideLastWindow_;
    bool portalPaymentOpen_ = false;
};

} // namespace rollgrave::model
