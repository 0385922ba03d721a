#pragma once

#include "core/input/IInfoPrinter.h"
#include "core/ports/OptionalPort.h"

namespace rollgrave::core {

/// What the core asks of the root container.
class ScreensPort : public OptionalPort<ScreensPort>, public IInfoPrinter {
public:
    /// Shows the loading screen, runs the data loader of `Game::getPlatformSettings` and ends in `Game::onLoad`.
    virtual void start() {}
    /// Tells the loading screen, if it is still there, that the server wants a newer application.
    virtual void onVersionError() {}
    /// The level being played; 0 outside a level.
    virtual int currentLevelId() const { return 0; }

    void printInfo(const std::vector<std::string>& /*lines*/) override {}
};

} // namespace rollgrave::core
