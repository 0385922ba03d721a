#pragma once

#include "engine/runtime/Scope.h"
#include "mobile/AbstractMobilePackage.h"
#include "mobile/billing/MobileInAppProduct.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rollgrave::mobile {

/// The store's catalogue: one product for each bank position, asked for once in a run.
class MobileInAppProducts final : public AbstractMobilePackage {
public:
    using Products = std::map<std::string, MobileInAppProductPtr, std::less<>>;

    /// Dispatched on `Mobile` when a product request has ended, well or badly.
    static constexpr std::string_view EVENT_PRODUCTS_INITED = "EVENT_PRODUCTS_INITED";

    /// A product's id is this followed by the id of its bank position. The server may replace it.
    static std::string BANK_ITEM_ID_PREFIX();
    static void setBankItemIdPrefix(const std::string& prefix);

    void onResourcesLoaded() override { init(); }

    void init();
    bool inited() const { return inited_; }
    /// Starts the request if none has run. After false, `EVENT_PRODUCTS_INITED` is sure to follow.
    bool checkInited();
    /// Calls back once: at once when the catalogue is complete, else when it is.
    void whenInited(Callback callback);

    /// Null for what the store does not sell.
    MobileInAppProductPtr getProduct(std::string_view productId) const;
    MobileInAppProductPtr getProductByBankId(const std::string& bankId) const;
    const Products& getAllProducts() const { return products_; }
    /// None for tier 0.
    std::optional<std::string> getTier(std::string_view productId) const;
    static std::vector<std::string> getNonConsumableProductIds() { return {}; }

    /// Fills the catalogue with test products, for a build without a store.
    void generateLocalProducts();

private:
    std::vector<std::string> listProductIds();
    /// Asks for the products from `first` on: a store that takes a few at a time is asked again for the rest once it
    /// has answered. Every request shares the one list of ids, so a bank of many positions is not copied for each.
    void request(std::shared_ptr<const std::vector<std::string>> ids, std::size_t first = 0);
    void add(const Value& data);
    void finishRequest();

    /// The prefix with which ids were listed, and how many of the catalogue's first positions they were made of. A
    /// product's tier is looked up in the catalogue when it is asked for, rather than kept for each product: a bank
    /// can hold tens of thousands of positions, and the catalogue's ids and tiers never change once it is filled.
    struct Listing {
        std::string prefix;
        std::size_t positions;
    };

    Products products_;
    /// In the order listed: the first that holds a product gives its tier.
    std::vector<Listing> listings_;
    bool inited_ = false;
    bool inFlight_ = false;
    Scope scope_;
};

} // namespace rollgrave::mobile
