/*
 * Brings up the social layer and then puts the on-device server's router in front of its
 * transport. connectToServer gives the networks the native stage, starts the social layer with the
 * parameters and options built here, and returns a promise that the ready callback resolves. The
 * callback installs the router before it resolves, so whatever follows the promise already finds
 * it through queryRouter. The router is kept in run state, so a repeated callback re-aims the same
 * one instead of making another.
 */
#include "app/loading/ServerConnection.h"

#include "core/Game.h"
#include "core/GameTimer.h"
#include "core/log/Log.h"
#include "core/settings/BuildConfig.h"
#include "core/settings/MobileSettings.h"
#include "core/settings/Settings.h"
#include "extensions/networks/Facebook.h"
#include "extensions/networks/Vkontakte.h"
#include "server/MobileServiceProvider.h"
#include "social/Social.h"
#include "social/adapter/PageBridge.h"

namespace rollgrave::app {
namespace {

namespace MobileSettings = core::MobileSettings;

Value startUpParameters() {
    const core::BuildSettings& build = core::BuildSettings::current();
    // An empty entry makes "sn" fall back to the build's social name; "sn_type" comes from the
    // build settings either way.
    const std::string& network = core::BuildConfig::current().get("network");
    Value parameters = Value::object({
        {"sn", network.empty() ? build.getSocialName() : network},
        {"sn_type", build.getServerSN()},
        {"app_id_vk", MobileSettings::getVkAppId()},
        {"app_id_fb", MobileSettings::getFBMobileAppId()},
        {"app_url", MobileSettings::getFBMobileAppUrl()},
        {"ogurl", MobileSettings::getFBMobileOgUrl()},
        {"caption", MobileSettings::getFBViralCaption()},
        {"app_canvas", MobileSettings::getFBMobileAppCanvas()},
        {"locale", core::Settings::get().LOCALE},
        {"need_registration_uid", ""},
        {"commun", MobileSettings::getCommunityID()},
    });
    parameters.merge(social::pageParameters());
    return parameters;
}

social::SocialOptions getSocialOptions() {
    // The wrapper does not call the callback itself but hands it to the runtime, so it may run
    // later than the social layer asked.
    return {.callbackWrapper = [](Callback callback) { runtime().runWhenActive(std::move(callback)); },
            .idleTimeout = MobileSettings::IDLE_TIMEOUT_MS,
            .badInternetTimeout = MobileSettings::BAD_INTERNET_TIMEOUT_MS};
}

void giveNetworksTheStage() {
    // An exception ends here in the log, so connecting goes on without the stage. If the first
    // call throws, the second is skipped.
    try {
        extensions::Vkontakte::getInstance().setStage(&runState<NativeStage>());
        extensions::Facebook::getInstance().setStage(&runState<NativeStage>());
    } catch (const std::exception& error) {
        core::logE(error);
    }
}

/// Runs again at each switch of adapters, which brings a new transport; the on-device server stays the one it is.
void installRouter() {
    // A reference to the shared slot, not a copy: the router assigned below has to be there at the
    // next call.
    auto& router = runState<std::shared_ptr<server::MobileServiceProvider>>();
    if (router) {
        // The provider read here must be the transport, so it is read before setProvider puts the
        // router in that place; read afterwards, the router would be its own remote.
        router->changeRemote(social::Social::provider());
    } else {
        router = std::make_shared<server::MobileServiceProvider>(social::Social::provider());
    }
    social::Social::setProvider(router);
    // The values are functions rather than results, so the time or the last win can be read when
    // it is needed. The "ssk" one holds a reference into the router, whose local provider must
    // outlive it.
    router->setAdditionalArguments({
        {"tm", core::GameTimer::get},
        {"sn", [] { return core::BuildSettings::current().getServerSN(); }},
        {"cw", core::Game::getLastWin},
        {"fv", core::Game::getVersion},
        {"ssk", [&local = router->getLocalProvider()] { return local.ssk(); }},
    });
}

} // namespace

Promise connectToServer() {
    giveNetworksTheStage();
    const Deferred connected;
    // Captures the deferred by value, because the callback may run after this function has
    // returned.
    const auto onReady = [connected] {
        installRouter();
        connected.resolve();
    };
    social::Social::init(runtime(), MobileSettings::getFBMobileAppUrl(), std::string(MobileSettings::API_ENTRY_POINT),
                         MobileSettings::SECRET_KEY(), onReady, startUpParameters(), getSocialOptions());
    return connected.promise();
}

server::MobileServiceProvider* queryRouter() {
    // The cast also gives null when the provider is of another type, as the bare transport is
    // before the router is installed.
    return dynamic_cast<server::MobileServiceProvider*>(social::Social::provider().get());
}

} // namespace rollgrave::app
