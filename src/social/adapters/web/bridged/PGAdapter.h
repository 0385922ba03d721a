/*
 * Declares an adapter built directly on PortalAdapter, with one shared routine for stories and a
 * waiting slot for advertisements.
 */
#pragma once

#include "social/adapters/web/kit/PortalAdapter.h"

namespace rollgrave::social {

/// Plinga, through the page's script.
class PGAdapter final : public PortalAdapter {
public:
    PGAdapter(EventDispatcher& root, Value startParameters);

    // The qualified call is not virtual: it goes straight to AbstractAdapter and passes over
    // anything PortalAdapter says about it.
    bool appUser() const override { return AbstractAdapter::appUser(); }

private:
    void completeProfile(Profile::Fields& fields, const Value& record) const override;
    void userInfo(const SocialActionWrapper& wrapper) override;
    void friendsInfo(const SocialActionWrapper& wrapper) override;
    void appFriendsInfo(const SocialActionWrapper& wrapper) override;
    void wallPost(const SocialActionWrapper& wrapper) override;
    void invite(const SocialActionWrapper& wrapper) override;
    void payment(const SocialActionWrapper& wrapper);
    void viralPost(const SocialActionWrapper& wrapper);
    void advertising(const SocialActionWrapper& wrapper);

    void post(Value story, const SocialActionWrapper& wrapper);
    void confirmMidroll(bool available, const Value& data);

    // Made for repeated answers, so one held advertising command can hear from confirmMidroll more
    // than once.
    WaitingSlot advert_{WaitingSlot::Answers::Repeatedly};
};

} // namespace rollgrave::social
