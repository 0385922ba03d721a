#pragma once

namespace rollgrave::social {
class Profile;
} // namespace rollgrave::social

namespace rollgrave::mobile {

/// One platform service. `Mobile` passes each step of the application's life on to it, in mobile builds only.
class AbstractMobilePackage {
public:
    virtual ~AbstractMobilePackage() = default;

    virtual void onAppStart() {}
    virtual void onPreloaderStarted() {}
    /// May come more than once in a run. Null when the network has no profile of the player.
    virtual void onUserInfoLoaded(const social::Profile* /*profile*/) {}
    virtual void onResourcesLoaded() {}
    virtual void onGameStart() {}
    virtual void onActivate() {}
    virtual void onDeactivate() {}
    virtual void onExiting() {}
};

enum class MobilePackageType {
    SYSTEM_UTILS = 1,
    IN_APP_PRODUCTS,
    PURCHASES,
    ANALYTICS,
    ADVERTISING,
    SOCIAL_CONNECTOR,
    NOTIFICATIONS,
    ACHIEVMENTS,
    OK_LOCAL_CONNECTOR,
    FIREBASE,
    GAME_PLAY_SERVICE,
    CUSTOM = 13,
};

} // namespace rollgrave::mobile
