#pragma once

#include "mobile/AbstractMobilePackage.h"

#include <string_view>

namespace rollgrave::extensions {
class CustomHelper;
} // namespace rollgrave::extensions

namespace rollgrave::mobile {

/// Vibration and toasts on Android. Neither ever throws.
class Custom final : public AbstractMobilePackage {
public:
    static bool isSupported();

    void onAppStart() override;

    void vibrate(int milliseconds = 100) const;
    void toast(std::string_view message) const;

private:
    extensions::CustomHelper* ane_ = nullptr;
};

} // namespace rollgrave::mobile
