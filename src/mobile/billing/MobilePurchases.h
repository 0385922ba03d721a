#pragma once

#include "engine/runtime/Scope.h"
#include "mobile/AbstractMobilePackage.h"
#include "mobile/billing/MobileInAppProduct.h"
#include "mobile/billing/PurchaseRecord.h"

#include <map>
#include <set>

namespace rollgrave::extensions {
class StoreExtension;
} // namespace rollgrave::extensions

namespace rollgrave::mobile {

/// Carries a real-money purchase from the store to the player: the game server verifies it, the on-device server
/// credits it, and only then is it consumed. One that stops on the way is offered by the store again at the next start.
class MobilePurchases final : public AbstractMobilePackage {
public:
    using DetailsCallback = std::function<void(const Value& details)>;

    void onPreloaderStarted() override;
    void onGameStart() override;

    /// Exactly one of the callbacks runs; a request that is still waiting ends as failed.
    void getProductInfo(const std::vector<std::string>& productIds, DetailsCallback onSuccess, Callback onError);

    /// `onCredited` runs once the goods are the player's, and not at all otherwise. That may be long after its window
    /// has gone, so guard it. `reference` goes with the purchase's queries.
    void makePurchase(const MobileInAppProductPtr& product, Callback onCredited, Value reference);

private:
    struct ProductRequest {
        DetailsCallback onSuccess;
        Callback onError;
    };

    void onProductInfo(const std::string& payload);
    void failProductRequest();
    void openStore(const std::string& productId);
    void onPurchased(const std::string& payload);
    void onPurchaseError(const std::string& reason);

    void enqueue(PurchaseRecord record);
    void processQueue();
    void verify(const PurchaseRecord& record);
    void credit(const PurchaseRecord& record);
    void complete(const PurchaseRecord& record);
    /// Ends the record's way, and sends the next one on its way. One that was not credited may come again.
    void finish(const PurchaseRecord& record, bool credited);
    void forget(const PurchaseRecord& record) { known_.erase(record.identity()); }

    extensions::StoreExtension* store_ = nullptr;
    ProductRequest productRequest_;
    std::vector<PurchaseRecord> queue_;
    bool inFlight_ = false; ///< A record is being verified or credited.
    /// The identities of the records that are queued, on their way or credited.
    std::set<std::string> known_;
    std::map<std::string, Callback> successCallbacks_; ///< By product id.
    Value refData_ = Value::object();                  ///< Of the latest purchase.
    std::string lastOrderId_;
    Scope scope_;
};

} // namespace rollgrave::mobile
