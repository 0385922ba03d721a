/*
 * Declares an adapter that adds a handler for the Payment action to its base class.
 */
#pragma once

#include "social/adapters/web/parameters/ParameterAdapter.h"

namespace rollgrave::social {

/// Spielaffe.
class SLAdapter final : public ParameterAdapter {
public:
    SLAdapter(EventDispatcher& root, Value startParameters);

private:
    void payment(const SocialActionWrapper& wrapper);
};

} // namespace rollgrave::social
