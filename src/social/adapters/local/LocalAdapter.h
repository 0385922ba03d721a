#pragma once

#include "social/adapter/AbstractAdapter.h"

namespace rollgrave::social {

/// All that the developer's pretended network knows.
struct LocalNetwork {
    Profile profile;
    std::string authKey;
    std::string locale;
    std::vector<Profile> friends;
    std::vector<Profile> appFriends;
    Value wallParams = Value::object();
};

/// An adapter with no network behind it, for a developer's machine: it answers from fixed lists, and pretends that
/// posts and payments succeed.
class LocalAdapter final : public AbstractAdapter {
public:
    LocalAdapter(EventDispatcher& root, LocalNetwork network);

    std::string uid() const override { return network_.profile.uid(); }
    std::string authKey() const override { return network_.authKey; }
    std::string locale() const override { return network_.locale; }
    void setLocale(const std::string& locale) override { network_.locale = locale; }
    Value wallParams() const override { return network_.wallParams; }

private:
    void userInfo(const SocialActionWrapper& wrapper) override;
    void users(const SocialActionWrapper& wrapper) override;
    void friendsInfo(const SocialActionWrapper& wrapper) override;
    void appFriendsInfo(const SocialActionWrapper& wrapper) override;
    void invite(const SocialActionWrapper& wrapper) override;
    void wallPost(const SocialActionWrapper& wrapper) override;
    void socialRequest(const SocialActionWrapper& wrapper);
    void advertisingPreroll(const SocialActionWrapper& wrapper);
    void getMobilePricepoints(const SocialActionWrapper& wrapper);

    LocalNetwork network_;
};

} // namespace rollgrave::social
