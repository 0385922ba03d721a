/*
 * Provides the fixture for tests of adapters that sit on a native SDK. The scripted bridge answers
 * start, login and the query for the current user by itself, while other calls wait for the test
 * to answer them. Answers given through a callback are posted to the loop, so they arrive after
 * the call has returned, and a test must let the host run to see them. The vault, the Steam client
 * and the SDK's login state belong to the fixture and can be changed at any time.
 */
#pragma once

#include "core/util/Utils.h"
#include "engine/base/Json.h"
#include "extensions/networks/Facebook.h"
#include "extensions/networks/Vkontakte.h"
#include "host/sandbox/server/ServerCall.h"
#include "social/SocialTest.h"
#include "social/adapter/actions/MobileActions.h"
#include "social/adapter/actions/PortalActions.h"
#include "social/adapters/stores/SteamAdapter.h"
#include "support/ScriptedBridge.h"
#include "support/ScriptedHttpClient.h"
#include "support/ScriptedProtectedStorage.h"

namespace rollgrave::test {

/// A phone with both networks' SDKs, a Steam client and protected storage. The SDKs start, log in and tell who is
/// logged in by themselves; the test answers everything else.
class SdkAdapterTest : public SocialTest {
protected:
    static constexpr std::string_view TOKEN = "token-of-ada";

    struct ScriptedSteam final : social::SteamClient {
        bool init() override { return isRunning; }
        bool isRunning = true;
    };

    // Entries in results are fixed replies; handlers work theirs out at the call. The handlers
    // read isConnected, initAnswer and ada when they run, so a test may change these after
    // construction.
    SdkAdapterTest() {
        sdk.install(host, ScriptedBridge::ANDROID);
        sdk.results = {{"getAccessToken", TOKEN}, {"isInitedFB", true}};
        sdk.handlers["checkConnect"] = [this](const auto&) { return isConnected; };
        sdk.handlers["logout"] = [this](const auto&) { return isConnected = false; };
        // The operation is captured by value because the loop variable changes before the handler
        // runs.
        for (const char* operation : {"init", "initFB"}) {
            sdk.handlers[operation] = [this, operation](const auto&) { return reply(operation, initAnswer); };
        }
        sdk.handlers["login"] = [this](const auto&) {
            isConnected = true;
            return reply("login", "{}");
        };
        // Facebook's answers at once, VK's through its callback.
        sdk.handlers["getMe"] = [this](const auto& arguments) { return arguments.empty() ? ada : reply("getMe", ada); };
        // Each call is noted as its path, followed by its arguments if it has some. Only paths
        // that start with me? are answered here; the rest wait for answerApi.
        sdk.handlers["customGraphRequest"] = [this](const auto& arguments) {
            apiCalls.push_back(arguments[0].toText() + (arguments[1].isNone() ? "" : " " + arguments[1].toText()));
            return apiCalls.back().starts_with("me?") ? reply("customGraphRequest", ada) : Value();
        };
    }

    /// Whether the social layer became ready.
    bool start(std::string_view key, const Value& more = {}, const std::string& server = "https://game.test/") {
        // The ports are provided before init, so that the adapter finds them as it starts.
        providePort<ProtectedStorage>(vault);
        providePort<social::SteamClient>(steam);
        Value parameters = Value::object({{"sn", key}, {"sn_type", "and"}, {"app_id_vk", "55"}, {"ogurl", "og"}});
        parameters.merge(more);
        readyCount = 0;
        social::Social::init(
            root, server, "api.php", "salt", [this] { ++readyCount; }, parameters);
        host.step();
        return readyCount == 1;
    }

    /// Also runs the turn in which the command reads the records.
    const Outcome& sendUserInfo() {
        const Outcome& outcome = send(social::UserInfo());
        runtime().poll();
        return outcome;
    }

    void answerApi(std::string json) { sdk.answer("customGraphRequest", std::move(json)); }
    static void answerServer(ScriptedHttpClient& network, std::string_view json) {
        // Answers the latest request, so at least one must have been sent: with none, the unsigned
        // index would wrap round.
        network.answer(network.requests.size() - 1, encodeAmf3(parseJson(json)));
    }
    // Gives a single space when there is neither uid nor key.
    static std::string identity() { return social::Social::adapter()->serverUid() + " " + key(); }
    static std::string key() { return social::Social::adapter()->serverAuthKey(); }

    const Value RUSSIAN = Value::object({{"locale", "ru"}});
    const Value GUEST = Value::object({{"uid", "1"}, {"auth_key", "guest-key"}});

    ScriptedBridge sdk;
    ScriptedProtectedStorage vault;
    ScriptedSteam steam;
    bool isConnected = false;
    std::string initAnswer = "{}";
    std::string ada = R"({"id":"77","first_name":"Ada"})";
    std::vector<std::string> apiCalls;
    int readyCount = 0;

private:
    Value reply(std::string operation, std::string json) {
        // The strings are copied into the task, since the parameters are gone by the time it runs.
        runtime().loop().post([=, this] { sdk.answer(operation, json); });
        return {};
    }
};

} // namespace rollgrave::test
