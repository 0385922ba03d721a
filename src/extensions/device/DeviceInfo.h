#pragma once

#include "engine/base/Value.h"

namespace rollgrave::extensions {

/// The description of the device that goes to the game server with the login.
struct DeviceInfo {
    static DeviceInfo ofDefault();
    /// From the extension's JSON object. No default is mixed in, unless there is no object at all.
    static DeviceInfo ofDeviceObject(const Value& data);

    std::optional<std::string> brand;
    std::optional<std::string> os;
    std::optional<std::string> osVersion;
    int osVersionCode = -1;
    std::optional<std::string> model;
    std::optional<std::string> manufacturer;
};

} // namespace rollgrave::extensions
