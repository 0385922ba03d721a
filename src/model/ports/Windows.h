#pragma once

#include "core/ports/OptionalPort.h"
#include "model/tables/items/ItemCount.h"

#include <functional>

namespace rollgrave::model {

class UserOfferGA;
class UserOfferLT;
class UserOfferMaraphone;
class UserOfferSK;

/// What a payment brought.
struct PaymentNotice {
    std::string iconName;
    std::string title;
    ItemCount main;
    ItemList others;
};

/// Port: the windows that the model opens. With `queue`, a window waits behind those that are open.
class Windows : public core::OptionalPort<Windows> {
public:
    /// Hides the window that was opened, unless it is gone already. May be empty.
    using Hide = std::function<void()>;

    virtual Hide showBank(bool /*queue*/) { return {}; }
    virtual Hide showSubscription(bool /*queue*/) { return {}; }
    virtual void showNoAd() {}
    virtual void showEnergy() {}
    virtual void showDailyChests(bool /*queue*/) {}
    virtual void showPaymentNotice(const PaymentNotice& /*notice*/) {}
    virtual void showServerDrop(const ItemCount& /*gift*/) {}
    /// The message window on the common background, with a close button and one orange "ok" button.
    virtual void showMessage(const std::string& /*title*/, const std::string& /*text*/) {}

    virtual void showMaraphone(const std::shared_ptr<UserOfferMaraphone>& /*offer*/, bool /*queue*/) {}
    virtual void showOfferGA(const std::shared_ptr<UserOfferGA>& /*offer*/, bool /*queue*/) {}
    virtual void showOfferSK(const std::shared_ptr<UserOfferSK>& /*offer*/, bool /*queue*/) {}
    virtual void showOfferLTEnter(const std::shared_ptr<UserOfferLT>& /*offer*/) {}
    virtual void showOfferLTWin(const std::shared_ptr<UserOfferLT>& /*offer*/, const ItemList& /*reward*/) {}
    virtual void showOfferLTFail(const std::shared_ptr<UserOfferLT>& /*offer*/) {}
};

} // namespace rollgrave::model
