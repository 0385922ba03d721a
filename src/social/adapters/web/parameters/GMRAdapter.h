#pragma once

#include "social/adapters/web/parameters/ParameterAdapter.h"

namespace rollgrave::social {

/// The games portal of the network key "gmr".
class GMRAdapter final : public ParameterAdapter {
public:
    GMRAdapter(EventDispatcher& root, Value startParameters);

    std::string communityURL() const override { return {}; }

private:
    void completeProfile(Profile::Fields& fields, const Value& record) const override;
    Profile player() const override { return player_; }
    void payment(const SocialActionWrapper& wrapper);

    Profile player_ = profileInParameters();
    WaitingSlot payment_;
};

} // namespace rollgrave::social
