#pragma once

#include "social/adapters/web/parameters/ParameterAdapter.h"

namespace rollgrave::social {

/// Draugas.
class DGSAdapter final : public ParameterAdapter {
public:
    DGSAdapter(EventDispatcher& root, Value startParameters);

private:
    Profile friendOf(std::string id) const override;
    void invite(const SocialActionWrapper& wrapper) override;
    void payment(const SocialActionWrapper& wrapper);
};

} // namespace rollgrave::social
