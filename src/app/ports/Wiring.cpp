/*
 * Fills the port slots of the core, model, mobile, gameplay and gui layers with
 * default-constructed objects of the app and gui layers, so that lower code reaches higher code
 * through `port<...>()` alone.
 */
#include "app/ports/Wiring.h"

#include "app/ports/CachedPictures.h"
#include "app/ports/ConsoleOpener.h"
#include "app/ports/CurrentPlayer.h"
#include "app/ports/DataFileChecks.h"
#include "app/ports/GameServer.h"
#include "app/ports/GameServiceFactory.h"
#include "app/ports/PageConsole.h"
#include "app/ports/PhoneServices.h"
#include "gui/art/ClipPresenter.h"
#include "gui/ports/MobileScreens.h"
#include "gui/ports/ModelWindows.h"
#include "gui/ports/PlayHud.h"
#include "gui/ports/PlayWindows.h"
#include "gui/ports/RootPorts.h"

namespace rollgrave::app {
namespace {

// The slot is tested before the object is made, so an implementation that gives way to the host's
// own is never constructed. For the same reason a second run replaces nothing.
template <class Port, class Implementation>
void wire() {
    if (!port<Port>()) {
        providePort<Port>(std::make_shared<Implementation>());
    }
}

} // namespace

// Has to run before `Game::init`, which starts the screens through their port and passes over the
// external interface without an error when no `core::ServiceFactory` is there.
void wirePorts() {
    wire<core::BrowserPort, PageConsole>();
    wire<core::DataFilePort, DataFileChecks>();
    wire<core::MobilePort, PhoneSystem>();
    wire<core::PlayerPort, CurrentPlayer>();
    wire<core::ScreensPort, gui::RootScreens>();
    wire<core::ServerPort, GameServer>();
    wire<core::ServiceFactory, GameServiceFactory>();
    wire<model::AdvertNetwork, PhoneAdverts>();
    wire<model::Analytics, PhoneAnalytics>();
    wire<model::Store, PhoneStore>();
    wire<gui::PictureSources, CachedPictures>();
    wire<model::Presenter, gui::ClipPresenter>();
    wire<model::Screens, gui::ModelScreens>();
    wire<model::Windows, gui::ModelWindows>();
    wire<mobile::GameScreens, gui::MobileScreens>();
    wire<gameplay::LevelHud, gui::PlayHud>();
    wire<gameplay::LevelNavigation, gui::PlayNavigation>();
    wire<gameplay::LevelWindows, gui::PlayWindows>();
    wire<gui::TesterConsole, ConsoleOpener>();
    wire<gui::WindowSurroundings, gui::RootSurroundings>();
}

} // namespace rollgrave::app
