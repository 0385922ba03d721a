#pragma once

#include "engine/runtime/EventDispatcher.h"

namespace rollgrave::extensions {

/// The port to the install-attribution service's own extension. A desktop has none.
class AttributionExtension : public EventDispatcher {
public:
    static constexpr std::string_view INSTALL_CONVERSION_DATA_LOADED = "installConversionDataLoaded";
    static constexpr std::string_view INSTALL_CONVERSION_FAILURE = "installConversionFailure";
    static constexpr std::string_view ATTRIBUTION_FAILURE = "attributionFailure";
    static constexpr std::string_view APP_OPEN_ATTRIBUTION = "appOpenAttribution";

    /// Switches the events above on.
    virtual void registerConversionListener() = 0;
    virtual void setDebug(bool debug) = 0;
    virtual void startTracking(const std::string& developerKey, const std::string& storeAppId) = 0;
    virtual void trackAppLaunch() = 0;
    /// The service's id of this installation.
    virtual std::string getUid() const = 0;
    virtual void trackEvent(const std::string& name, const std::string& jsonParameters) = 0;
};

} // namespace rollgrave::extensions
