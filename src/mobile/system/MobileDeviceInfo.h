#pragma once

namespace rollgrave::mobile {

/// The classes of device that are short of memory.
class MobileDeviceInfo {
public:
    bool isLowMemory() const;
    /// One generation better.
    bool isPreLowMemory() const;
};

} // namespace rollgrave::mobile
