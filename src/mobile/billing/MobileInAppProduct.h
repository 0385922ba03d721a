#pragma once

#include "engine/runtime/EventDispatcher.h"
#include "model/user/shop/UserBankItem.h"

namespace rollgrave::mobile {

/// One product as the store describes it.
class MobileInAppProduct final : public EventDispatcher {
public:
    static constexpr std::string_view INAPP = "inapp";
    static constexpr std::string_view SUBS = "subs";

    /// Null for data without a "productId".
    static std::shared_ptr<MobileInAppProduct> ofDataObject(const Value& data);
    explicit MobileInAppProduct(Value data);

    std::string productId() const { return source_["productId"].textOr(); }
    /// The store's own text.
    std::string price() const { return source_["price"].textOr(); }
    std::string title() const { return source_["title"].textOr(); }
    std::string description() const { return source_["description"].textOr(); }
    std::string priceCurrencyCode() const { return source_["price_currency_code"].textOr(); }
    std::string priceCurrencySymbol() const { return source_["price_currency_symbol"].textOr(); }
    std::string type() const { return source_["type"].textOr(); }
    /// The price as a number; NaN when the store gave none.
    double value() const;
    const Value& source() const { return source_; }
    /// The price as the player reads it.
    const std::string& getFormattedPrice() const;

    /// None for an id without the bank prefix.
    const std::optional<std::string>& bankId() const { return bankId_; }
    /// Null when the player is not offered the position.
    model::UserBankItemPtr userBankItem() const;

    bool isAvalible() const { return available_; }
    void setAvalible(bool available);

private:
    Value source_;
    std::optional<std::string> bankId_;
    mutable std::optional<std::string> formattedPrice_;
    bool available_ = true;
};

using MobileInAppProductPtr = std::shared_ptr<MobileInAppProduct>;

/// Dispatched on a product whose availability was set.
class MobileInAppProductEvent final : public Event {
public:
    static constexpr std::string_view AVALIBLE_CHANGED = "MobileInAppProductEventChanged";

    static MobileInAppProductEvent ofProductForAvalibleChanged(const MobileInAppProduct& product) {
        return MobileInAppProductEvent(product);
    }
    const MobileInAppProduct& product() const { return product_; }

private:
    explicit MobileInAppProductEvent(const MobileInAppProduct& product) : Event(AVALIBLE_CHANGED), product_(product) {}

    const MobileInAppProduct& product_;
};

} // namespace rollgrave::mobile
