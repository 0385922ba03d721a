#pragma once

#include "core/ports/OptionalPort.h"

namespace rollgrave::core {

/// What the core reads of the player's state and social network.
class PlayerPort : public OptionalPort<PlayerPort> {
public:
    virtual bool isSound() const { return true; }
    virtual bool isMusic() const { return true; }
    virtual bool needLogWindows() const { return true; }
    virtual int itemCount(int /*itemId*/) const { return 0; }

    /// "male", "female" or "unknown".
    virtual std::string gender() const { return "unknown"; }
    /// Whether the game runs on VK, or is connected to it on a phone.
    virtual bool isOnVk() const { return false; }
    virtual std::string applicationUrl() const { return {}; }
    virtual std::string communityUrl() const { return {}; }
};

} // namespace rollgrave::core
