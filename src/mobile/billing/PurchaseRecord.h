#pragma once

#include "engine/base/Value.h"

namespace rollgrave::mobile {

/// The store's record of a paid purchase. It is the proof of payment, so none of it may be logged.
class PurchaseRecord {
public:
    explicit PurchaseRecord(Value record) : record_(std::move(record)) {}
    /// What a build without a store pretends to have bought.
    static PurchaseRecord ofTest(const std::string& productId, const std::string& developerPayload);

    const Value& source() const { return record_; }
    std::string productId() const { return record_["productId"].textOr(); }
    /// As the store wants it back.
    std::string receipt() const;
    /// The same however often, and by whichever way, the store reports the purchase, as the on-device server tells
    /// purchases apart.
    std::string identity() const;
    /// Whether the store reports it as bought, rather than pending or cancelled.
    bool isBought() const;

    /// What the servers verify. iOS has no separate signature.
    std::optional<std::string> sign() const;
    std::string data() const;

    /// None on iOS. Throws `FormatError` when the signed data is no JSON.
    std::optional<std::string> orderId() const;
    /// The order as the analytics events name it; none on iOS.
    std::optional<std::string> orderText() const;

private:
    Value record_;
};

} // namespace rollgrave::mobile
