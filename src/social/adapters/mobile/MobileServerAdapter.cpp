#include "social/adapters/mobile/MobileServerAdapter.h"

#include "core/util/Utils.h"
#include "engine/runtime/Runtime.h"
#include "social/Networks.h"
#include "social/adapter/actions/PortalActions.h"
#include "social/adapters/mobile/FBSocialMobileAdapter.h"

namespace rollgrave::social {

MobileServerAdapter::Settings& MobileServerAdapter::settings() {
    return runState<Settings>();
}

std::string MobileServerAdapter::getSocialPrefix(std::string_view connectorName) {
    if (connectorName == ISocialMobileAdapter::VK_NAME) {
        return std::string(Networks::VKONTAKTE);
    }
    if (connectorName == ISocialMobileAdapter::FACEBOOK_NAME) {
        return std::string(Networks::FACEBOOK);
    }
    return std::string(connectorName == ISocialMobileAdapter::CODE_NAME ? Networks::OKMM : "unknown");
}

MobileServerAdapter::MobileServerAdapter(EventDispatcher& root, Value startParameters)
    : AbstractAdapter(root, std::string(Networks::MOBILE_SERVER), std::move(startParameters)),
      type_(parameter("sn_type")) {
    addActionsHandlers({
        handlerOf<ServerLogin>(&MobileServerAdapter::serverLogin),
        handlerOf<Login>(&MobileServerAdapter::login),
        handlerOf<Logout>(&MobileServerAdapter::logout),
        handlerOf<SocialRequest>(&MobileServerAdapter::social),
        handlerOf<CheckSocialUser>(&MobileServerAdapter::checkUser),
        handlerOf<ServerAuth>(&MobileServerAdapter::auth),
        handlerOf<GetProfile>(&MobileServerAdapter::getProfile),
        handlerOf<FBViralGraph>(&MobileServerAdapter::social),
    });
}

std::string MobileServerAdapter::getCurrentSocialPrefix() const {
    return connector_ ? getSocialPrefix(connector_->getName()) : "";
}

std::string MobileServerAdapter::getNeedToConnectSocialPrefix() const {
    const auto& ownRule = settings().getSocialPrefixFunc;
    return connector_ && ownRule ? ownRule(connector_->getName()) : getCurrentSocialPrefix();
}

bool MobileServerAdapter::isOKMM() const {
    return connector_ && connector_->getName() == ISocialMobileAdapter::CODE_NAME;
}

void MobileServerAdapter::start(ReadyCallback onReady) {
    FBSocialMobileAdapter::initFBSDK(flashVars_);
    const std::string savedName = core::Utils::readAmf(ISocialMobileAdapter::CHOICE_FILE)["sn_adapter"].textOr();
    // The game needs no connector, so it goes on without one that is unknown or does not start.
    if (const auto saved = ISocialMobileAdapter::create(savedName, root(), flashVars_)) {
        chooseConnector(saved, [onReady](bool) { onReady(true); });
    } else {
        onReady(true);
    }
}

void MobileServerAdapter::chooseConnector(std::shared_ptr<ISocialMobileAdapter> connector, ReadyCallback onReady) {
    launchedConnectors_.push_back(connector);
    connector->launch(scope().guard([this, weak = std::weak_ptr(connector), onReady](bool ready) {
        if (ready) {
            connector_ = weak.lock();
        }
        onReady(ready);
    }));
}

void MobileServerAdapter::forward(const SocialActionWrapper& wrapper, SocialResult withoutConnector) {
    if (connector_) {
        connector_->request(wrapper.sharedAction(), wrapper.completion(), wrapper.failure());
    } else {
        wrapper.onComplete(std::move(withoutConnector));
    }
}

void MobileServerAdapter::reloadPage(const SocialActionWrapper&) {
    runtime().exit();
}

void MobileServerAdapter::login(const SocialActionWrapper& wrapper) {
    const std::string& name = wrapper.action<Login>().sn;
    if (connector_ && connector_->getName() == name) {
        loginThroughConnector(wrapper);
    } else if (const auto connector = ISocialMobileAdapter::create(name, root(), flashVars_)) {
        chooseConnector(connector, [this, wrapper](bool ready) {
            if (ready) {
                loginThroughConnector(wrapper);
            } else {
                wrapper.onError(SocialError(SocialError::SOCIAL_NETWORK_ERROR));
            }
        });
    } else {
        wrapper.onError(SocialError("Unknown need adapter " + name));
    }
}

void MobileServerAdapter::loginThroughConnector(const SocialActionWrapper& wrapper) {
    const auto onLogin = [wrapper, name = connector_->getName()](const SocialResult& result) {
        core::Utils::writeAmf(ISocialMobileAdapter::CHOICE_FILE, Value::object({{"sn_adapter", name}}));
        wrapper.onComplete(result);
    };
    connector_->request(wrapper.sharedAction(), onLogin, wrapper.failure());
}

void MobileServerAdapter::logout(const SocialActionWrapper& wrapper) {
    core::Utils::removeAmf(ISocialMobileAdapter::CHOICE_FILE);
    // Dropped first: the sender may ask for the profile again from inside its callback.
    const auto dropped = std::exchange(connector_, nullptr);
    if (dropped && dropped->isLogged()) {
        dropped->request(wrapper.sharedAction(), wrapper.completion(), wrapper.failure());
    } else {
        wrapper.onComplete(Value::object());
    }
}

} // namespace rollgrave::social
