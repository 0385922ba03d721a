#pragma once

#include "core/ports/ScreensPort.h"
#include "engine/runtime/Scope.h"

namespace rollgrave::app {

/// Loads the whole game, fonts included, but shows no screen: for runs that put their own things on the stage.
class BareScreens final : public core::ScreensPort {
public:
    void start() override;

private:
    Scope scope_;
};

} // namespace rollgrave::app
