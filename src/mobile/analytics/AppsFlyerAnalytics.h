#pragma once

#include "engine/runtime/Scope.h"

namespace rollgrave::extensions {
class AttributionExtension;
} // namespace rollgrave::extensions

namespace rollgrave::mobile {

/// Sends events to the attribution service: none without its extension, and none about a tester.
class AppsFlyerAnalytics {
public:
    explicit AppsFlyerAnalytics(extensions::AttributionExtension* extension) : extension_(extension) {}

    void start();
    void trackEvent(std::string_view eventName, const Value& params) const { track(eventName, params, "Event"); }
    /// Of `params` only "ref" counts.
    void trackPurchase(const std::string& productId, const Value& params) const;

private:
    void track(std::string_view eventName, const Value& params, std::string_view sort) const;

    extensions::AttributionExtension* extension_;
    Scope scope_;
};

} // namespace rollgrave::mobile
