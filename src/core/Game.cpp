/*
 * Keeps one `Game` per run and reaches the services, the stage and the touch lock through static
 * methods on it. `init` starts the screens, whose loading ends in `onLoad`; that makes the
 * controllers and announces the player on the bus. Higher-layer services are made by the
 * `ServiceFactory` port and stored in `services_`, while the logs and the sound are made on first
 * use. Touch locks and the restoring of graphics are tracked apart and meet in `updateTouchable`.
 */
#include "core/Game.h"

#include "core/analytics/ServerLogs.h"
#include "core/input/KeyboardController.h"
#include "core/log/GlobalSettings.h"
#include "core/log/Log.h"
#include "core/log/LogsController.h"
#include "core/ports/MobilePort.h"
#include "core/ports/ScreensPort.h"
#include "core/ports/ServerPort.h"
#include "core/ports/ServiceFactory.h"
#include "core/resources/ResourceManager.h"
#include "core/sound/SoundController.h"
#include "engine/base/Text.h"
#include "engine/display/Display.h"

namespace rollgrave::core {

namespace {

constexpr double MOBILE_PICTURE_DELAY = 0.65;
constexpr std::size_t SHOWN_VERSION_PARTS = 3;

// Turns a service asked for too early into an exception with its name, such as "the game has no
// player yet", instead of a null dereference. The reference stays valid as long as the service
// table holds the object.
template <class Service>
Service& existing(const std::shared_ptr<Service>& service, std::string_view name) {
    if (!service) {
        throw std::logic_error(fmt::format("the game has no {} yet", name));
    }
    return *service;
}

// For steps that cannot go on without a factory. `init`, `onLoad` and `createCheates` look at the
// port themselves and skip their part when it is empty.
ServiceFactory& serviceFactory() {
    if (!port<ServiceFactory>()) {
        throw std::logic_error("the game has no service factory");
    }
    return *port<ServiceFactory>();
}

} // namespace

// As a nested type it may call the private constructor of `Game`, which `runState` could not do
// directly.
struct Game::Holder {
    Game game;
};

// Reads the stage's size for the orientation, so a current `Display` must exist before the first
// `getInstance`.
Game::Game() : resourceManager_(std::make_unique<ResourceManager>()), orientation_(orientation()) {
    // Like the display, the log is made first so that it outlasts the services.
    GlobalSettings::get();
}

Game::~Game() {
    // `services_` is declared last and so destroyed first; ending the scope here keeps a touch
    // lock held in there from calling back into a half-destroyed game.
    touchLockScope_.end();
    removeAllEventListeners();
}

Game& Game::getInstance() {
    return runState<Holder>().game;
}

void Game::init(PlatformSettings platformSettings) {
    Game& game = getInstance();
    if (std::exchange(game.started_, true)) {
        return;
    }
    game.platformSettings_ = std::move(platformSettings);
    // Measured again, since the object may have been made by an earlier `getInstance` and the
    // stage resized in between.
    game.orientation_ = orientation();
    game.stageScope_.listen(getStage(), Stage::RESIZE, [&game] { game.onStageResize(); });
    getLogs();
    ScreensPort::get().start();
    if (!BUILD_MOBILE()) {
        game.logsController_ = std::make_unique<LogsController>();
        if (auto* factory = port<ServiceFactory>()) {
            factory->createExternalInterface(game.services_);
        }
    }
    game.keyboard_ = std::make_unique<KeyboardController>(ScreensPort::get(), getStage());
}

void Game::onLoad() {
    Game& game = getInstance();
    game.loaded_.resolve();
    if (auto* factory = port<ServiceFactory>()) {
        factory->createControllers(game.services_);
    }
    // Sent after the controllers are made, so that listeners of the update can already use them.
    game.dispatchEvent(UserDataEvent(UserDataEvent::UPDATED));
    ServerPort::get().online();
    getStage().dispatchEventWith(Stage::RESIZE);
}

void Game::free() {
    getInstance().stageScope_.clear();
}

model::StaticData& Game::getStaticData() {
    return existing(services().staticData, "static data");
}

model::UserData& Game::getUser() {
    return existing(services().user, "player");
}

model::GameChecks& Game::getChecks() {
    return existing(services().checks, "checks");
}

model::BankController& Game::getBankController() {
    return existing(services().bankController, "bank controller");
}

model::OffersController& Game::getOffersController() {
    return existing(services().offersController, "offers controller");
}

gui::MainContainer& Game::getMainContainer() {
    return existing(services().mainContainer, "main container");
}

ResourceManager& Game::getResourceManager() {
    return *getInstance().resourceManager_;
}

ServerLogs& Game::getLogs() {
    Game& game = getInstance();
    if (!game.logs_) {
        game.logs_ = std::make_unique<ServerLogs>(game);
    }
    return *game.logs_;
}

SoundController& Game::getSoundController() {
    Game& game = getInstance();
    if (!game.soundController_) {
        game.soundController_ = std::make_unique<SoundController>();
    }
    return *game.soundController_;
}

model::StaticData& Game::initStaticData(const Value& staticDataAmf) {
    if (!services().staticData) {
        serviceFactory().createStaticData(services(), staticDataAmf);
    }
    return getStaticData();
}

model::UserData& Game::createUser() {
    if (!services().user) {
        serviceFactory().createUser(services());
    }
    return getUser();
}

model::UserData& Game::initUser(const Value& data) {
    // Makes the player if there is none; a later call applies the new data to the same object.
    serviceFactory().initUser(createUser(), data);
    return getUser();
}

model::Friends& Game::initFriends(Callback onLoad, Callback onError) {
    // Unlike static data and the player, existing friends are not checked for here: each call goes
    // to the factory.
    serviceFactory().createFriends(services(), std::move(onLoad), std::move(onError));
    return existing(services().friends, "friends");
}

ResourceManager& Game::initResourceManager(const ResourceEntries& parts) {
    getResourceManager().updateFromServer(parts);
    return getResourceManager();
}

void Game::createCheates() {
    if (auto* factory = port<ServiceFactory>(); factory && !services().cheats) {
        factory->createCheats(services());
    }
}

Stage& Game::getStage() {
    return Display::current().stage();
}

int Game::width() {
    return getStage().stageWidth();
}

int Game::height() {
    return getStage().stageHeight();
}

std::string_view Game::orientation() {
    // A square stage counts as portrait.
    return width() > height() ? Orientation::LANDSCAPE : Orientation::PORTRAIT;
}

void Game::onStageResize() {
    // The exchange stores the new orientation and returns the old one. Going from 480x800 to
    // 800x480 sends one event with "landscape"; going to 600x800 sends none.
    if (std::exchange(orientation_, orientation()) != orientation()) {
        dispatchEvent(OrientationEvent(orientation_));
    }
}

TouchLock Game::touchLock() {
    Game& game = getInstance();
    game.setTouchLocks(game.touchLocks_ + 1, "touchLock");
    // The release subtracts from the count of that moment, not from one captured here, so locks
    // may be released in any order. With two held, the first release leaves 1 and the stage stays
    // closed.
    return TouchLock(game.touchLockScope_.guard([&game] { game.setTouchLocks(game.touchLocks_ - 1, "touchUnlock"); }));
}

void Game::touchUnlockAll() {
    Game& game = getInstance();
    // Tokens are cut off before the count is set to 0. A late release would otherwise make it -1,
    // and `updateTouchable`, which tests for exactly 0, would keep the stage closed.
    game.touchLockScope_.clear();
    game.setTouchLocks(0, "touchUnlock");
}

void Game::setTouchLocks(int count, std::string_view verb) {
    touchLocks_ = count;
    updateTouchable();
    log(fmt::format("{} {}", verb, count));
}

void Game::setRestoringGraphics(bool restoring) {
    // A flag of its own rather than another lock, so `touchUnlockAll` cannot open the stage during
    // a restore.
    getInstance().restoringGraphics_ = restoring;
    getInstance().updateTouchable();
}

void Game::updateTouchable() const {
    getStage().setTouchable(touchLocks_ == 0 && !restoringGraphics_);
}

std::string Game::getVersion() {
    std::vector<std::string> parts = split(getBuildSettings().getVersion(), ".");
    if (BUILD_MOBILE() && !contains(ServerPort::get().domain(), "develop")) {
        parts.resize(std::min(parts.size(), SHOWN_VERSION_PARTS));
    }
    return join(parts, ".");
}

void Game::onVersionError() {
    logE("[Game] : !!!WRONG MOBILE VERSION!!!");
    if (BUILD_MOBILE()) {
        // Windows are blocked only if the game has already loaded, and an error set earlier is
        // kept. During the first load the flag stays as it was.
        wasSskError() = wasSskError() || isLoaded();
        ScreensPort::get().onVersionError();
    }
}

void Game::updateBuild() {
    MobilePort::get().rateAppForced();
    runtime().exit();
}

bool Game::hasNetwork() {
    return BUILD_MOBILE() && MobilePort::get().hasNetwork();
}

std::string Game::getLastWin() {
    const std::optional<ServerLogsParams>& last = ServerLogs::lastWindowLog();
    return last ? last->getParams()["win"].textOr() : std::string();
}

double Game::getAvatarLoadDelay() {
    return BUILD_MOBILE() ? MOBILE_PICTURE_DELAY : 0;
}

} // namespace rollgrave::core
