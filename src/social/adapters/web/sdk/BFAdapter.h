#pragma once

#include "social/adapters/web/parameters/ParameterAdapter.h"

#include <deque>

namespace rollgrave::social {

/// Big Fish, whose SDK knows the player and sells. Ready once that has named the player, the wrapping and the products.
class BFAdapter final : public ParameterAdapter {
public:
    BFAdapter(EventDispatcher& root, Value startParameters);

    const std::string& userToken() const { return player_.uid(); }
    const std::string& sessInfo() const { return sessInfo_; }
    void setAuthKey(const std::string& key) { flashVars_.set("auth_key", key); }

private:
    void start(ReadyCallback onReady) override;
    Profile player() const override { return player_; }
    void payment(const SocialActionWrapper& wrapper);

    void sucessCallbackHandler(const std::string& method, const Value& data);
    void adoptUser(const Value& user);
    void settleOldestPurchase(bool completed, Value data);

    ReadyCallback onReady_;
    std::string wrappingId_;
    std::optional<Value> products_;
    Profile player_;
    std::string sessInfo_;
    std::deque<SocialActionWrapper> purchases_; ///< The SDK's outcomes name no purchase: they come in this order.
};

} // namespace rollgrave::social
