/*
 * Starts the game in two stages. The constructor makes the build settings current, takes the
 * embedded resources and subscribes to the lifecycle events; onInit, posted for a later turn, sets
 * up resources, switches and page parameters and then the game. Lifecycle events reach the
 * MobilePort only in mobile builds.
 */
#include "app/Main.h"

#include "core/log/Log.h"
#include "core/ports/MobilePort.h"
#include "core/resources/EmbedResources.h"
#include "core/resources/Resources.h"
#include "core/resources/ResourcesList.h"
#include "core/settings/Settings.h"
#include "model/protocol/Queries.h"
#include "social/adapter/PageBridge.h"
#include "toolkit/GameSwitches.h"
#include "toolkit/anim/ClipImageArmatureFactory.h"

namespace rollgrave::app {
namespace {

struct LifecycleHook {
    std::string_view event;
    std::string_view name;
    void (core::MobilePort::*hook)();
};

constexpr std::array LIFECYCLE_HOOKS{
    LifecycleHook{Runtime::ACTIVATE, "onActivate", &core::MobilePort::onActivate},
    LifecycleHook{Runtime::DEACTIVATE, "onDeactivate", &core::MobilePort::onDeactivate},
    LifecycleHook{Runtime::EXITING, "onExiting", &core::MobilePort::onExiting},
};

void tellMobile(void (core::MobilePort::*hook)()) {
    if (core::BUILD_MOBILE()) {
        (core::MobilePort::get().*hook)();
    }
}

/// A hosting page may move the resources and override their versions.
void applyPageParameters() {
    // Runs before Game::init, so the game starts with the page's resource address and versions;
    // without a partsurl the configured address stays.
    const Value parameters = social::pageParameters();
    core::log("partsurl from iframe = " + parameters["partsurl"].toText());
    if (parameters["partsurl"].truthy()) {
        core::Settings::get().PARTS_URL = parameters["partsurl"].toText();
    }
    core::ResourcesList::updateVersions(parameters["parts"].textOr());
}

} // namespace

Main::Main(const core::BuildSettings& buildSettings, core::PlatformSettings platformSettings, Value embed)
    : platformSettings_(std::move(platformSettings)),
      crashListener_([](const std::string&) { model::Queries::sendLog(); }) {
    buildSettings.makeCurrent();
    core::EmbedResources::init(std::move(embed));
    for (const LifecycleHook& entry : LIFECYCLE_HOOKS) {
        // Capturing the entry by reference is fine because the table has static storage and
        // outlives each listener.
        scope_.listen(runtime(), entry.event, [&entry] {
            core::log(entry.name);
            tellMobile(entry.hook);
        });
    }
    // Posted, not called, so that the constructor of the derived class finishes first: MainMobile
    // chooses the locale there.
    scope_.post([this] { onInit(); });
}

void Main::onInit() {
    core::log("onInit");
    core::Resources::init<toolkit::ClipImageArmatureFactory>();
    toolkit::applyGameSwitches();
    applyPageParameters();
    // The platform settings are moved out here, so onInit can run only once per object.
    core::Game::init(std::move(platformSettings_));
    tellMobile(&core::MobilePort::onAppStart);
}

} // namespace rollgrave::app
