/*
 * Turns the social layer's logout, which answers through two callbacks, into one promise;
 * disconnecting only writes a log line on mobile builds.
 */
#include "mobile/services/MobileSocialConnector.h"

#include "core/log/Log.h"
#include "core/settings/BuildSettings.h"
#include "social/Social.h"
#include "social/adapter/actions/MobileActions.h"

namespace rollgrave::mobile {

void MobileSocialConnector::disconnect() {
    if (core::BUILD_MOBILE()) {
        // plain: a step
        core::log("[MobileSocialConnector] Start disconnecting from SN");
    }
}

Promise MobileSocialConnector::onExit() {
    core::log("MobileSocialConnector onExit");
    // Both callbacks capture a copy, so the deferred lasts beyond this call and can be settled
    // when the answer comes.
    const Deferred done;
    social::Social::request(
        social::Logout(), [done](const social::SocialResult& result) { done.resolve(result.value()); },
        [done](const social::SocialError& error) { done.reject(error.toString()); });
    return done.promise();
}

} // namespace rollgrave::mobile
