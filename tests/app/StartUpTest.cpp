#include "core/Game.h"
#include "core/analytics/ServerLogs.h"
#include "core/settings/Settings.h"
#include "core/text/Localization.h"
#include "core/util/Utils.h"
#include "engine/base/Amf3.h"
#include "engine/base/Digest.h"
#include "engine/base/Encoding.h"
#include "engine/base/Json.h"
#include "engine/base/Text.h"
#include "engine/display/Stage.h"
#include "host/net/CurlHttpClient.h"
#include "model/tables/StaticData.h"
#include "model/user/UserData.h"
#include "social/Social.h"
#include "support/ExpectedProblems.h"
#include "support/GameTest.h"
#include "support/LoopbackGameServer.h"
#include "support/ScriptedProtectedStorage.h"

#include <filesystem>
#include <fmt/format.h>

namespace rollgrave::app {
namespace {

using core::Game;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;

constexpr const char* SIGNING_CONSTANT = "a-secret-of-this-test";

/// The whole game against a real HTTP server.
class StartUpTest : public test::GameTest {
protected:
    StartUpTest() {
        config.set("secretKey", SIGNING_CONSTANT);
        config.set("serverUrl", server.url());
        providePorts = [] { providePort<HttpClient>(std::make_shared<host::CurlHttpClient>()); };
    }

    test::LoopbackGameServer server{{.secret = SIGNING_CONSTANT}};
};

/// Works from the address on the wire, with none of the transport's code.
bool hasRightSignature(const std::string& url) {
    std::vector<std::string> arguments;
    std::string sent;
    for (const std::string& argument : split(url.substr(url.find('?') + 1), "&")) {
        if (argument.starts_with("sig=")) {
            sent = argument.substr(4);
        } else {
            arguments.push_back(percentDecode(argument));
        }
    }
    std::ranges::sort(arguments);
    return sent == md5Hex(join(arguments, "") + SIGNING_CONSTANT);
}

TEST_F(StartUpTest, TheDeviceRegistersOnceAndLogsInAtEveryStart) {
    boot();
    host.run(6);
    const std::string uid = social::Social::uid();
    EXPECT_FALSE(uid.empty());
    EXPECT_EQ(Game::getUser().getLevel(), 1);
    EXPECT_TRUE(Game::getStage().touchable());

    boot();
    host.run(6);
    EXPECT_EQ(social::Social::uid(), uid);
    EXPECT_THAT(server.calls("reg_guest.php"), SizeIs(1));
    for (const char* everyStart : {"get_profile.php", "get_update", "online", "fllogs2"}) {
        EXPECT_THAT(server.calls(everyStart), SizeIs(2)) << everyStart;
    }
    for (const HttpRequest& request : server.http.requests()) {
        EXPECT_TRUE(hasRightSignature(request.url)) << request.url;
    }
    const Value arguments = server.calls("online").back().arguments;
    EXPECT_EQ(arguments["uid"], Value(uid));
    EXPECT_EQ(arguments["sn"], Value("and"));
    EXPECT_EQ(arguments["fv"], Value("1.0.0"));
    EXPECT_NEAR(arguments["tm"].toNumber(), static_cast<double>(host.unixMilliseconds()) / 1000 - 6, 2);
    EXPECT_THAT(arguments["ssk"].toText(), testing::MatchesRegex("[0-9]+:[0-9]+"));
}

TEST_F(StartUpTest, ADirectAdapterRegistersItsGuestOnceAndTheGameReportsUnderIt) {
    test::ScriptedProtectedStorage vault;
    providePorts = [&, provideNetwork = providePorts] {
        provideNetwork();
        providePort<ProtectedStorage>(vault);
    };
    for (const char* network : {"mfb_dual", "and_fb", "wnds"}) {
        SCOPED_TRACE(network);
        config.set("network", network);
        const std::size_t earlierUploads = server.calls("fllogs2").size();
        boot();
        host.run(6);
        EXPECT_THAT(server.calls("reg_guest.php"), SizeIs(1));
        ASSERT_THAT(server.calls("fllogs2"), SizeIs(earlierUploads + 1));
        EXPECT_EQ(server.calls("fllogs2").back().arguments["uid"].toText(), vault.records["user.amf"]["uid"].toText());
    }
}

TEST_F(StartUpTest, AnUpdateMergesALevelAndRefusesForeignFileNames) {
    const host::TemporaryFolder outer;
    host.setup().storageFolder = outer.path() + "/storage";
    const Value changed = Value::object({{"m", 99}, {"d", levels[2]["d"]}});
    server.sandbox.publish("../escaped.amf", 1000, Value::object());
    server.sandbox.publish("user_data.amf", 1000, Value::object({{"planted", 1}}));
    server.sandbox.publish("levels.amf", 1000, Value::object({{2, changed}}));
    server.sandbox.publish("lang_en.amf", 1000, Value::object({{"game_name", "Rollgrave II"}}));
    levels = Value::object({{1, levels[1]}, {2, levels[2]}});

    for (const char* start : {"first start", "second start"}) {
        SCOPED_TRACE(start);
        boot();
        EXPECT_EQ(Game::levels(), Value::object({{1, levels[1]}, {2, changed}}));
        EXPECT_EQ(core::tr("game_name"), "Rollgrave II");
        EXPECT_FALSE(core::Utils::readAmf("user_data.amf").has("planted"));
        EXPECT_FALSE(std::filesystem::exists(outer.path() + "/escaped.amf"));
    }
    EXPECT_EQ(server.calls("get_update").back().amfBody()["ver"]["levels.amf"], Value(1000));
}

TEST_F(StartUpTest, ADesignThatTheGameCannotPlayIsNeitherAdoptedNorClaimed) {
    boot();
    const Value shipped = decodeAmf3(*runtime().applicationFolder().read("swf/data.amf"));
    const Value shippedVersion = server.calls("get_update").back().amfBody()["ver"]["data.amf"];
    const auto changed = [&shipped](const std::function<void(Value&)>& change) {
        Value design = shipped;
        change(design);
        return design;
    };
    const Value withoutTicket = changed([](Value& design) { design.edit("items").erase(3); });
    const Value unplayable[] = {
        withoutTicket,
        Value::object({{"x", 1}}),
        changed([](Value& design) { design.edit("shop").edit(design["shop"].keys().front()).set("item", 999); }),
        changed([](Value& design) { design.edit("items").set(1, "x"); }),
        changed([](Value& design) {
            const std::string first = design["drops"].keys().front();
            Value& drop = design.edit("drops").edit(first);
            drop.edit("it").push("drops:" + first);
            drop.edit("cnt").push(0);
            drop.edit("prc").push(0);
        }),
    };
    int version = 1000;
    for (const Value& update : unplayable) {
        SCOPED_TRACE(toJson(update).substr(0, 80));
        server.sandbox.publish("data.amf", ++version, update);
        for (const char* start : {"the start that is offered it", "the next start"}) {
            SCOPED_TRACE(start);
            boot();
            EXPECT_TRUE(Game::getStaticData().getItems().getTicket());
            EXPECT_EQ(Game::getUser().getBank().getAll().size(), shipped["bank"].size());
            EXPECT_FALSE(runtime().storage().exists("data.amf"));
        }
        EXPECT_EQ(server.calls("get_update").back().amfBody()["ver"]["data.amf"], shippedVersion);
    }

    // A stored copy that fails counts as missing.
    ASSERT_TRUE(runtime().storage().write("data.amf", encodeAmf3(withoutTicket)));
    ASSERT_TRUE(runtime().storage().write("files_version.json", asBytes(R"({"data.amf": 5000})")));
    boot();
    EXPECT_TRUE(Game::getStaticData().getItems().getTicket());
    EXPECT_EQ(server.calls("get_update").back().amfBody()["ver"]["data.amf"], shippedVersion);
}

TEST_F(StartUpTest, ALevelThatIsNoLevelIsRefusedAndTheEarlierOneKept) {
    const Value changed = Value::object({{"m", 99}, {"d", levels[2]["d"]}});
    const Value cut =
        Value::object({{"m", 5}, {"d", Value::array({Value::array({0, 1, 0}), Value::array({0, 1, 0})})}});
    server.sandbox.publish("levels.amf", 1000, Value::object({{2, changed}, {5, "x"}, {6, cut}, {"lvl", changed}}));
    const Value earlier = levels;

    for (const char* start : {"first start", "second start"}) {
        SCOPED_TRACE(start);
        boot();
        EXPECT_EQ(Game::levels()[2], changed);
        for (const int kept : {5, 6}) {
            EXPECT_EQ(Game::levels()[kept], earlier[kept]) << kept;
        }
        EXPECT_EQ(Game::levels().size(), earlier.size());
    }
    EXPECT_LT(server.calls("get_update").back().amfBody()["ver"]["levels.amf"].toInt(), 1000);
}

TEST_F(StartUpTest, TheGameLoadsAtOnceWhenTheServerIsDownOrTalksGarbage) {
    const auto expectQuickStart = [this](const char* situation) {
        SCOPED_TRACE(situation);
        boot();
        EXPECT_LT(runtime().loop().now(), 1);
        EXPECT_GT(Game::getUser().getEnergy(), 0);
        EXPECT_TRUE(core::Settings::get().NEED_GDPR_FROM_SERVER);
        host.run(6);
        EXPECT_TRUE(Game::getStage().touchable());
    };
    server.http.setHandler([](const HttpRequest&) {
        return HttpResponse{200, toBytes("<html>Sign in to use this hotspot</html>")};
    });
    expectQuickStart("a captive portal");
    server.http.setHandler([](const HttpRequest&) { return HttpResponse{200, {0x0A, 0x0B, 0xFF}}; });
    expectQuickStart("a cut-off answer");
    server.http.setHandler([](const HttpRequest&) { return HttpResponse{503}; });
    expectQuickStart("an overloaded server");
    config.set("serverUrl", "http://127.0.0.1:1/");
    expectQuickStart("nobody listening");
    test::expectProblems(host, {"register error", "onError url", "onError attempts"});
}

TEST_F(StartUpTest, ASilentServerCostsThreeSeconds) {
    server.http.setHandler([](const HttpRequest&) { return HttpResponse(); });
    launch();
    // Unlike the host's steps, bare ticks do not wait for the network.
    while (!Game::isLoaded() && runtime().loop().now() < 10) {
        runtime().tick();
    }
    EXPECT_NEAR(runtime().loop().now(), 3.2, 0.2);
    EXPECT_TRUE(Game::getStage().touchable());
}

TEST_F(StartUpTest, UncaughtErrorsPostOneCrashLogWithoutSecretsAndTheGameGoesOn) {
    boot();
    host.step();
    const Value online = server.calls("online").at(0).arguments;
    const std::vector<std::string> secrets{SIGNING_CONSTANT, online["auth_key"].toText(), online["ssk"].toText(),
                                           core::Utils::readAmf("user.amf")["mauth_key"].toText(), "ada@mail.example"};
    core::ServerLogs::feedback(Value::object({{"star", 2}, {"email", "ada@mail.example"}}));
    for (const HttpRequest& request : server.http.requests()) {
        runtime().loop().post([url = request.url] { throw std::runtime_error("choked on " + url); });
    }
    host.run(2.9);
    EXPECT_THAT(server.calls("crash_log.php"), SizeIs(0));
    runtime().loop().post([] { throw std::runtime_error(fmt::format("and on {}", SIGNING_CONSTANT)); });
    host.run(60);

    const std::vector<host::ServerCall> reports = server.calls("crash_log.php");
    ASSERT_THAT(reports, SizeIs(1));
    EXPECT_EQ(reports[0].arguments["uid"], Value(Game::getUser().getUid()));
    const std::string log(asText(decompressZlib(reports[0].body).value()));
    EXPECT_THAT(log,
                testing::AllOf(HasSubstr("[DLM] loadSocial"), HasSubstr("choked on http"), HasSubstr("and on ***")));
    for (const std::string& secret : secrets) {
        EXPECT_THAT(log + host.console(), Not(HasSubstr(secret)));
    }
    EXPECT_THAT(server.calls("online"), SizeIs(2));
    EXPECT_THAT(host.takeProblems(), SizeIs(testing::Gt(2)));
}

} // namespace
} // namespace rollgrave::app
