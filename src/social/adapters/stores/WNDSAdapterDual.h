#pragma once

#include "social/adapters/stores/DesktopStoreAdapter.h"
#include "social/adapters/stores/WNDSWebsocketClient.h"

namespace rollgrave::social {

/// The adapter of the Windows Store build. It sells through the store's helper program, which the first store command
/// connects to.
class WNDSAdapterDual final : public DesktopStoreAdapter {
public:
    WNDSAdapterDual(EventDispatcher& root, const Value& startParameters);

    /// Fulfilled with the name of the store's currency, which profiles carry from then on; or with null.
    Promise getCurrency();

private:
    void initSdk(const Reply& reply) override;
    /// Answers when the story has been shared.
    void viralGraph(const SocialActionWrapper& wrapper) override;
    void buy(const SocialActionWrapper& wrapper, const std::string& pid, const std::string& storeCode) override;
    void wndsProductInfo(const SocialActionWrapper& wrapper) override;
    void wndsConsume(const SocialActionWrapper& wrapper) override;
    WNDSWebsocketClient& bridge();

    std::optional<WNDSWebsocketClient> websocket_;
};

} // namespace rollgrave::social
