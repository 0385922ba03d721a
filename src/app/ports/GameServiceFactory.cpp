/*
 * Fills the slots of a GameServices with the game's own implementations, a slot or a group of
 * slots at a time. Static data has two ways in: tables moved out of an answer that the device's
 * server is handing over, or data read as it stands. initUser is apart from the rest, since it
 * fills a user that it is given rather than a slot.
 */
#include "app/ports/GameServiceFactory.h"

#include "editor/console/Cheats.h"
#include "model/controllers/BankController.h"
#include "model/controllers/GameChecks.h"
#include "model/controllers/OffersController.h"
#include "model/friends/Friends.h"
#include "model/tables/StaticData.h"
#include "model/user/UserData.h"
#include "server/LocalServer.h"
#include "social/adapter/page/ExternalInterfaceController.h"

#include <string_view>
#include <utility>

namespace rollgrave::app {

void GameServiceFactory::createStaticData(core::GameServices& services, const Value& data) {
    // The design as the device's server answers it is this reader's alone: its largest tables, which the game keeps as
    // they stand, are taken rather than copied.
    if (Value* answer = server::LocalServer::answerBeingHanded(data); answer && answer->isContainer()) {
        // Moves a table out and leaves an empty Value under its name, so a second take of the same
        // name gives nothing. A name that the answer lacks also gives an empty Value.
        const auto take = [answer](std::string_view name) {
            Value* table = answer->find(name);
            return table ? std::exchange(*table, Value()) : Value();
        };
        Value shop = take("shop");
        // Both tables have left the answer before the constructor runs, so it has to use the two
        // arguments and cannot find them in the answer.
        services.staticData = std::make_shared<model::StaticData>(data, std::move(shop), take("bank"));
        return;
    }
    // Data that is not being handed over may have other readers, so it stays whole here.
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
