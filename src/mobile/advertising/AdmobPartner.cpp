/*
 * Drives the AdMob extension through a cycle of load, show, close and load again for interstitials
 * and rewarded videos. `init` configures each format that has a unit id and schedules its first
 * load; after that, the extension's events keep `loaded_` current and start the next load. Banners
 * stand outside the cycle: they load on request and are dropped by `hideBanner`. `extension_`
 * stays null when the partner is disabled or not configured, and the entry points then do nothing.
 */
#include "mobile/advertising/AdmobPartner.h"

#include "core/GameTimer.h"
#include "core/log/Log.h"
#include "engine/display/Stage.h"
#include "mobile/GameSound.h"
#include "mobile/Mobile.h"
#include "mobile/Player.h"
#include "model/protocol/AMF.h"
#include "model/protocol/Queries.h"

namespace rollgrave::mobile {
namespace {

// Seconds.
constexpr double FIRST_INTERSTITIAL_DELAY = 1;
constexpr double FIRST_REWARD_DELAY = 2;
constexpr double RELOAD_DELAY = 1.5;
constexpr double RETRY_DELAY = 30;

// Events name their advert format as a number in `position`, which is cast straight to the enum.
extensions::AdmobExtension::Format formatOf(const Value& data) {
    return static_cast<extensions::AdmobExtension::Format>(data["position"].toInt());
}

/// An advert on iOS does not deactivate the application, so nothing else switches the sound.
void setSoundOnIos(bool on) {
    if (core::BUILD_IOS()) {
        setGameSound(on);
    }
}

void announceAdverts() {
    core::Game::getInstance().dispatchEventWith(core::UserDataEvent::UPDATE_ADS);
}

// A banner takes space from the stage when it appears and gives it back when it goes, so listeners
// must lay out again although the stage's own size is unchanged.
void layOutAroundBanner() {
    core::Game::getStage().dispatchEventWith(Stage::RESIZE);
}

// An exception from the extension ends here as a log line, so a failing banner can't interrupt
// `init` or the caller's other work.
void tryBannerCall(std::string_view name, const Callback& call) {
    try {
        call();
    } catch (const std::exception& error) {
        core::logE(fmt::format("{} error : {}", name, error.what()));
    }
}

} // namespace

void AdmobPartner::init(bool enabled) {
    AbstractMobileAdvertParnter::init(enabled);
    if (!enabled) {
        return;
    }
    const Value appId = Mobile::getParams().get(MobileParamsType::ADMOB_APP_ID);
    if (appId.isNone()) {
        // plain: a step
        core::log(TAG() + "Admob Params");
        return;
    }
    extension_ = Mobile::getAne<Extension>(MobileAnesType::ADMOB);
    if (!extension_) {
        return;
    }
    // Listening comes before `init` and the first loads, so that no event from them is missed.
    listenToExtension();
    extension_->setTestDevices({});
    extension_->init({.appId = appId.toText()});
    prepare(Format::Interstitial, MobileParamsType::ADMOB_INTERSTITIAL_ID, FIRST_INTERSTITIAL_DELAY);
    prepare(Format::RewardVideo, MobileParamsType::ADMOB_REWARD_ID, FIRST_REWARD_DELAY);
    prepareBanner();
}

void AdmobPartner::listenToExtension() {
    const auto hear = [this](std::string_view type, const char* word,
                             void (AdmobPartner::*handler)(const Value&) = nullptr) {
        scope_.listen(*extension_, type, [this, word, handler](Event& event) {
            core::log(TAG() + word);
            if (handler) {
                (this->*handler)(event.data());
            }
        });
    };
    hear(Extension::ON_CLICKED, "AdClicked");
    hear(Extension::ON_CLOSED, "AdClosed", &AdmobPartner::onClosed);
    hear(Extension::ON_IMPRESSION, "AdImpression");
    hear(Extension::ON_LEFT_APPLICATION, "AdLeftApplication");
    hear(Extension::ON_LOAD_FAILED, "AdLoadFailed", &AdmobPartner::onLoadFailed);
    hear(Extension::ON_LOADED, "AdLoaded", &AdmobPartner::onLoaded);
    hear(Extension::ON_OPENED, "AdOpened");
    hear(Extension::ON_VIDEO_STARTED, "VideoStarted");
    hear(Extension::ON_REWARDED, "Rewarded", &AdmobPartner::onRewarded);
}

void AdmobPartner::prepare(Format format, std::string_view unitParameter, double firstLoadDelay) {
    // A format without a unit id is neither configured nor loaded. It never enters `loaded_`, so
    // the partner reports no such advert.
    if (const Value unitId = Mobile::getParams().get(unitParameter); !unitId.isNone()) {
        extension_->configure(format, {.id = unitId.toText()});
        loadAfter(format, firstLoadDelay);
    }
}

void AdmobPartner::prepareBanner() {
    if (const Value unitId = Mobile::getParams().get(MobileParamsType::ADMOB_BANNER_AD_ID); !unitId.isNone()) {
        // The edge must agree with `MobileAdvertising::getTopBannerHeight` and
        // `getBottomBannerHeight`, which reserve space by the same test.
        const char* edge = MobileUtils::isIPhoneXVariant() ? "bottom" : "top";
        tryBannerCall("banner init",
                      [&] { extension_->configure(Format::Banner, {.id = unitId.toText(), .verticalAlign = edge}); });
    }
}

void AdmobPartner::loadAfter(Format format, double seconds) {
    scope_.delayedCall(seconds, [this, format] { extension_->load(format); });
}

void AdmobPartner::showBanner() {
    core::log("showBanner");
    // The game asks again on every `UPDATE_ADS`, so a banner that is already loaded must not be
    // requested once more.
    if (extension_ && currentUser() && !isBannerLoaded() &&
        currentUser()->getAds().isAdAvailable(model::UserAdType::BANNER_INGAME)) {
        tryBannerCall("showBanner", [this] { extension_->load(Format::Banner); });
    }
}

void AdmobPartner::hideBanner() {
    if (extension_) {
        tryBannerCall("hideBanner", [this] { extension_->clearBanner(); });
        loaded_.erase(Format::Banner);
        layOutAroundBanner();
    }
}

void AdmobPartner::showReward(const model::UserAdType& /*kind*/, Callback reward) {
    if (extension_) {
        setSoundOnIos(false);
        show(Format::RewardVideo, std::move(reward));
    }
}

void AdmobPartner::show(Format format, Callback reward) {
    if (extension_) {
        // All state is set before the extension is called, so an event raised during `show`
        // already finds it. Clearing `wasRewarded_` keeps an earlier video's reward from being
        // paid for this one, and erasing the format stops the same advert being offered twice.
        rewardCallback_ = std::move(reward);
        wasRewarded_ = nullptr;
        loaded_.erase(format);
        showing_ = format;
        extension_->show(format);
    }
}

void AdmobPartner::endShow(Format format) {
    // Only the format on the screen may end the system screen. If an interstitial fails to load
    // while a rewarded video plays, `showing_` differs and the game stays silenced.
    if (showing_ == format) {
        showing_.reset();
        Mobile::endSystemScreen();
    }
}

void AdmobPartner::onLoaded(const Value& data) {
    const Format format = formatOf(data);
    loaded_.insert(format);
    if (format == Format::Banner) {
        // A banner is reported as finished as soon as it loads, and this happens for each banner
        // loaded.
        model::Queries::adFinished(model::UserAdType::BANNER_INGAME.getId(), core::GameTimer::get(),
                                   model::AMF::readThen());
        layOutAroundBanner();
    } else if (format == Format::RewardVideo) {
        // Lets listeners of `UPDATE_ADS` learn that a video can now be offered.
        announceAdverts();
    }
}

void AdmobPartner::onLoadFailed(const Value& data) {
    core::logW(fmt::format("{}Ad failed to load {} {}", TAG(), data["position"].toText(), data["errorCode"].toText()));
    // A failed banner is not retried here; it waits for the next `showBanner`. The other formats
    // try again after 30 seconds.
    if (const Format format = formatOf(data); format != Format::Banner) {
        loaded_.erase(format);
        endShow(format);
        loadAfter(format, RETRY_DELAY);
    }
}

void AdmobPartner::onRewarded(const Value& /*data*/) {
    setSoundOnIos(true);
    // The callback moves on at the first reward event, so a second one for the same video finds it
    // empty and can't overwrite what was earned.
    if (rewardCallback_) {
        wasRewarded_ = std::exchange(rewardCallback_, nullptr);
    }
}

void AdmobPartner::onClosed(const Value& data) {
    const Format format = formatOf(data);
    setSoundOnIos(true);
    // The system screen ends before the reward is handed over, so the callback runs with the
    // silence already undone.
    endShow(format);
    if (format != Format::Banner) {
        loadAfter(format, RELOAD_DELAY);
    }
    if (format == Format::RewardVideo) {
        announceAdverts();
        // If the video closed without a reward event, `wasRewarded_` is null and nothing was
        // earned. The exchange empties it, so a repeated close can't pay twice.
        model::notify(std::exchange(wasRewarded_, nullptr));
    }
}

} // namespace rollgrave::mobile
