#pragma once

#include "core/ports/OptionalPort.h"
#include "engine/base/Value.h"

#include <functional>
#include <optional>
#include <string>

namespace rollgrave::model {

/// What the store says about one of its products.
struct StoreProduct {
    std::string formattedPrice;
    double value = 0;
    std::string currencyCode;
};

/// Port: the phone's store. A product's id is the bank prefix followed by the id of a bank position.
class Store : public core::OptionalPort<Store> {
public:
    virtual std::string bankPrefix() const { return {}; }
    virtual void setBankPrefix(const std::string& /*prefix*/) {}

    virtual std::optional<StoreProduct> getProduct(const std::string& /*productId*/) { return std::nullopt; }
    /// Calls back once: at once when the products are known, else when they have loaded.
    virtual void whenProductsKnown(const std::function<void()>& callback) { callback(); }
    /// Runs the purchase, with the reference's keys added to its queries; calls back only once it is credited.
    virtual void makePurchase(const std::string& /*productId*/, const std::function<void()>& /*onCredited*/,
                              const Value& /*reference*/) {}
};

} // namespace rollgrave::model
