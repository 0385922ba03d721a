#pragma once

#include "app/Main.h"

namespace rollgrave::app {

/// The entry point of a phone: settles build type, parameters, locale and data loader from the current configuration
/// and the device.
class MainMobile final : public Main {
public:
    MainMobile();
};

} // namespace rollgrave::app
