#pragma once

#include "core/ports/PlayerPort.h"

namespace rollgrave::app {

/// Answers the core's questions from the player's state, and with the port's defaults until that is loaded.
class CurrentPlayer final : public core::PlayerPort {
public:
    bool isSound() const override;
    bool isMusic() const override;
    bool needLogWindows() const override;
    int itemCount(int itemId) const override;
    std::string gender() const override;
    bool isOnVk() const override;
    std::string applicationUrl() const override;
    std::string communityUrl() const override;
};

} // namespace rollgrave::app
