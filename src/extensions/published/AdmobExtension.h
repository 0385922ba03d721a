#pragma once

#include "engine/runtime/EventDispatcher.h"

namespace rollgrave::extensions {

/// The port to the advert network's own extension. Its events come on a later turn; their data has the "position" of
/// the format and, for a failed load, an "errorCode".
class AdmobExtension : public EventDispatcher {
public:
    static constexpr std::string_view ON_CLICKED = "AdMob.OnClicked";
    /// Ends every `show`, also one that had nothing to show.
    static constexpr std::string_view ON_CLOSED = "AdMob.OnClosed";
    static constexpr std::string_view ON_IMPRESSION = "AdMob.OnImpression";
    static constexpr std::string_view ON_LEFT_APPLICATION = "AdMob.OnLeftApplication";
    static constexpr std::string_view ON_LOAD_FAILED = "AdMob.OnLoadFailed";
    static constexpr std::string_view ON_LOADED = "AdMob.OnLoaded";
    static constexpr std::string_view ON_OPENED = "AdMob.OnOpened";
    static constexpr std::string_view ON_VIDEO_STARTED = "AdMob.onVideoStarted";
    /// Comes before the close.
    static constexpr std::string_view ON_REWARDED = "AdMob.onRewarded";

    /// The numbers are the "position".
    enum class Format { Banner, Interstitial, RewardVideo };
    enum class LoadError { Internal, InvalidRequest, Network, NoFill };

    struct Options {
        std::string appId;
        double volume = 1;
        bool muted = false;
        double scaleFactor = 1;
        bool personalised = true;
        bool initsMediation = true;
    };
    struct Targeting {
        std::optional<std::string> contentUrl;
        std::optional<bool> forChildren;
    };
    struct Unit {
        std::string id;
        bool showOnLoad = false;
        Targeting targeting{};
        // For the banner alone.
        int size = 0; ///< 0 is the standard banner.
        std::string horizontalAlign = "center";
        std::string verticalAlign = "top";
    };

    virtual void setTestDevices(const std::vector<std::string>& deviceIds) = 0;
    virtual void init(const Options& options) = 0;
    virtual void configure(Format format, const Unit& unit) = 0;
    /// A banner is on the screen once it has loaded.
    virtual void load(Format format) = 0;
    virtual void show(Format format) = 0;
    virtual void clearBanner() = 0;
};

} // namespace rollgrave::extensions
