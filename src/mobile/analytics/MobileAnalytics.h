#pragma once

#include "mobile/AbstractMobilePackage.h"
#include "mobile/analytics/AppsFlyerAnalytics.h"
#include "mobile/analytics/FacebookAnalytics.h"

namespace rollgrave::mobile {

class MobileInAppProduct;

/// Reports the load time, the server's events and purchases to the attribution service and to Facebook.
class MobileAnalytics final : public AbstractMobilePackage {
public:
    MobileAnalytics();

    void onAppStart() override;

    void onGameLoad() const;
    void onCustomAppsFlyerEvent(std::string_view event, const Value& data) const { appsFlyer_.trackEvent(event, data); }
    void onCustomFacebookEvent(std::string_view event, const Value& data) const { facebook_.logEvent(event, 0, data); }
    void onLevelup(int newLevel) const;
    /// `purchaseInfo` is the store's record.
    void onOrder(const Value& purchaseInfo, const Value& params) const;
    void onBuySuccess(const MobileInAppProduct& product) const;

    /// 32 hexadecimal digits, made once for the device.
    const std::string& getUserId();

private:
    FacebookAnalytics facebook_;
    AppsFlyerAnalytics appsFlyer_;
    std::optional<std::string> userId_;
};

} // namespace rollgrave::mobile
