#pragma once

#include "core/GameServices.h"
#include "engine/base/Value.h"
#include "engine/runtime/Callback.h"

namespace rollgrave::core {

/// Makes the services that `Game` owns but cannot name.
class ServiceFactory {
public:
    virtual ~ServiceFactory() = default;

    virtual void createStaticData(GameServices& services, const Value& data) = 0;
    virtual void createUser(GameServices& services) = 0;
    virtual void initUser(model::UserData& user, const Value& data) = 0;
    virtual void createFriends(GameServices& services, Callback onLoad, Callback onError) = 0;
    /// The checks, the bank controller and the offers controller, in this order.
    virtual void createControllers(GameServices& services) = 0;
    /// Asked for in web builds only.
    virtual void createExternalInterface(GameServices& /*services*/) {}
    /// A build without the tester console makes none.
    virtual void createCheats(GameServices& services) = 0;
};

} // namespace rollgrave::core
