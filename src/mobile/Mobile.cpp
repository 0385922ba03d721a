/*
 * Owns the platform services and leads them through the application's life. `getInstance` creates
 * the registry on first use, and the static getters look packages up in it. The hooks set the
 * host, the display, the clock and the sound to the new state and then tell the packages; outside
 * mobile builds the packages exist but hear none of it. Activation, deactivation and system
 * screens share two flags that decide on the sound and on the timer that ends a game left in the
 * background.
 */
#include "mobile/Mobile.h"

#include "core/log/Log.h"
#include "core/settings/Settings.h"
#include "engine/animation/tween/Tween.h"
#include "engine/display/Display.h"
#include "engine/runtime/NativeStage.h"
#include "engine/runtime/Runtime.h"
#include "mobile/GameSound.h"
#include "mobile/SplashScreen.h"
#include "mobile/advertising/MobileAdvertising.h"
#include "mobile/analytics/MobileAnalytics.h"
#include "mobile/analytics/MobileFirebase.h"
#include "mobile/billing/MobileInAppProducts.h"
#include "mobile/billing/MobilePurchases.h"
#include "mobile/notifications/MobileNotifications.h"
#include "mobile/services/MobileGooglePlayGames.h"
#include "mobile/services/MobileIosGameCenter.h"
#include "mobile/services/MobileSocialConnector.h"
#include "mobile/system/Custom.h"
#include "mobile/system/MobileSystemUtils.h"

namespace rollgrave::mobile {
namespace {

using enum MobilePackageType;

constexpr double SPLASH_FADE_SECONDS = 0.5;
/// A day: the player is not counted idle while the game is open.
constexpr int IDLE_THRESHOLD_SECONDS = 86'400;

} // namespace

// Starts out empty, so the run's state can exist before `getInstance` fills it.
struct Mobile::Holder {
    std::unique_ptr<Mobile> instance;
};

Mobile& Mobile::getInstance() {
    std::unique_ptr<Mobile>& instance = runState<Holder>().instance;
    if (!instance) {
        // Packages ask for the registry while they are being made, so it has to be there first.
        instance.reset(new Mobile());
        instance->createPackages();
    }
    return *instance;
}

Mobile::Mobile() : params_(core::BuildSettings::current().getExtensions().mobileParams) {
    for (const std::string& type : core::BuildSettings::current().getExtensions().aneTypes) {
        // Other builds enter the type with a null, so `findAne` gives them the same answer as for
        // an unknown type.
        anes_[type] = core::BUILD_MOBILE() ? MobileAnesType::makeRealAne(type) : nullptr;
    }
}

Mobile::~Mobile() = default;

// The order matters to constructors that use the registry: they find only the packages entered
// above them. While `MobilePurchases` is being made, `getInAppProducts` works, but `getAnalytics`
// would dereference null.
void Mobile::createPackages() {
    packages_.emplace(SYSTEM_UTILS, std::make_unique<MobileSystemUtils>());
    packages_.emplace(IN_APP_PRODUCTS, std::make_unique<MobileInAppProducts>());
    packages_.emplace(PURCHASES, std::make_unique<MobilePurchases>());
    packages_.emplace(ANALYTICS, std::make_unique<MobileAnalytics>());
    packages_.emplace(NOTIFICATIONS, std::make_unique<MobileNotifications>());
    packages_.emplace(SOCIAL_CONNECTOR, std::make_unique<MobileSocialConnector>());
    packages_.emplace(FIREBASE, std::make_unique<MobileFirebase>());
    packages_.emplace(ADVERTISING, std::make_unique<MobileAdvertising>());
    // Builds for neither platform get no game service, and only Android gets `Custom`, so the
    // getters of these two return pointers.
    if (core::BUILD_IOS()) {
        packages_.emplace(GAME_PLAY_SERVICE, std::make_unique<MobileIosGameCenter>());
    } else if (core::BUILD_ANDROID()) {
        packages_.emplace(GAME_PLAY_SERVICE, std::make_unique<MobileGooglePlayGames>());
        packages_.emplace(CUSTOM, std::make_unique<Custom>());
    }
}

// The cast is unchecked: `Package` must be the class entered under this type in `createPackages`,
// or a base of it. Null if there is no entry.
template <class Package>
Package* Mobile::find(MobilePackageType type) {
    const auto& packages = getInstance().packages_;
    const auto found = packages.find(type);
    return found == packages.end() ? nullptr : static_cast<Package*>(found->second.get());
}

// This getter and the others that return references dereference without a check, which holds
// because `createPackages` enters their packages in every build.
MobileSystemUtils& Mobile::getSystemUtils() {
    return *find<MobileSystemUtils>(SYSTEM_UTILS);
}

MobileInAppProducts& Mobile::getInAppProducts() {
    return *find<MobileInAppProducts>(IN_APP_PRODUCTS);
}

MobilePurchases& Mobile::getPurchases() {
    return *find<MobilePurchases>(PURCHASES);
}

MobileAnalytics& Mobile::getAnalytics() {
    return *find<MobileAnalytics>(ANALYTICS);
}

MobileAdvertising& Mobile::getAdvertising() {
    return *find<MobileAdvertising>(ADVERTISING);
}

MobileSocialConnector& Mobile::getSocialConnector() {
    return *find<MobileSocialConnector>(SOCIAL_CONNECTOR);
}

MobileNotifications& Mobile::getNotifications() {
    return *find<MobileNotifications>(NOTIFICATIONS);
}

MobileFirebase& Mobile::getFirebase() {
    return *find<MobileFirebase>(FIREBASE);
}

// Despite the name, this is the Game Center service on iOS.
AbstractGamePlayService* Mobile::getGooglePlayGames() {
    return find<AbstractGamePlayService>(GAME_PLAY_SERVICE);
}

Custom* Mobile::getCustom() {
    return find<Custom>(CUSTOM);
}

// Null can mean that the type was not declared, or that it was entered without an extension.
EventDispatcher* Mobile::findAne(std::string_view type) const {
    const auto found = anes_.find(type);
    return found == anes_.end() ? nullptr : found->second;
}

// To be called before the system screen opens. With `Disarmed`, the deactivation that the screen
// may cause does not start the self-exit; otherwise the timer flag stays as it was.
void Mobile::expectSystemScreen(SelfExit selfExit) {
    Mobile& self = getInstance();
    setGameSound(false);
    self.expectsSystemScreen_ = true;
    if (selfExit == SelfExit::Disarmed) {
        self.needExitTimer_ = false;
    }
}

void Mobile::endSystemScreen() {
    Mobile& self = getInstance();
    // Clearing the flag makes a second call do nothing. If the application is still inactive,
    // sound and timer are left alone, and `onActivate` restores both later.
    if (std::exchange(self.expectsSystemScreen_, false) && runtime().isActive()) {
        setGameSound(true);
        self.needExitTimer_ = true;
    }
}

// A package that throws must not keep the others, or the self-exit, from their turn.
void Mobile::tellPackages(void (AbstractMobilePackage::*hook)()) {
    if (core::BUILD_MOBILE()) {
        for (const auto& entry : packages_) {
            runtime().loop().runProtected([&] { std::invoke(hook, *entry.second); });
        }
    }
}

void Mobile::onAppStart() {
    if (!core::BUILD_MOBILE()) {
        return;
    }
    runtime().host().setSystemModes(
        {.ambientAudio = true, .runsInBackground = true, .idleThresholdSeconds = IDLE_THRESHOLD_SECONDS});
    runtime().host().setKeepAwake(true);
    // Shown before the packages start, so that it covers the time they take.
    addSplashScreen();
    tellPackages(&AbstractMobilePackage::onAppStart);
}

void Mobile::onPreloaderStarted() {
    if (!core::BUILD_MOBILE()) {
        return;
    }
    removeSplashScreen();
    if (core::BUILD_ANDROID()) {
        utils_.addTextureRestoreListeners();
    } else {
        core::Game::getStage().setColor(BLACK);
    }
    tellPackages(&AbstractMobilePackage::onPreloaderStarted);
}

void Mobile::onUserInfoLoaded(const social::Profile* profile) {
    if (core::BUILD_MOBILE()) {
        // Not through `tellPackages`, which can only call hooks without an argument.
        for (const auto& [type, package] : packages_) {
            package->onUserInfoLoaded(profile);
        }
    }
}

void Mobile::onResourcesLoaded() {
    tellPackages(&AbstractMobilePackage::onResourcesLoaded);
    core::log("[Mobile] onResourcesLoaded");
}

void Mobile::onGameStart() {
    if (core::BUILD_MOBILE()) {
        core::log("[Mobile] onGameStart");
        tellPackages(&AbstractMobilePackage::onGameStart);
    }
}

void Mobile::onActivate() {
    if (!core::BUILD_MOBILE()) {
        return;
    }
    // Display, clock and sound run again before the packages are told, so their hooks find the
    // game awake.
    Display::current().start();
    runtime().gameClock().resumeAll();
    runtime().host().setKeepAwake(true);
    setGameSound(true);
    tellPackages(&AbstractMobilePackage::onActivate);

    // Coming back in time cancels the self-exit. Both flags return to their defaults, so a
    // `Disarmed` lasts for one absence only, and a late `endSystemScreen` has no effect.
    selfExit_.clear();
    needExitTimer_ = true;
    expectsSystemScreen_ = false;
}

void Mobile::onDeactivate() {
    if (!core::BUILD_MOBILE()) {
        return;
    }
    Display::current().stop();
    runtime().gameClock().pauseAll();
    runtime().host().setKeepAwake(false);
    setGameSound(false);
    tellPackages(&AbstractMobilePackage::onDeactivate);

    // Leaves at most one countdown pending, should deactivation be reported twice in a row.
    selfExit_.clear();
    if (needExitTimer_) {
        // The countdown relies on the game running in the background, which `onAppStart` asks of
        // the host.
        selfExit_.setTimeout(core::Settings::IDLE_TIME, [] {
            core::log("Auto exit game");
            runtime().exit();
        });
    }
}

void Mobile::onExiting() {
    tellPackages(&AbstractMobilePackage::onExiting);
}

void Mobile::addSplashScreen(bool /*useBlackColor*/) {
    if (!core::BUILD_MOBILE()) {
        return;
    }
    // Stops a fade under way, whose completion would otherwise remove the splash that is wanted
    // again. One faded to 0.4 is kept and goes straight back to 1.
    splashFade_.clear();
    if (!splashScreen_) {
        runState<NativeStage>().displayState = NativeStage::DisplayState::FullScreenInteractive;
        splashScreen_ = Display::current().overlay().addChild(create<SplashScreen>());
    }
    splashScreen_->setAlpha(1);
}

void Mobile::removeSplashScreen() {
    if (splashScreen_) {
        // A repeated call begins the fade anew. Two fades at once would both complete, and the
        // second would find the pointer already null.
        splashFade_.clear();
        tween(splashFade_, splashScreen_, SPLASH_FADE_SECONDS).alpha(0).onComplete([this] {
            // Forgets the splash in the same step as removing it, so the next `addSplashScreen`
            // creates a new one.
            std::exchange(splashScreen_, nullptr)->removeFromParent(true);
        });
    }
}

} // namespace rollgrave::mobile
