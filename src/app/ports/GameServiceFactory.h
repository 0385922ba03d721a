/*
 * Declares the factory that gives the core its concrete services: the create methods put what they
 * make into the GameServices passed in, while initUser loads data into a user that already exists.
 */
#pragma once

#include "core/ports/ServiceFactory.h"

namespace rollgrave::app {

/// Makes the game's own services.
class GameServiceFactory final : public core::ServiceFactory {
public:
    void createStaticData(core::GameServices& services, const Value& data) override;
    void createUser(core::GameServices& services) override;
    void initUser(model::UserData& user, const Value& data) override;
    void createFriends(core::GameServices& services, Callback onLoad, Callback onError) override;
    void createControllers(core::GameServices& services) override;
    void createExternalInterface(core::GameServices& services) override;
    void createCheats(core::GameServices& services) override;
};

} // namespace rollgrave::app
