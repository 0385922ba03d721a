#pragma once

#include "engine/runtime/Scope.h"
#include "mobile/AbstractMobilePackage.h"
#include "mobile/MobileAnesType.h"
#include "mobile/MobileParams.h"
#include "mobile/MobileUtils.h"
#include "mobile/system/MobileDeviceInfo.h"
#include "mobile/system/MobileServerSettings.h"

#include <map>

namespace rollgrave::mobile {

class AbstractGamePlayService;
class Custom;
class MobileAdvertising;
class MobileAnalytics;
class MobileFirebase;
class MobileInAppProducts;
class MobileNotifications;
class MobilePurchases;
class MobileSocialConnector;
class MobileSystemUtils;
class SplashScreen;

/// The game's one way to the phone: the registry of platform services, and the application's life cycle.
class Mobile final : public EventDispatcher {
public:
    /// Made by its first use.
    static Mobile& getInstance();
    ~Mobile() override;

    static MobileParams& getParams() { return getInstance().params_; }
    static MobileUtils& getUtils() { return getInstance().utils_; }
    static MobileDeviceInfo& getDeviceInfo() { return getInstance().deviceInfo_; }
    static MobileServerSettings& getServerSettings() { return getInstance().serverSettings_; }

    static MobileSystemUtils& getSystemUtils();
    static MobileInAppProducts& getInAppProducts();
    static MobilePurchases& getPurchases();
    static MobileAnalytics& getAnalytics();
    static MobileAdvertising& getAdvertising();
    static MobileSocialConnector& getSocialConnector();
    static MobileNotifications& getNotifications();
    static MobileFirebase& getFirebase();
    /// Play Games on Android, Game Center on iOS, else null.
    static AbstractGamePlayService* getGooglePlayGames();
    /// Null outside Android builds.
    static Custom* getCustom();

    /// The extension object of one of `MobileAnesType`, or null.
    template <class Extension = EventDispatcher>
    static Extension* getAne(std::string_view type) {
        return dynamic_cast<Extension*>(getInstance().findAne(type));
    }

    /// Whether to ask for a rating after this level was won.
    static bool needShowRateUs(int levelId);
    /// True when the rating window was opened.
    static bool showRateUs(int levelId);

    /// Whether the next deactivation arms the self-exit. Every activation sets it again.
    static bool NEED_EXIT_TIMER() { return getInstance().needExitTimer_; }

    enum class SelfExit { Armed, Disarmed };
    /// Silences the game for an advert's or the store's screen. The activation after that screen undoes it.
    static void expectSystemScreen(SelfExit selfExit);
    /// The advert or purchase is over: undoes `expectSystemScreen` if no screen ever came.
    static void endSystemScreen();

    // The life cycle, in its order. Outside mobile builds none of these does anything.
    void onAppStart();
    /// The loading screen has drawn itself.
    void onPreloaderStarted();
    void onUserInfoLoaded(const social::Profile* profile);
    /// On the first load, after the player's `onLoad`.
    void onResourcesLoaded();
    /// Right after `Game::onLoad`.
    void onGameStart();
    void onActivate();
    void onDeactivate();
    void onExiting();

    /// Keeps a splash that is fading out.
    void addSplashScreen(bool useBlackColor = false);
    void removeSplashScreen();

private:
    struct Holder;

    Mobile();
    void createPackages();
    template <class Package>
    static Package* find(MobilePackageType type);
    void tellPackages(void (AbstractMobilePackage::*hook)());
    EventDispatcher* findAne(std::string_view type) const;

    MobileParams params_;
    MobileDeviceInfo deviceInfo_;
    MobileUtils utils_;
    MobileServerSettings serverSettings_;
    std::map<std::string, EventDispatcher*, std::less<>> anes_;
    std::map<MobilePackageType, std::unique_ptr<AbstractMobilePackage>> packages_;
    std::shared_ptr<SplashScreen> splashScreen_;
    bool needExitTimer_ = true;
    bool expectsSystemScreen_ = false;
    Scope splashFade_;
    Scope selfExit_;
};

} // namespace rollgrave::mobile
