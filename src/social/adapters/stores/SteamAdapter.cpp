/*
 * Holds back the Steam build's readiness until both the base start-up and the Steam client have
 * succeeded, and answers store commands with an error.
 */
#include "social/adapters/stores/SteamAdapter.h"

namespace rollgrave::social {

namespace {

bool startSteamClient() {
    auto* steam = port<SteamClient>();
    if (steam && steam->init()) {
        return true;
    }
    core::log("STEAMWORKS API is NOT available");
    return false;
}

} // namespace

SteamAdapter::SteamAdapter(EventDispatcher& root, Value startParameters)
    : DesktopStoreAdapter(root, std::move(startParameters), Networks::STEAM, Value::object({{"sn", Networks::STEAM}}),
                          std::nullopt) {}

void SteamAdapter::start(ReadyCallback onReady) {
    // The client is tried only once the base start-up has reported true; a false there is passed
    // on without calling init().
    SdkAdapter::start([onReady](bool hasFacebook) { onReady(hasFacebook && startSteamClient()); });
}

void SteamAdapter::refuse(const SocialActionWrapper& wrapper) {
    wrapper.onError(SocialError::UnknownError("The Steam build has no store"));
}

} // namespace rollgrave::social
