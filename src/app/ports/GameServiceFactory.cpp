#include "app/ports/GameServiceFactory.h"

#include "editor/console/Cheats.h"
#include "model/controllers/BankController.h"
#include "model/controllers/GameChecks.h"
#include "model/controllers/OffersController.h"
#include "model/friends/Friends.h"
#include "model/tables/StaticData.h"
#include "model/user/UserData.h"
#include "social/adapter/page/ExternalInterfaceController.h"

namespace rollgrave::app {

void GameServiceFactory::createStaticData(core::GameServices& services, const Value& data) {
    services.staticData = std::make_shared<model::StaticData>(data);
}

void GameServiceFactory::createUser(core::GameServices& services) {
    services.user = std::make_shared<model::UserData>();
}

void GameServiceFactory::initUser(model::UserData& user, const Value& data) {
    user.init(data);
}

void GameServiceFactory::createFriends(core::GameServices& services, Callback onLoad, Callback onError) {
    services.friends = std::make_shared<model::Friends>(std::move(onLoad), std::move(onError));
}

void GameServiceFactory::createControllers(core::GameServices& services) {
    services.checks = std::make_shared<model::GameChecks>();
    services.bankController = std::make_shared<model::BankController>();
    services.offersController = std::make_shared<model::OffersController>();
}

void GameServiceFactory::createCheats(core::GameServices& services) {
    services.cheats = create<editor::Cheats>();
}

void GameServiceFactory::createExternalInterface(core::GameServices& services) {
    services.externalInterface = std::make_shared<social::ExternalInterfaceController>();
}

} // namespace rollgrave::app
