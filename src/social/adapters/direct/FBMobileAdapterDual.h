#pragma once

#include "social/adapters/direct/MobileAdapter.h"
#include "social/adapters/sdk/FacebookSdkAdapter.h"

namespace rollgrave::social {

/// Facebook with a guest account that is linked once, so that the identity is the same logged in or out.
class FBMobileAdapterDual final : public FacebookSdkAdapter {
public:
    FBMobileAdapterDual(EventDispatcher& root, const Value& startParameters, std::optional<MobileAdapter> chooser = {});

    std::string uid() const override { return userProfile_ ? userProfile_->uid() : parameter("uid"); }
    std::string innerSN() const override { return std::string(Networks::FACEBOOK); }
    void changeAdapter(const std::string& sn, Callback onComplete) override;

private:
    /// Starts the SDK again if it has lost its start.
    void login(const SocialActionWrapper& wrapper) override;
    void invite(const SocialActionWrapper& wrapper) override;

    std::optional<MobileAdapter> chooser_;
};

} // namespace rollgrave::social
