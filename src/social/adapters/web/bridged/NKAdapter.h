/*
 * Declares a RelayAdapter that overrides the invitation and adds a request handler under a name
 * the base does not use.
 */
#pragma once

#include "social/adapters/web/bridged/RelayAdapter.h"

namespace rollgrave::social {

/// NK, through the page's script.
class NKAdapter final : public RelayAdapter {
public:
    NKAdapter(EventDispatcher& root, Value startParameters);

private:
    void invite(const SocialActionWrapper& wrapper) override;
    void untitledRequest(const SocialActionWrapper& wrapper);
};

} // namespace rollgrave::social
