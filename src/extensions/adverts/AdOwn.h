#pragma once

#include "extensions/adverts/Ad.h"

/// The game maker's own advert network.
namespace rollgrave::extensions::adOwn {

constexpr std::string_view EXTENSION_ID = "com.vostrel.libs.ane.AdOwn";
constexpr std::string_view LOG_TAG = "AdVostrel";

namespace AdOwnInitEvent {
constexpr std::string_view ON_AD_INITED = "OnAdInited";
} // namespace AdOwnInitEvent

/// The types of an advert's `AdEvent`s, and of its `ErrorAdEvent`.
namespace AdOwnEvent {
constexpr std::string_view ON_AD_LOADED = "OnAdLoaded";
constexpr std::string_view ON_AD_SHOWED = "OnAdShowed";
constexpr std::string_view ON_AD_CLICKED = "OnAdClicked";
constexpr std::string_view ON_AD_COMPLETED = "OnAdCompleted";
constexpr std::string_view ON_AD_CLOSED = "OnAdClosed";
inline constexpr std::string_view EVENT_TYPES[] = {ON_AD_LOADED, ON_AD_SHOWED, ON_AD_CLICKED, ON_AD_COMPLETED,
                                                   ON_AD_CLOSED};
constexpr std::string_view AD_ERROR = "OnAdError";
} // namespace AdOwnEvent

/// Starts the network.
class AdVostrel final : public ExtensionWrapper {
public:
    explicit AdVostrel(SingletonKey) : ExtensionWrapper(LOG_TAG) { open(EXTENSION_ID, "AdVostrel"); }
    /// Recorded also without a context, so that a phone that lacks the extension asks its bridge once.
    static constexpr bool KEPT_WITHOUT_CONTEXT = true;
    static AdVostrel& getInstance() { return SingletonKey::instance<AdVostrel>(); }

    /// `ON_AD_INITED` follows at once: it says that the call was made, not that it worked.
    void initialize(std::string_view url, const Value& parameters);
    void setLanguage(std::string_view language) const { call("OwnAds_setLanguage", {language}); }
};

/// What both kinds of advert can do.
class OwnAd : public Ad {
public:
    void show() const { callOwn("show"); }
    /// True without the extension.
    bool isAdLoaded() const { return !hasContext() || callOwn("isAdLoaded").truthy(); }
    void setData(const Value& data) const;
    void setReferrerData(const Value& data) const;

protected:
    explicit OwnAd(std::string_view kind)
        : Ad({EXTENSION_ID, LOG_TAG, "_", AdOwnEvent::AD_ERROR, AdOwnEvent::EVENT_TYPES}, kind) {}
};

class RewardAd final : public OwnAd {
public:
    RewardAd() : OwnAd("RewardAd") {}
};

class InterstitialAd final : public OwnAd {
public:
    InterstitialAd() : OwnAd(INTERSTITIAL) {}
};

} // namespace rollgrave::extensions::adOwn
