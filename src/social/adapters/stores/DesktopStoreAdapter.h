#pragma once

#include "social/adapters/sdk/FacebookSdkAdapter.h"

namespace rollgrave::social {

/// What the builds for desktop stores share: Facebook with a guest account that is linked anew at every load, and the
/// three store commands.
class DesktopStoreAdapter : public FacebookSdkAdapter {
protected:
    DesktopStoreAdapter(EventDispatcher& root, Value startParameters, std::string_view name, Value linkArguments,
                        std::optional<std::string_view> sdkLogPrefix);

    /// `storeCode` is the store's name for the bank position `pid`.
    virtual void buy(const SocialActionWrapper& wrapper, const std::string& pid, const std::string& storeCode) = 0;
    virtual void wndsProductInfo(const SocialActionWrapper& wrapper) = 0;
    virtual void wndsConsume(const SocialActionWrapper& wrapper) = 0;

    /// The currency object of every profile, in place of Facebook's; or none.
    Value currency_;

private:
    void openLoginDialog(const Login&, const Reply& reply) override { facebook().login(reply.success, reply.failure); }
    Profile profileOf(const Value& record) const override;
    void keepGuestProfile(Profile guest) override;
    void payment(const SocialActionWrapper& wrapper);
};

} // namespace rollgrave::social
