#pragma once

#include "core/ports/OptionalPort.h"

namespace rollgrave::social {
class Profile;
} // namespace rollgrave::social

namespace rollgrave::core {

/// What start-up and the core ask of the mobile services.
class MobilePort : public OptionalPort<MobilePort> {
public:
    virtual void onAppStart() {}
    /// Null when the network has no profile of the player.
    virtual void onUserInfoLoaded(const social::Profile* /*profile*/) {}
    /// What the remote login says about the device: "os", "osVersionCode", "osVersion", "manufacturer", "brand",
    /// "model".
    virtual Value getDeviceInfo() { return Value::object(); }
    virtual void onActivate() {}
    virtual void onDeactivate() {}
    virtual void onExiting() {}

    /// Whether the Facebook or the VK extension reports a connection.
    virtual bool hasNetwork() { return false; }
    /// A value of the device settings store.
    virtual std::optional<std::string> getSettings(std::string_view /*key*/) { return std::nullopt; }
    virtual void clickBackButton() {}
    /// Opens the application's page in the store.
    virtual void rateAppForced() {}
};

} // namespace rollgrave::core
