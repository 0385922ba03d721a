#pragma once

#include "support/GameTest.h"
#include "support/LoopbackGameServer.h"
#include "support/PatientNetwork.h"

namespace rollgrave::test {

/// The whole game against the sandbox game server behind a real HTTP server, which signs with `secret` and publishes
/// the data files that a test gives it.
class LoopbackGameTest : public GameTest {
protected:
    explicit LoopbackGameTest(const std::string& secret) : server({.secret = secret}) {
        config.set("secretKey", secret);
        config.set("serverUrl", server.url());
        providePorts = [] { providePort<HttpClient>(patientNetwork()); };
    }

    LoopbackGameServer server;
};

} // namespace rollgrave::test
