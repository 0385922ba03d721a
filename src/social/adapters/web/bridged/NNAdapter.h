#pragma once

#include "social/adapters/web/bridged/RelayAdapter.h"

namespace rollgrave::social {

/// Niconico, through the page's script.
class NNAdapter final : public RelayAdapter {
public:
    NNAdapter(EventDispatcher& root, Value startParameters);

private:
    void getBalance(const SocialActionWrapper& wrapper);
};

} // namespace rollgrave::social
