/*
 * Lets a test play the server: install() puts one object behind ServerPort, the test fills in the
 * answers, and the core's calls leave their marks in the public fields.
 */
#pragma once

#include "core/ports/ServerPort.h"
#include "engine/base/Amf3.h"
#include "engine/base/Json.h"

namespace rollgrave::core {

/// Notes what the core sends, and answers the data update as a test says.
struct ScriptedServer final : ServerPort {
    static ScriptedServer& install() {
        const auto server = std::make_shared<ScriptedServer>();
        providePort<ServerPort>(server);
        // The reference owns nothing. It relies on the registered port to keep the object alive.
        return *server;
    }

    std::string domain() const override { return address; }
    std::string uid() const override { return playerUid; }
    void online() override { ++pings; }
    void flashLogs(std::string_view action, const Value& data) override {
        Value named = Value::object();
        named.merge(data);
        events.push_back(std::string(action) + toJson(named));
    }
    Promise requestUpdate(int group, Bytes body) override {
        askedGroup = group;
        askedVersions = decodeAmf3(body)["ver"];
        // The promise is already resolved, so updateAnswer must be set before the core asks.
        return Promise::resolved(updateAnswer);
    }

    std::string address;
    std::string playerUid;
    int pings = 0;
    std::vector<std::string> events;
    Bytes updateAnswer;
    int askedGroup = 0;
    Value askedVersions;
};

} // namespace rollgrave::core
