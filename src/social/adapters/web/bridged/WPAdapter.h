#pragma once

#include "social/adapters/web/bridged/RelayAdapter.h"

namespace rollgrave::social {

/// Wyseplay, through the page's script.
class WPAdapter final : public RelayAdapter {
public:
    WPAdapter(EventDispatcher& root, Value startParameters);

private:
    void completeProfile(Profile::Fields& fields, const Value& record) const override;
};

} // namespace rollgrave::social
