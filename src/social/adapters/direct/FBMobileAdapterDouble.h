#pragma once

#include "social/adapters/sdk/FacebookSdkAdapter.h"

namespace rollgrave::social {

/// Facebook beside a guest account that is never linked. The player's profile has the game server's id as `uid` and
/// Facebook's as `snUid`.
class FBMobileAdapterDouble final : public FacebookSdkAdapter {
public:
    FBMobileAdapterDouble(EventDispatcher& root, Value startParameters);

private:
    void initSdk(const Reply& reply) override;
    void onLoginRepeated() override {}
    bool canLoadIdentity() const override { return true; }
    Profile profileOf(const Value& record) const override;
    void keepProfile(Profile profile) override;
    void keepGuestProfile(Profile guest) override { keepProfile(std::move(guest)); }
    /// Posts nothing.
    void viralGraph(const SocialActionWrapper& wrapper) override;
};

} // namespace rollgrave::social
