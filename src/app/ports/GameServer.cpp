/*
 * Meets the core's server port by forwarding to the social layer, the query router and the model's
 * queries, and keeps no state of its own. Update requests are the one place that turns a pair of
 * callbacks into a promise.
 */
#include "app/ports/GameServer.h"

#include "app/loading/ServerConnection.h"
#include "model/protocol/Queries.h"
#include "server/MobileServiceProvider.h"
#include "social/Social.h"

namespace rollgrave::app {

std::string GameServer::domain() const {
    return social::Social::domain();
}

std::string GameServer::uid() const {
    return social::Social::uid();
}

Promise GameServer::onConnect() {
    // With no router, or a router without a controller, the promise is already resolved, so
    // whoever waits for the connection goes on at once.
    server::ServerController* controller = queryRouter() ? queryRouter()->getServerController() : nullptr;
    return controller ? controller->onConnect() : Promise::resolved();
}

void GameServer::online() {
    model::Queries::online();
}

void GameServer::flashLogs(std::string_view action, const Value& data) {
    model::Queries::flashLogs(std::string(action), data);
}

Promise GameServer::requestUpdate(int group, Bytes body) {
    constexpr int IDLE_TIMEOUT_MS = 30000;
    // Each callback captures a copy of this handle, so the promise can still be settled long after
    // this call has returned.
    const Deferred answered;
    social::Social::request(
        social::Query{social::Action::of("get_update", social::DataFormat::Binary, /*queued=*/false),
                      social::Arguments(Value::object({{"grp", group}}), std::move(body)), IDLE_TIMEOUT_MS},
        [answered](const Value& answer) { answered.resolve(answer); },
        [answered](const social::SocialError& error, const social::QueryWrapper&) {
            answered.reject(error.toString());
        });
    return answered.promise();
}

} // namespace rollgrave::app
