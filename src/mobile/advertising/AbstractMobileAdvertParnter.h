#pragma once

#include "engine/runtime/Callback.h"

#include <string>

namespace rollgrave::model {
class UserAdType;
} // namespace rollgrave::model
namespace rollgrave::social {
class Profile;
} // namespace rollgrave::social

namespace rollgrave::mobile {

/// The keys by which the server's priority list names the advert networks.
namespace MobileAdvertPartnerType {
constexpr std::string_view ADMOB = "admob";
constexpr std::string_view IRON_SOURCE = "iron_source";
} // namespace MobileAdvertPartnerType

/// One advert network. Once an advert that it was asked to show is over, it calls `Mobile::endSystemScreen`.
class AbstractMobileAdvertParnter {
public:
    virtual ~AbstractMobileAdvertParnter() = default;

    virtual std::string name() const { return "abstract_partner"; }
    virtual void init(bool enabled);
    virtual void onActivate() {}
    virtual void onDeactivate() {}

    virtual bool hasInterstitial(const model::UserAdType& /*kind*/) const { return false; }
    virtual void showInterstitial(const model::UserAdType& /*kind*/) {}

    virtual void showBanner() {}
    virtual void hideBanner() {}
    virtual bool isBannerLoaded() const { return false; }

    virtual bool hasReward(const model::UserAdType& /*kind*/) const { return false; }
    /// `reward` runs when the advert closes, and only if it was earned.
    virtual void showReward(const model::UserAdType& /*kind*/, Callback /*reward*/) {}

    virtual void onUserDataUpdated() {}
    virtual bool getEnabled() const { return isEnabled_; }
    virtual void setTargetParams(const social::Profile& profile);

protected:
    std::string TAG() const { return "[" + name() + "] "; }

private:
    bool isEnabled_ = false;
};

} // namespace rollgrave::mobile
