#pragma once

#include "engine/runtime/Promise.h"
#include "engine/runtime/Scope.h"
#include "server/remote/ActionLog.h"

namespace rollgrave::server {

/// Keeps the remote server informed: logs the device in, then uploads the action log after each burst of queries.
/// Nothing that goes wrong here reaches the player.
class ServerController {
public:
    /// Starts the login.
    ServerController();

    /// Fulfilled when the login has ended, well or badly.
    Promise onConnect() const { return connected_.promise(); }

    /// `answer` is the device's; undefined for a query that went to the remote server.
    void logAction(const social::Query& query, const Value& answer = {});

private:
    void runLoginStep(void (ServerController::*step)());
    void loadServerProfile();
    void loadSocialProfile();
    void logOut();
    void finishLogin();

    Promise upload();
    /// Fulfilled with whether the next batch may take this one's place.
    Promise sendBatch();

    ActionLog log_;
    Deferred connected_;
    Promise uploads_ = connected_.promise(); ///< The last of the chain, so that uploads never overlap.
    Handle pendingUpload_;
    Scope scope_;
};

} // namespace rollgrave::server
