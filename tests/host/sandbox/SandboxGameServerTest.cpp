/*
 * Sends requests straight to the sandbox game server, with no network between, and checks its
 * answers. The fixture registers a guest first; run signs the arguments, puts them into the
 * address and decodes the AMF3 answer, and act does so for api.php in the guest's name. On this
 * the tests cover signatures, identities, receipts, file updates and the smaller actions. A
 * refusal shows as an error text or a zero verdict in the answer, and an unknown path as status
 * 404.
 */
#include "host/sandbox/server/SandboxGameServer.h"

#include "engine/base/Amf3.h"
#include "engine/base/Encoding.h"
#include "engine/base/Json.h"
#include "host/sandbox/SandboxReceipt.h"
#include "social/Utils.h"

#include <gmock/gmock.h>

namespace rollgrave::test {

namespace {

class SandboxServer : public testing::Test {
protected:
    Value run(const std::string& script, Value arguments, Bytes body = {}, std::string_view secret = "salt") {
        // The signature is computed before "sig" is added, so it covers the other arguments alone.
        // Another secret than the server's makes it a forged one.
        arguments.set("sig", social::Utils::generateSignature(arguments, secret));
        const std::string url = "https://game.test/" + script + "?" + social::Utils::sortedQueryText(arguments);
        return decodeAmf3(server.handle({.url = url, .body = std::move(body)}).body);
    }

    Value act(const std::string& action, Bytes body = {}) {
        return run("api.php", asGuest("action", action), std::move(body));
    }
    Value asGuest(const char* name, Value value) const { return Value(guest).set(name, std::move(value)); }

    host::SandboxGameServer server{{.secret = "salt"}};
    // Must stay below the server: members are initialised in the order of their declaration, and
    // this one already sends a request.
    const Value guest = run("reg_guest.php", Value::object({{"reg", 1}}));
};

} // namespace

TEST_F(SandboxServer, RefusesForgedSignaturesAndIdentities) {
    const Value online = asGuest("action", "online");
    // The same request passes with the right secret, so the refusal on the next line is due to the
    // signature alone.
    EXPECT_EQ(run("api.php", online)["rs"], 1);
    EXPECT_EQ(run("api.php", online, {}, "pepper")["error"], "Err sig");
    EXPECT_EQ(run("reg_guest.php", Value::object(), {}, "pepper")["error"], "Err sig");
    EXPECT_EQ(run("api.php", Value(online).set("uid", "1"))["error"], "Err auth");
    EXPECT_EQ(run("api.php", Value::object({{"action", "online"}}))["error"], "Err auth");
    EXPECT_EQ(run("get_profile.php", Value::object({{"muid", "1"}, {"mauth_key", "guess"}}))["error"], "Err auth");
    EXPECT_EQ(run("auth.php", asGuest("oauth_token", "token").set("uid", "1"))["error"], "Err auth");
    EXPECT_EQ(act("itembuy")["error"], "Err action");
    // The path merely begins like a known one, and the query has broken escapes and empty pairs;
    // the answer must be a plain 404.
    EXPECT_EQ(server.handle({.url = "https://game.test/api.php.png?%u1=%&&=%zz"}).status, 404);
}

TEST_F(SandboxServer, LinksGiveIdentitiesThatWork) {
    const auto works = [&](const Value& uid, const Value& key) {
        return run("api.php", Value::object({{"action", "online"}, {"uid", uid}, {"auth_key", key}}))["rs"].truthy();
    };
    EXPECT_EQ(run("auth.php", asGuest("oauth_token", "token"))["uid"], guest["uid"]);
    // The same token without the guest's identity leads to another account, whose key comes as
    // "akey" and not as "auth_key".
    const Value stranger = run("auth.php", Value::object({{"oauth_token", "token"}}));
    EXPECT_NE(stranger["uid"], guest["uid"]);
    EXPECT_TRUE(works(stranger["uid"], stranger["akey"]));

    Value device = run("reg_guest.php", Value::object()).set("auth_token", "token");
    const Value linked = run("auth.php", device);
    EXPECT_TRUE(works(linked["uid"], linked["auth_key"]));
    EXPECT_EQ(run("auth.php", device.set("info", 1))["user"]["uid"], linked["uid"]);
}

TEST_F(SandboxServer, AcceptsOnlyReceiptsOfTheSandboxStore) {
    const auto receipt = host::SandboxReceipt::issue("order 1", "pack_1", 1'750'000'000'000);
    // Differs from the first receipt in the product alone, so pairing its data with the first
    // signature shows that the product is covered by it.
    const auto other = host::SandboxReceipt::issue("order 1", "pack_9", 1'750'000'000'000);
    const std::tuple<Value, std::string, int> cases[] = {
        {receipt.signature, receipt.signedData, 1},
        {nullptr, toJson(Value::object({{"receipt", receipt.toValue()}})), 1},
        {receipt.signature, other.signedData, 0},
        {"", receipt.signedData, 0},
        {"", "", 0},
    };
    for (const auto& [sign, data, verdict] : cases) {
        EXPECT_EQ(act("check_payment", encodeAmf3(Value::array().set("sign", sign).set("data", data)))["rs"], verdict)
            << data;
    }
}

TEST_F(SandboxServer, SendsOnlyNewerFiles) {
    server.publish("data.amf", 5, "new data");
    server.publish("levels.amf", 5, "new levels");
    // The server has version 5 of both files, so just data.amf, held as 4, is due. The versions in
    // the answer leave out the other file too.
    const Value held = Value::array().set("ver", Value::object({{"data.amf", 4}, {"levels.amf", 5}}));
    const Value update = act("get_update", encodeAmf3(held));
    EXPECT_EQ(update["files"], Value::object({{"data.amf", "new data"}}));
    EXPECT_EQ(update["ver"], Value::object({{"data.amf", 5}}));
}

TEST_F(SandboxServer, AnswersTheOtherActions) {
    EXPECT_THAT(act("frnd", toBytes("fids=7%2C9"))["fids"].keys(), testing::ElementsAre("7", "9"));
    EXPECT_EQ(act("fllogs2", encodeAmf3(Value::array({1})))["rs"], 1);
    EXPECT_TRUE(act("fllogs2", toBytes("garbage")).has("error"));
    // A crash report is taken although its signature is made with a secret that is not the
    // server's.
    EXPECT_EQ(run("crash_log.php", Value::object(), compressZlib(asBytes("log")), "unsigned")["rs"], 1);

    server.options().marksTesters = true;
    EXPECT_EQ(act("online")["tester"], 1);
}

} // namespace rollgrave::test
