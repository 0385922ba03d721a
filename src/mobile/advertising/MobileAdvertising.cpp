/*
 * Chooses which advert partner serves a request and wraps each full-screen advert in the silence
 * of `Mobile::expectSystemScreen`. Partners are registered in `onAppStart` and started in
 * `onPreloaderStarted`, which sets `inited_`; before that, nothing is shown. A request filters the
 * kind's priority list down to partners with a loaded advert, picks one, and shows it after a
 * short delay if the advert is still there. Banners follow the `UPDATE_ADS` event instead, which
 * is heard from `onGameStart` on.
 */
#include "mobile/advertising/MobileAdvertising.h"

#include "core/GameTimer.h"
#include "core/log/Log.h"
#include "core/settings/Settings.h"
#include "core/util/MathExt.h"
#include "engine/base/Text.h"
#include "mobile/GameScreens.h"
#include "mobile/Mobile.h"
#include "mobile/Player.h"
#include "mobile/advertising/AdmobPartner.h"
#include "mobile/system/MobileSystemUtils.h"

#include <algorithm>

namespace rollgrave::mobile {
namespace {

using model::UserAdType;

/// How long touches wait for a rewarded advert to take the screen.
constexpr double REWARD_LOCK_SECONDS = 2;

constexpr std::array PROBLEM_DEVICES{"iPad2,1", "iPad2,2", "iPad2,3", "iPad2,4", "iPad2,5", "iPad2,6", "iPad2,7"};

bool isAdTester() {
    return currentUser() && currentUser()->isAdTester();
}

bool isOldAndroid() {
    return Mobile::getSystemUtils().isOldAndroid();
}

bool refuseReward(std::string_view reason) {
    // plain: a device or a partner without rewarded adverts is an everyday state, and the player is offered none
    core::log(fmt::format("Reward NOT Available: {}", reason));
    return false;
}

} // namespace

void MobileAdvertising::onAppStart() {
    // On an excluded device no partner is registered, so every later search through `partners_`
    // comes back empty. Registration must come before `onPreloaderStarted`, which starts only the
    // partners it finds.
    if (!inited_ && !isProblemDevice() && !isOldAndroid()) {
        registerPartner(MobileAdvertPartnerType::ADMOB, std::make_unique<AdmobPartner>());
    }
}

void MobileAdvertising::onPreloaderStarted() {
    if (!inited_ && !core::BUILD_LOCAL()) {
        for (const auto& [key, partner] : partners_) {
            partner->init(true);
        }
    }
    // Set in local builds too, although their partners were not started. It also keeps a second
    // call from starting the partners again.
    inited_ = true;
}

void MobileAdvertising::onGameStart() {
    scope_.listen(core::Game::getInstance(), core::UserDataEvent::UPDATE_ADS, [this] { updateBanner(); });
}

void MobileAdvertising::onActivate() {
    for (const auto& [key, partner] : partners_) {
        partner->onActivate();
    }
}

void MobileAdvertising::onDeactivate() {
    for (const auto& [key, partner] : partners_) {
        partner->onDeactivate();
    }
}

void MobileAdvertising::registerPartner(std::string_view key, std::unique_ptr<Partner> partner) {
    // A second partner under the same key destroys the first, along with any pointer that
    // `partnerOf` gave out for it.
    partners_[std::string(key)] = std::move(partner);
}

bool MobileAdvertising::isProblemDevice() {
    const std::string& os = runtime().host().device().os;
    return std::ranges::any_of(PROBLEM_DEVICES, [&](const char* model) { return contains(os, model); });
}

MobileAdvertising::Partner* MobileAdvertising::partnerOf(std::string_view key) const {
    const auto found = partners_.find(key);
    return found == partners_.end() ? nullptr : found->second.get();
}

MobileAdvertising::Keys MobileAdvertising::partnersWith(HasAdvert hasAdvert, const UserAdType& kind) const {
    Keys keys = kind.getPartnerTypePriority();
    // Removing entries keeps the order, so the front is still the preferred partner. With the
    // priority "iron_source", "admob" and only AdMob registered and loaded, the result is just
    // "admob".
    std::erase_if(keys, [&](const std::string& key) { return !partnerOf(key) || !(partnerOf(key)->*hasAdvert)(kind); });
    return keys;
}

bool MobileAdvertising::isInterstitialAvailable(const UserAdType& kind) const {
    // An advert tester gets true once partners have started, even when none has an advert. Before
    // that, everyone gets false.
    if (!inited_ || isAdTester()) {
        return inited_;
    }
    if (partnersWith(&Partner::hasInterstitial, kind).empty()) {
        logVerbose("NO Interstitial available partners");
        return false;
    }
    return true;
}

void MobileAdvertising::showInterstitial(const UserAdType& kind) {
    if (!isInterstitialAvailable(kind)) {
        return;
    }
    if (isOldAndroid()) {
        logVerbose("Interstitial Not Available: ASDK");
        return;
    }
    const Keys keys = partnersWith(&Partner::hasInterstitial, kind);
    logChoice(kind, keys);
    // The choice is made among all partners with an advert, not by taking the front as rewards do.
    // The list can be empty here, because `isInterstitialAvailable` lets testers through without a
    // look at the partners.
    const std::optional<std::string> key = core::MathExt::getRandomFromArray(keys);
    if (!key) {
        // plain: no advert has loaded yet, which is no fault
        core::log("no available interstitial for " + kind.toEvent());
        return;
    }
    core::log(fmt::format("interstitial show random: {} for {}", *key, kind.type()));
    // Recorded when the advert is chosen, before the delay, so one that is gone by the time of
    // showing still counts as viewed.
    recordInterstitial();
    Partner* partner = partnerOf(*key);
    // The callbacks hold `kind` by reference and run after this method has returned, so callers
    // must pass a kind that outlives the delay.
    showWhenSilent([] { Mobile::expectSystemScreen(Mobile::SelfExit::Armed); },
                   [partner, &kind] { return partner->hasInterstitial(kind); },
                   [partner, &kind] { partner->showInterstitial(kind); });
}

void MobileAdvertising::recordInterstitial() {
    using MobileSystemSettingsKeys::SETTING_LAST_DAY_VIEW_AD;
    lastInterstitialTime_ = core::GameTimer::get();
    MobileSystemUtils& system = Mobile::getSystemUtils();
    // The setting is written only when the day number changes, so further interstitials on the
    // same day cost no write.
    if (const std::string today = std::to_string(MobileUtils::getDayNumber());
        system.getSettings(SETTING_LAST_DAY_VIEW_AD) != today) {
        system.saveSettings(SETTING_LAST_DAY_VIEW_AD, today);
    }
}

bool MobileAdvertising::isRewardAv(int kindId) const {
    const UserAdType* kind = UserAdType::getById(kindId);
    // Passing false leaves out the player's own advert limits, which `isRewardAvailable` includes.
    // An unknown id gives false even for testers.
    return kind && (isAdTester() || canServeReward(*kind, false));
}

bool MobileAdvertising::isRewardAvailable(const UserAdType& kind) const {
    return canServeReward(kind, true);
}

bool MobileAdvertising::canServeReward(const UserAdType& kind, bool askPlayer) const {
    if (!core::BUILD_MOBILE()) {
        return false;
    }
    if (isOldAndroid()) {
        return refuseReward("ASDK");
    }
    if (!core::Game::hasNetwork()) {
        return refuseReward("HNTW");
    }
    // Refused without a log line, unlike the device, network and partner checks around it.
    if (askPlayer && !(currentUser() && currentUser()->getAds().isAdAvailable(kind))) {
        return false;
    }
    // Local builds never start their partners, so none could have an advert loaded; a kind with
    // any partner in its priority list counts as available instead.
    if (core::BUILD_LOCAL()) {
        return !kind.getPartnerTypePriority().empty();
    }
    const Keys keys = partnersWith(&Partner::hasReward, kind);
    if (keys.empty()) {
        return refuseReward("partner hasn't reward");
    }
    core::log("Reward Available: " + partnerOf(keys.front())->name());
    return true;
}

void MobileAdvertising::getReward(int kindId, Callback reward) {
    // Testers receive the reward without an advert, and before the id or the network is checked.
    if (isAdTester()) {
        runtime().runWhenActive(std::move(reward));
        return;
    }
    const UserAdType* kind = UserAdType::getById(kindId);
    if (!kind || core::BUILD_LOCAL() || !core::Game::hasNetwork()) {
        return;
    }
    // Touches stay locked until the timer fires or the reward runs, whichever comes first. The
    // timer is needed because a video that is closed early, or never shown, doesn't run the
    // reward.
    const core::TouchLock lock = core::Game::touchLock();
    scope_.delayedCall(REWARD_LOCK_SECONDS / runtime().gameClock().timeScale(), [lock] { lock.release(); });
    showRewardFromStandartPriority(*kind, [lock, reward = std::move(reward)] {
        lock.release();
        // The reward waits until the application is active again, as the advert may still hold the
        // screen when it closes.
        runtime().runWhenActive(reward);
    });
}

void MobileAdvertising::showRewardFromStandartPriority(const UserAdType& kind, Callback reward) {
    if (!inited_) {
        return;
    }
    const Keys keys = partnersWith(&Partner::hasReward, kind);
    logChoice(kind, keys);
    if (keys.empty()) {
        // plain: no advert has loaded yet, which is no fault
        core::log("no available reward for " + kind.toEvent());
        return;
    }
    core::log(fmt::format("reward show: {} for {}", keys.front(), kind.type()));
    Partner* partner = partnerOf(keys.front());
    // `Disarmed` keeps the self-exit from being armed while the player watches a video, whereas
    // interstitials pass `Armed`.
    showWhenSilent([] { Mobile::expectSystemScreen(Mobile::SelfExit::Disarmed); },
                   [partner, &kind] { return partner->hasReward(kind); },
                   [partner, &kind, reward = std::move(reward)] { partner->showReward(kind, reward); });
}

// The player may have been away and back during the delay, which turns the sound on again.
void MobileAdvertising::showWhenSilent(Callback silence, std::function<bool()> stillLoaded, Callback show) {
    // Silence comes first and the advert follows after `AD_SOUND_DELAY`, so the sound has time to
    // stop.
    silence();
    scope_.delayedCall(core::Settings::get().AD_SOUND_DELAY, [=] {
        runtime().runWhenActive([=] {
            // The advert may have been used or lost during the wait, so it is checked again just
            // before showing.
            if (stillLoaded()) {
                silence();
                show();
            } else {
                // No partner will report the end of an advert that was never shown, so the silence
                // must be undone here.
                Mobile::endSystemScreen();
            }
        });
    });
}

void MobileAdvertising::updateBanner() {
    if (currentUser() && currentUser()->getAds().isAdAvailable(UserAdType::BANNER_INGAME) &&
        !GameScreens::get().isVideoPlaying()) {
        showBanner();
    } else {
        hideBanner();
    }
}

void MobileAdvertising::showBanner() {
    for (const std::string& key : UserAdType::BANNER_INGAME.getPartnerTypePriority()) {
        // Only the first enabled partner in the priority list is asked. If its banner fails to
        // load, no other partner is tried.
        if (Partner* partner = partnerOf(key); inited_ && partner && partner->getEnabled()) {
            partner->showBanner();
            return;
        }
    }
}

void MobileAdvertising::hideBanner() {
    for (const std::string& key : UserAdType::BANNER_INGAME.getPartnerTypePriority()) {
        // Goes through every partner on the list, enabled or not, unlike `showBanner`, so no
        // banner stays behind.
        if (Partner* partner = partnerOf(key); inited_ && partner) {
            partner->hideBanner();
        }
    }
}

// At most one of the two heights is above zero: notched iPhones carry the banner at the bottom,
// all other devices at the top.
int MobileAdvertising::getTopBannerHeight() const {
    return MobileUtils::isIPhoneXVariant() ? 0 : loadedBannerHeight();
}

int MobileAdvertising::getBottomBannerHeight() const {
    return MobileUtils::isIPhoneXVariant() ? loadedBannerHeight() : 0;
}

int MobileAdvertising::loadedBannerHeight() const {
    const bool loaded =
        std::ranges::any_of(partners_, [](const auto& entry) { return entry.second->isBannerLoaded(); });
    // The height counts only once a banner has loaded, so the layout reserves no space for one
    // still on its way. Several loaded banners count as one.
    return loaded ? MobileUtils::getPixels(BANNER_HEIGHT_DP) : 0;
}

void MobileAdvertising::logVerbose(const std::string& line) const {
    if (VERBOSE_LOG_ENABLED) {
        // plain: a switch that asks for more lines
        core::log(line);
    }
}

void MobileAdvertising::logChoice(const UserAdType& kind, const Keys& withAdvert) const {
    model::UserData& user = core::Game::getUser();
    // The paying state is added for rewarded kinds only; interstitial lines leave it out.
    const std::string paying = kind.isReward() ? fmt::format("Pay: {}   ", user.getPayingData().isPaying()) : "";
    logVerbose(fmt::format("Show {}: {}", kind.isReward() ? "Reward" : "Interstitial", kind.type()));
    logVerbose(fmt::format("Info: UserLevel: {}   {}ProbDev: {}", user.getLevel(), paying, isProblemDevice()));
    logVerbose("Partners Enabled on Point: " + join(kind.getPartnerTypePriority(), ", "));
    logVerbose("Partners with Ad: " + join(withAdvert, ", "));
}

} // namespace rollgrave::mobile
