#pragma once

#include "engine/base/Value.h"
#include "social/adapter/SocialAction.h"

/// The commands that buy something through a portal or a desktop store.
namespace rollgrave::social {

/// What a single payment and a subscription share. A true result means that the player has paid.
struct PurchaseAction : SocialAction {
    PurchaseAction(std::string name, std::string pname, std::string pdesc, std::string pid, int amt, std::string xbank,
                   Value otherParams);

    std::string pname;
    std::string pdesc;
    std::string pid;
    int amt; ///< In the network's own unit.
    std::string xbank;
    Value otherParams;
};

struct Payment : PurchaseAction {
    Payment(std::string pname, std::string pdesc, std::string pid, int amt = 0, std::string xbank = {},
            Value otherParams = {});
};

struct Subscription : PurchaseAction {
    Subscription(std::string pname, std::string pdesc, std::string pid, int amt = 0, std::string xbank = {},
                 Value otherParams = {});
};

struct PaymentOffer : SocialAction {
    PaymentOffer() : SocialAction("PaymentOffer") {}
};

struct FBCreditCardPromoOffer : SocialAction {
    FBCreditCardPromoOffer(std::string pname, std::string pdesc, std::string pid);

    std::string pname;
    std::string pdesc;
    std::string pid;
};

/// Answers the price points of paying by phone bill.
struct FBMobilePricepoints : SocialAction {
    FBMobilePricepoints() : SocialAction("FBMobilePricepoints") {}
};

struct FBMobilePayment : SocialAction {
    /// `pricepoint` is one entry of the answer to `FBMobilePricepoints`.
    FBMobilePayment(std::string pname, std::string pdesc, const Value& pricepoint, int amt, int position,
                    std::string currencyExchange, Value otherParams = {});

    std::string pname;
    std::string pdesc;
    std::string pricepointId;
    std::string country;
    std::string currency;
    double payerAmount;
    double payoutBaseAmount;
    int amt;
    std::string position; ///< "m" and the number.
    std::string currencyExchange;
    Value otherParams;
};

struct WDGetBalance : SocialAction {
    WDGetBalance() : SocialAction("WDGetBalance") {}
};

struct WNDSProductInfo : SocialAction {
    explicit WNDSProductInfo(std::vector<std::string> skus) : SocialAction("WNDSProductInfo"), skus(std::move(skus)) {}

    std::vector<std::string> skus;
};

struct WNDSConsume : SocialAction {
    WNDSConsume(std::string sku, std::string orderId)
        : SocialAction("WNDSConsume"), sku(std::move(sku)), orderId(std::move(orderId)) {}

    std::string sku;
    std::string orderId;
};

} // namespace rollgrave::social
