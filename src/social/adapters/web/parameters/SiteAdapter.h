#pragma once

#include "social/adapters/web/parameters/ParameterAdapter.h"

namespace rollgrave::social {

/// The game's own web site, whose page posts to the network that the player has connected. Throws without a page.
class SiteAdapter final : public ParameterAdapter {
public:
    SiteAdapter(EventDispatcher& root, Value startParameters);

    bool appUser() const override { return AbstractAdapter::appUser(); }
    std::string innerSN() const override { return parameter("viralSN"); }

private:
    void completeProfile(Profile::Fields& fields, const Value& record) const override;
    Profile player() const override { return player_; }
    void wallPost(const SocialActionWrapper& wrapper) override;
    void payment(const SocialActionWrapper& wrapper);

    Profile player_ = profileInParameters();
    WaitingSlot payment_;
};

} // namespace rollgrave::social
