#include "app/ports/Wiring.h"

#include "app/ports/BareScreens.h"
#include "app/ports/CurrentPlayer.h"
#include "app/ports/GameServer.h"
#include "app/ports/GameServiceFactory.h"
#include "app/ports/PageConsole.h"
#include "app/ports/PhoneServices.h"
#include "gui/art/ClipPresenter.h"

namespace rollgrave::app {
namespace {

template <class Port, class Implementation>
void wire() {
    if (!port<Port>()) {
        providePort<Port>(std::make_shared<Implementation>());
    }
}

} // namespace

void wirePorts() {
    wire<core::BrowserPort, PageConsole>();
    wire<core::MobilePort, PhoneSystem>();
    wire<core::PlayerPort, CurrentPlayer>();
    wire<core::ScreensPort, BareScreens>();
    wire<core::ServerPort, GameServer>();
    wire<core::ServiceFactory, GameServiceFactory>();
    wire<model::AdvertNetwork, PhoneAdverts>();
    wire<model::Analytics, PhoneAnalytics>();
    wire<model::Store, PhoneStore>();
    wire<model::Presenter, gui::ClipPresenter>();
}

} // namespace rollgrave::app
