/*
 * Checks the life of a mobile player's login: a device account is registered and kept in user.amf,
 * a login with it yields the identity for further calls, and a connector to a social network can
 * be added, remembered in adapter.amf and logged out. One test talks to a loopback server over
 * HTTP; most others use a scripted network, where requests are numbered from 0 and the test gives
 * each answer itself. With that network an outcome is held by reference and read after its answer
 * was given. Files outlive a restart within a test, which is what the tests of later starts build
 * on.
 */
#include "social/adapters/mobile/MobileServerAdapter.h"

#include "core/util/Utils.h"
#include "engine/base/Amf3.h"
#include "engine/base/Digest.h"
#include "social/SocialTest.h"
#include "social/adapter/actions/PortalActions.h"
#include "social/adapters/mobile/CodeSocialMobileAdapter.h"
#include "support/ExpectedProblems.h"
#include "support/LoopbackGameServer.h"
#include "support/PatientNetwork.h"
#include "support/ScriptedHttpClient.h"

namespace rollgrave::test {

namespace {

using namespace social;

class MobileLogin : public SocialTest {
protected:
    /// Whether the social layer was ready when its start returned.
    bool start(const std::string& address = "https://game.test/") {
        // Reset for each start, so that a second one in the same test is not taken as ready
        // because of the first.
        ready = false;
        Social::init(
            root, address, "api.php", "salt", [this] { ready = true; },
            Value::object({{"sn", "msrv"}, {"sn_type", "and"}}));
        return ready;
    }

    // Writes the account before the start, so no registration is needed and request 0 is the login
    // itself. Requests made by the test afterwards count from 1.
    ScriptedHttpClient& startLoggedIn() {
        ScriptedHttpClient& network = ScriptedHttpClient::provide();
        core::Utils::writeAmf("user.amf", ACCOUNT);
        start();
        send(ServerLogin());
        network.answer(0, identity("100"));
        return network;
    }

    // The key is derived from the uid, so uid 100 goes with key100 and a test can tell at once
    // whose identity is in use.
    static Bytes identity(const std::string& uid) {
        return encodeAmf3(Value::object({{"uid", uid}, {"auth_key", "key" + uid}}));
    }
    // Needs at least one request to have been sent, as it reads the last element.
    static host::ServerCall lastCall(const ScriptedHttpClient& network) {
        return host::ServerCall::of(network.requests.back());
    }

    // An account that a device got from an earlier registration. It holds no uid: the identity
    // comes from the login.
    const Value ACCOUNT = Value::object({{"muid", "device"}, {"mauth_key", "device key"}});
    /// None of these gives an account or an identity.
    const std::vector<Bytes> USELESS_ANSWERS = {
        {},
        toBytes("<html>Bad gateway</html>"),
        encodeAmf3("text"),
        encodeAmf3(Value::object({{"muid", "1"}, {"uid", "1"}})),
        encodeAmf3(
            Value::object({{"error", "no"}, {"muid", "1"}, {"mauth_key", "k"}, {"uid", "1"}, {"auth_key", "k"}})),
    };
    bool ready = false;
};

} // namespace

TEST_F(MobileLogin, RegistersOnceAndLogsInAtEveryStartOverRealHttp) {
    std::vector<std::string> uids;
    // The number of registrations expected in each round: the first start finds no account and
    // registers once, the second uses the file left by the first. Each round has its own server,
    // seeded differently, and must still end with the same uid.
    for (const std::size_t registrations : {1, 0}) {
        const LoopbackGameServer server({.secret = "salt", .seed = registrations});
        providePort<HttpClient>(patientNetwork());
        ASSERT_TRUE(start(server.url()));
        // Before the login there is an answer, but no profile in it.
        EXPECT_FALSE(ask(UserInfo()).result().profile());

        uids.push_back(ask(ServerLogin(R"({"os":"Linux"})")).result().profile().value().uid());
        EXPECT_EQ(Social::serverUid(), uids.back());
        EXPECT_EQ(ask(UserInfo()).result().profile().value().gender(), "male");
        EXPECT_EQ(server.calls("reg_guest.php").size(), registrations);
        // Stops the test here if there is no call, since the lines below read the first one.
        ASSERT_EQ(server.calls("get_profile.php").size(), 1);
        EXPECT_EQ(asText(server.calls("get_profile.php")[0].body), R"({"os":"Linux"})");

        Value answer;
        // The text mixes a space, a plus sign and characters of two and four bytes in UTF-8, which
        // must come through the address and its signature unharmed.
        Social::request(Query{Action::of("online", DataFormat::Binary), Arguments(Value::object({{"cw", "Я +é😀"}}))},
                        [&](const Value& bytes) { answer = decodeAmf3(bytes.bytes()); });
        host.step();
        EXPECT_EQ(answer, Value::object({{"rs", 1}}));

        const Value account = core::Utils::readAmf("user.amf");
        const Value sent = server.calls("get_profile.php")[0].arguments;
        // The signature is the MD5 of the arguments as key=value in alphabetical order, with
        // nothing between them, followed by the secret. An argument added to the login has to be
        // added here at its place in that order.
        EXPECT_EQ(sent["sig"],
                  md5Hex("mauth_key=" + account["mauth_key"].toText() + "muid=" + account["muid"].toText() +
                         "rnd=" + sent["rnd"].toText() + "sn=" + account["sn"].toText() + "salt"));
        // Neither the device's key nor the session's key may show up in the log.
        EXPECT_FALSE(printed(account["mauth_key"].toText()) || printed(Social::adapter()->serverAuthKey()));
        restart();
    }
    EXPECT_EQ(uids[0], uids[1]);
}

TEST_F(MobileLogin, AUselessRegistrationStoresNothingAndIsRepeated) {
    ScriptedHttpClient& network = ScriptedHttpClient::provide();
    start();
    // The answers are an empty body, a page of HTML, a plain text, an object without its keys, and
    // a complete one that also reports an error. After each the next login must try reg_guest.php
    // again, which shows that nothing was kept.
    for (const Bytes& answer : USELESS_ANSWERS) {
        const Outcome& login = send(ServerLogin());
        EXPECT_EQ(lastCall(network).script, "reg_guest.php");
        network.answer(network.requests.size() - 1, answer);
        // A failed registration surfaces as a failure of the login that caused it, so the error
        // names get_profile.php.
        EXPECT_EQ(login.errorType(), "error get_profile.php");
    }
    const Outcome& offline = send(ServerLogin());
    network.fail(network.requests.size() - 1);
    EXPECT_EQ(offline.errorType(), "error get_profile.php");
    EXPECT_FALSE(core::Utils::isFileExists("user.amf"));
    expectProblems(host, {"register error", "onError url", "onError attempts"});
}

TEST_F(MobileLogin, AFileWithoutADeviceAccountLeadsToARegistrationThatKeepsItsGuest) {
    ScriptedHttpClient& network = ScriptedHttpClient::provide();
    // The file has an identity but no muid or mauth_key, so it cannot serve for a login. The new
    // account is merged into it, keeping uid and auth_key and adding sn.
    Value stored = Value::object({{"uid", "guest"}, {"auth_key", "guest key"}});
    core::Utils::writeAmf("user.amf", stored);
    start();
    send(ServerLogin());
    network.answer(0, encodeAmf3(ACCOUNT));
    stored.set("sn", "and").merge(ACCOUNT);
    EXPECT_EQ(core::Utils::readAmf("user.amf"), stored);
    // The login follows the registration by itself, already with the new account.
    EXPECT_EQ(lastCall(network).arguments["muid"], "device");
}

TEST_F(MobileLogin, AUselessAnswerToALoginOrLinkFailsAndLeavesTheIdentity) {
    ScriptedHttpClient& network = startLoggedIn();
    for (const Bytes& answer : USELESS_ANSWERS) {
        // A login and a link are tried with each useless answer. Both must fail with their own
        // error and leave uid 100 with its key in place.
        const Outcome& login = send(ServerLogin());
        network.answer(network.requests.size() - 1, answer);
        const Outcome& link = send(ServerAuth("player", true));
        network.answer(network.requests.size() - 1, answer);
        EXPECT_EQ(login.errorType() + ", " + link.errorType(), "error get_profile.php, Error in auth.php");
        EXPECT_EQ(Social::serverUid() + " " + Social::adapter()->serverAuthKey(), "100 key100");
    }
    // The file still equals the account alone, so the identity from the login is not written into
    // it.
    EXPECT_EQ(core::Utils::readAmf("user.amf"), ACCOUNT);
}

TEST_F(MobileLogin, LinkingNeedsALoginAndReplacesTheIdentity) {
    ScriptedHttpClient& network = startLoggedIn();
    // The refusals up to the token below come from the client itself: the next request to the
    // network is still number 1.
    EXPECT_EQ(ask(ServerAuth()).errorType(), "No social adapter in auth");
    EXPECT_EQ(ask(CheckSocialUser("", true)).errorType(), "No social adapter in checkUser");
    ask(Login("mscode"));
    EXPECT_EQ(ask(CheckSocialUser()).errorType(), "Not logged in checkUser");

    // The token makes the connector usable for checking, although the player does not count as
    // logged in yet.
    CodeSocialMobileAdapter::token() = "code";
    EXPECT_FALSE(Social::isLogged());
    const Outcome& check = send(CheckSocialUser());
    EXPECT_THAT(
        network.requests.back().url,
        testing::HasSubstr(
            "auth.php?auth_key=key100&auth_sn=okmm&auth_token=code&info=1&mauth_key=device%20key&muid=device&"));
    network.answer(1, identity("200"));
    // A check returns the bytes as they came and only looks: the answer names 200 while the
    // identity stays 100.
    EXPECT_EQ(check.result().value(), identity("200"));
    EXPECT_EQ(Social::serverUid(), "100");

    // With a player given, the link goes out for gpg with that token instead of the connector's.
    // Its answer, unlike that of the check, replaces the identity.
    const Outcome& link = send(ServerAuth("player", true, true));
    const Value sent = lastCall(network).arguments;
    EXPECT_EQ(Value::array({sent["auth_sn"], sent["auth_token"], sent["reverse"], sent["sn"]}).toText(),
              "gpg,player,1,and");
    network.answer(2, identity("200"));
    EXPECT_EQ(link.result().value()["uid"], "200");
    EXPECT_EQ(Social::serverUid(), "200");
}

TEST_F(MobileLogin, TheConnectorIsRememberedUntilTheLogout) {
    startLoggedIn();
    EXPECT_EQ(ask(Login("msxx")).errorType(), "Unknown need adapter msxx");
    EXPECT_EQ(ask(CheckCommunity()).result().value(), Value::object());
    ask(Login("mscode"));
    // Sent without waiting, so an immediate answer shows that the connector was not started a
    // second time.
    EXPECT_TRUE(send(Login("mscode")).isAnswered()) << "the current connector is not started again";

    restart();
    // The remembered connector has to start first, so the social layer becomes ready only with the
    // next step of the host.
    EXPECT_FALSE(start());
    host.step();
    ASSERT_TRUE(ready);
    EXPECT_EQ(ask(UserInfo()).result().profile().value().lang(), "ru");

    // The loader asks for the profile again from inside the logout's callback.
    CodeSocialMobileAdapter::token() = "code";
    // Set from inside the callback, so a null afterwards means that the logout did not answer at
    // once. The profile asked for there is already empty, as the connector is gone before the
    // callback runs.
    const Outcome* askedAgain = nullptr;
    Social::request(Logout(), [&](const SocialResult&) { askedAgain = &send(UserInfo()); });
    ASSERT_NE(askedAgain, nullptr);
    EXPECT_FALSE(askedAgain->result().profile());
    EXPECT_FALSE(core::Utils::isFileExists("adapter.amf"));
    // The logout forgets the connector but keeps the device account, so the next login needs no
    // new registration.
    EXPECT_EQ(core::Utils::readAmf("user.amf"), ACCOUNT);
}

TEST_F(MobileLogin, AnUnknownSavedConnectorDoesNotHoldUpTheStart) {
    // Written by hand, as a login with this name is refused. The start must pass over it and be
    // ready at once, and asking for friends still gives a list.
    core::Utils::writeAmf("adapter.amf", Value::object({{"sn_adapter", "msxx"}}));
    EXPECT_TRUE(start());
    EXPECT_TRUE(ask(FriendsInfo()).result().holds<Profiles>());
}

} // namespace rollgrave::test
