#pragma once

#include "core/GameEvents.h"
#include "core/GameServices.h"
#include "core/TouchLock.h"
#include "core/data/LevelRecords.h"
#include "core/resources/ResourceEntry.h"
#include "core/settings/BuildSettings.h"
#include "engine/runtime/Promise.h"
#include "engine/runtime/Scope.h"

namespace rollgrave::inline engine {
class Stage;
} // namespace rollgrave::inline engine

namespace rollgrave::core {

class DataLoader;
class KeyboardController;
class LogsController;
class ResourceManager;
class ServerLogs;
class SoundController;

enum class Money { MONEY1 = 1, MONEY2 };

/// What differs from one platform's entry point to another's.
struct PlatformSettings {
    std::shared_ptr<DataLoader> dataLoader;
};

/// The application object: the service locator, the event bus and the keeper of the touch lock.
class Game final : public EventDispatcher {
public:
    /// The bus. It is there from its first use, also before `init`.
    static Game& getInstance();
    ~Game() override;

    /// Starts analytics, the screens (and so the loading) and the keyboard. A second call does nothing.
    static void init(PlatformSettings platformSettings);
    /// Called once by the root container, when the first load is complete.
    static void onLoad();
    /// Stops following the stage's size.
    static void free();
    static bool isLoaded() { return getInstance().loaded_.promise().isFulfilled(); }
    /// Fulfilled by `onLoad`.
    static Promise whenLoaded() { return getInstance().loaded_.promise(); }

    /// For asking whether a service exists yet. The accessors below throw `std::logic_error` when it does not.
    static GameServices& services() { return getInstance().services_; }
    static model::StaticData& getStaticData();
    static model::UserData& getUser();
    static model::GameChecks& getChecks();
    static model::BankController& getBankController();
    static model::OffersController& getOffersController();
    static gui::MainContainer& getMainContainer();
    /// Null unless `initFriends` was called.
    static model::Friends* getFriends() { return services().friends.get(); }
    /// Null unless the player is a tester.
    static editor::Cheats* getCheats() { return services().cheats.get(); }

    static ResourceManager& getResourceManager();
    static ServerLogs& getLogs();
    /// Null in a mobile build, which has no web page.
    static social::ExternalInterfaceController* getExternalInterfaceController() {
        return services().externalInterface.get();
    }
    /// Made by its first use, which is normally `initSoundController` after the first load.
    static SoundController& getSoundController();
    static bool hasSoundController() { return getInstance().soundController_ != nullptr; }
    static const PlatformSettings& getPlatformSettings() { return getInstance().platformSettings_; }
    static BuildSettings& getBuildSettings() { return BuildSettings::current(); }
    /// The content of "levels.amf": level records by id.
    static LevelRecords& levels() { return getInstance().levels_; }

    /// Leaves existing static data as it is.
    static model::StaticData& initStaticData(const Value& staticDataAmf);
    static model::UserData& createUser();
    static model::UserData& initUser(const Value& data);
    static model::Friends& initFriends(Callback onLoad, Callback onError);
    static ResourceManager& initResourceManager(const ResourceEntries& parts);
    static SoundController& initSoundController() { return getSoundController(); }
    static void createCheates();

    static Stage& getStage();
    /// Of the stage, in pixels.
    static int width();
    static int height();
    static std::string_view orientation();

    /// The stage takes no touches while any lock is held.
    static TouchLock touchLock();
    /// Releases every lock; their tokens then do nothing.
    static void touchUnlockAll();
    static int touchLockCount() { return getInstance().touchLocks_; }
    /// Nor does it take any while the graphics are being restored, whatever the locks say.
    static void setRestoringGraphics(bool restoring);

    /// The application's version as it is shown and sent.
    static std::string getVersion();
    /// The application version that the server last named.
    static std::string& serverVersion() { return getInstance().serverVersion_; }
    /// Set once the server has refused this session or this version: no window opens any more.
    static bool& wasSskError() { return getInstance().wasSskError_; }
    /// The server wants a newer application.
    static void onVersionError();
    /// Opens the store page and ends the application.
    static void updateBuild();

    static bool hasNetwork();
    /// The class name of the last window shown, or the empty text.
    static std::string getLastWin();
    /// Seconds.
    static double getAvatarLoadDelay();
    static double getClipLoaderLoadDelay() { return getAvatarLoadDelay(); }

private:
    struct Holder;

    Game();
    void setTouchLocks(int count, std::string_view verb);
    void updateTouchable() const;
    void onStageResize();

    PlatformSettings platformSettings_;
    std::unique_ptr<ResourceManager> resourceManager_;
    std::unique_ptr<ServerLogs> logs_;
    std::unique_ptr<SoundController> soundController_;
    std::unique_ptr<LogsController> logsController_;
    std::unique_ptr<KeyboardController> keyboard_;
    LevelRecords levels_;
    Deferred loaded_;
    std::string serverVersion_;
    std::string_view orientation_;
    bool started_ = false;
    bool wasSskError_ = false;
    bool restoringGraphics_ = false;
    int touchLocks_ = 0;
    Scope touchLockScope_; ///< Outstanding tokens count only while it lasts.
    Scope stageScope_;
    GameServices services_;
};

} // namespace rollgrave::core
