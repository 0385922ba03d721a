#pragma once

#include "engine/runtime/Scope.h"
#include "extensions/published/StoreExtension.h"

namespace rollgrave::host {

/// A store that sells every bank position and charges nothing. As a real one does, it keeps a purchase across runs
/// until the game has consumed it, and sells no product again while a purchase of it is open.
class SandboxStore final : public extensions::StoreExtension {
public:
    /// In the storage folder: the count of "orders" so far, and the unconsumed "purchases".
    static constexpr std::string_view FILE_NAME = "sandboxStore.amf";

    void init(const std::string& /*publicKey*/, bool /*debug*/) override { report(PURCHASE_ENABLED, ""); }
    void getProductsInfo(const std::vector<std::string>& productIds,
                         const std::vector<std::string>& subscriptionIds) override;
    void makePurchase(const std::string& productId, const std::string& developerPayload) override;
    void removePurchaseFromQueue(const std::string& productId, const std::string& receipt) override;

private:
    void sell(const std::string& productId, const std::string& developerPayload);
    /// Bought and not yet consumed.
    static bool isOwned(const std::string& productId);
    void report(std::string_view type, std::string payload);

    bool sheetOpen_ = false;
    Scope scope_;
};

} // namespace rollgrave::host
