#pragma once

#include "social/adapters/web/kit/PortalAdapter.h"
#include "social/transport/AbstractServiceProvider.h"

namespace rollgrave::social {

/// The transport to the Draugiem API: adds the application's id and the player's key.
class DGServiceProvider final : public AbstractServiceProvider {
public:
    /// The start-up parameters must outlive it.
    DGServiceProvider(std::string domain, std::string mainEntryPoint, const Value& startParameters)
        : AbstractServiceProvider(std::move(domain), std::move(mainEntryPoint)), startParameters_(startParameters) {}

private:
    void addDefaultArguments(Value& getArgs) override;

    const Value& startParameters_;
};

/// Draugiem, whose API is behind the proxy that the page names.
class DGAdapter final : public PortalAdapter {
public:
    DGAdapter(EventDispatcher& root, Value startParameters);

    Value wallParams() const override { return prefixedWallParams(); }

private:
    void completeProfile(Profile::Fields& fields, const Value& record) const override;
    void userInfo(const SocialActionWrapper& wrapper) override;
    void users(const SocialActionWrapper& wrapper) override;
    void friendsInfo(const SocialActionWrapper& wrapper) override;
    void appFriendsInfo(const SocialActionWrapper& wrapper) override { friendsInfo(wrapper); }
    void wallPost(const SocialActionWrapper& wrapper) override;
    void invite(const SocialActionWrapper& wrapper) override;
    void checkCommunityMember(const SocialActionWrapper& wrapper) override;
    void socialRequest(const SocialActionWrapper& wrapper);
    /// Answers false when the payment's window opens, and true once more when the player has paid.
    void payment(const SocialActionWrapper& wrapper);

    void query(std::string method, Value arguments, const SocialActionWrapper& wrapper, AnswerHandler handler);

    DGServiceProvider provider_;
    WaitingSlot payment_;
    WaitingSlot request_;
    WaitingSlot post_;
};

} // namespace rollgrave::social
