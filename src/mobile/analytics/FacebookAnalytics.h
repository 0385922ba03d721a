#pragma once

#include "engine/base/Value.h"

namespace rollgrave::extensions {
class Facebook;
} // namespace rollgrave::extensions

namespace rollgrave::mobile {

/// Sends app events to Facebook, with every parameter as a text. Local builds send nothing.
class FacebookAnalytics {
public:
    explicit FacebookAnalytics(extensions::Facebook* extension);

    /// Not about a tester.
    void logEvent(std::string_view eventName, double valueToSum = 0, const Value& params = {}) const;
    void logPurchase(double price, std::string_view currency, const Value& params = {}) const;

private:
    extensions::Facebook* extension_;
};

} // namespace rollgrave::mobile
