#pragma once

#include "engine/runtime/EventDispatcher.h"

namespace rollgrave::extensions {

/// The port to the store's own purchase extension. Its events come on a later turn, and their data is a text.
class StoreExtension : public EventDispatcher {
public:
    static constexpr std::string_view PRODUCT_INFO_ERROR = "productInfoError";
    /// JSON: "details", the products by id, and "purchases", the records that are not consumed yet.
    static constexpr std::string_view PRODUCT_INFO_RECEIVED = "productInfoReceived";
    static constexpr std::string_view PURCHASE_DISABLED = "purchaseDisabled";
    static constexpr std::string_view PURCHASE_ENABLED = "purchaseEnabled";
    static constexpr std::string_view PURCHASE_ERROR = "purchaseError";
    /// JSON: the purchase record, with "productId", "receipt" and "extra".
    static constexpr std::string_view PURCHASE_SUCCESSFULL = "purchaseSuccesfull";
    static constexpr std::string_view RESTORE_INFO_RECEIVED = "restoreInfoReceived";
    static constexpr std::string_view SUBSCRIPTION_DISABLED = "subsDisabled";
    static constexpr std::string_view SUBSCRIPTION_ENABLED = "subsEnabled";

    virtual void init(const std::string& publicKey, bool debug) = 0;
    /// Answers with exactly one of the two product-info events.
    virtual void getProductsInfo(const std::vector<std::string>& productIds,
                                 const std::vector<std::string>& subscriptionIds) = 0;
    /// Answers with a successful purchase or a purchase error.
    virtual void makePurchase(const std::string& productId, const std::string& developerPayload) = 0;
    /// Consumes the purchase.
    virtual void removePurchaseFromQueue(const std::string& productId, const std::string& receipt) = 0;
};

} // namespace rollgrave::extensions
