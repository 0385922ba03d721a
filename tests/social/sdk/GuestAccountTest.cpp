/*
 * Follows a guest account from registration through linking, restarts and account switches, and
 * checks after each step what is left in protected storage and in plain files. The current account
 * is the record user.amf, which the adapter reads when a profile is first asked for and not at
 * start. The vault, isConnected and the files outlast a restart, so a second start within a test
 * acts as the next run of the same device. Tests that loop over cases reset that state themselves.
 */
#include "social/adapters/direct/VKMobileAdapter.h"
#include "social/sdk/SdkAdapterTest.h"
#include "support/ExpectedProblems.h"
#include "support/LoopbackGameServer.h"
#include "support/PatientNetwork.h"

namespace rollgrave::test {

using namespace social;

using GuestAccounts = SdkAdapterTest;

// Each adapter goes through two runs. Where the link is stored with the guest, one auth.php call
// serves both runs; otherwise each run links again, which gives 2. The adapters with 0 links never
// call auth.php and are still the guest after the restart.
TEST_F(GuestAccounts, AreRegisteredLinkedAndFoundAgainAfterARestart) {
    const struct {
        std::string_view key, locale;
        std::string_view linkedAs; ///< The "sn" and "nsn" of the link.
        std::size_t links;         ///< In the two runs together.
        bool storesLink, staysGuest;
    } adapters[] = {
        {"mfb_dual", "en", "and_ru fb_2", 1, true, true},
        {"ios", "en", "and_ru fb_2", 1, true, true},
        {"and_ru", "ru", "and_ru ", 1, true, true},
        {"steam", "en", "steam ", 2, false, true},
        {"wnds", "en", "wnds fb_2", 2, false, true},
        {"mfb", "en", " ", 2, false, false},
        {"and_fb", "en", "", 0, false, true},
        {"ios_fb", "en", "", 0, false, true},
    };
    for (const auto& adapter : adapters) {
        SCOPED_TRACE(adapter.key);
        // A new server for each adapter starts its call counts from zero.
        const LoopbackGameServer server({.secret = "salt"});
        const auto startRun = [&] {
            restart();
            providePort<HttpClient>(patientNetwork());
            return start(adapter.key, Value::object({{"locale", adapter.locale}}), server.url());
        };
        // These outlast a restart and would carry the previous adapter's guest and login into this
        // one. They are cleared before the first run only, since the second has to find them.
        vault = {};
        isConnected = false;
        core::Utils::removeAmf("adapter.amf");

        ASSERT_TRUE(startRun());
        // Starting must not touch protected storage; the first profile command does.
        EXPECT_EQ(vault.reads, 0);
        // This command is still unanswered when the next is sent. Both must get the same guest,
        // with a single call to reg_guest.php.
        const Outcome& meanwhile = send(UserInfo());
        const std::string guest = ask(UserInfo()).result().profile().value().uid();
        EXPECT_EQ(meanwhile.result().profile().value().uid(), guest);
        ASSERT_EQ(vault.records["user.amf"]["uid"], guest);

        ask(Login());
        EXPECT_EQ(ask(Login()).result().value()["accessToken"], TOKEN);
        EXPECT_EQ(ask(UserInfo()).result().profile().value().fname(), "Ada");
        EXPECT_EQ(Social::serverUid() == guest, adapter.staysGuest);
        const std::string linked = identity();

        ASSERT_TRUE(startRun());
        // No login is asked for in this run: a linked adapter answers with the network's id, 77,
        // from the login of the run before.
        EXPECT_EQ(ask(UserInfo()).result().profile().value().uid(), adapter.links > 0 ? "77" : guest);
        EXPECT_EQ(identity(), linked);
        Value online;
        Social::request(Query{Action::of("online", DataFormat::Binary)},
                        [&](const Value& answer) { online = decodeAmf3(answer.bytes()); });
        host.step();
        EXPECT_EQ(online["rs"], 1);

        EXPECT_EQ(server.calls("reg_guest.php").size(), 1);
        EXPECT_EQ(server.calls("auth.php").size(), adapter.links);
        for (const host::ServerCall& link : server.calls("auth.php")) {
            // An argument that was not sent counts as empty, so a trailing space in the table
            // means a link without nsn, and a lone space one with neither.
            EXPECT_EQ(link.arguments["sn"].textOr() + " " + link.arguments["nsn"].textOr(), adapter.linkedAs);
        }
        EXPECT_EQ(vault.records["user.amf"]["uid"], guest);
        EXPECT_EQ(vault.records["user.amf"].has("auth"), adapter.storesLink);
        EXPECT_FALSE(core::Utils::isFileExists("user.amf"));
        EXPECT_FALSE(printed(TOKEN) || printed(key()));
    }
}

// Each answer lacks a usable uid and key, or carries an error beside them. Every one is tried
// against a complete record and against one with empty fields; the query is still answered once,
// and neither the identity nor the record may change.
TEST_F(GuestAccounts, AnAnswerWithoutAnIdentityChangesNothing) {
    for (const std::string_view useless : {"null", "{}", R"({"uid":"2"})", R"({"uid":"2","akey":"","auth_key":""})",
                                           R"({"error":1,"uid":"2","akey":"k","auth_key":"k"})"}) {
        for (const Value& record : {GUEST, Value::object({{"uid", ""}, {"auth_key", nullptr}})}) {
            SCOPED_TRACE(useless);
            restart();
            ScriptedHttpClient& network = ScriptedHttpClient::provide();
            vault.records.set("user.amf", record);
            isConnected = true;
            start("mfb_dual");
            const Outcome& info = sendUserInfo();
            // A record with an empty uid counts as no guest, so the adapter registers one and does
            // not link.
            EXPECT_EQ(host::ServerCall::of(network.requests.at(0)).script,
                      record == GUEST ? "auth.php" : "reg_guest.php");
            answerServer(network, useless);
            EXPECT_EQ(info.results.size(), 1);
            EXPECT_EQ(identity(), record == GUEST ? "1 guest-key" : " ");
            EXPECT_EQ(vault.records["user.amf"], record);
        }
    }
    expectProblems(host, {"reg_guest.php gave no account"});
}

// Without a network the profile is answered with an empty uid and no error. Nothing is stored by
// that, so Relogin finds no user, and the next profile command after the network returns registers
// the guest.
TEST_F(GuestAccounts, AnOfflineGuestRegistersLaterAndTheServerMayChooseAnotherAccount) {
    ScriptedHttpClient& network = ScriptedHttpClient::provide();
    host.setup().hasNetwork = false;
    start("mfb_dual");
    EXPECT_EQ(ask(UserInfo()).result().profile().value().uid(), "");
    EXPECT_EQ(ask(Relogin()).errorType(), "No user saved");

    host.setup().hasNetwork = true;
    const Outcome& online = sendUserInfo();
    answerServer(network, toJson(GUEST));
    EXPECT_EQ(online.result().profile().value().uid(), "1");

    ask(Login());
    ask(Login());
    sendUserInfo();
    // Here multi_uid takes the place of uid, and akey is stored as auth_key. The auth mark records
    // the link; Relogin removes it and keeps the account.
    answerServer(network, R"({"uid":"1","multi_uid":"9","akey":"old-key"})");
    EXPECT_EQ(toJson(vault.records["user.amf"]), R"({"uid":"9","auth_key":"old-key","auth":1})");
    ask(Relogin());
    EXPECT_EQ(toJson(vault.records["user.amf"]), R"({"uid":"9","auth_key":"old-key"})");
}

// In the first case the file moves into the vault and is deleted. In the second the vault refuses
// the write, so the guest is used but the file stays as its only copy. In the third muid marks a
// device account, which is neither used as the guest nor moved.
TEST_F(GuestAccounts, APlainFileGoesOnlyOnceItsProtectedCopyIsSafe) {
    const Value deviceAccount = Value(GUEST).set("muid", "device").set("mauth_key", "key");
    const struct {
        Value file;
        std::string unwritable;
        bool isUsed, isDeleted;
    } cases[] = {{GUEST, "", true, true}, {GUEST, "user.amf", true, false}, {deviceAccount, "", false, false}};
    for (const auto& [file, unwritable, isUsed, isDeleted] : cases) {
        restart();
        vault = {};
        vault.unwritable = unwritable;
        core::Utils::writeAmf("user.amf", file);
        start("mfb_dual");
        ask(UserInfo());
        EXPECT_EQ(identity(), isUsed ? "1 guest-key" : " ");
        EXPECT_EQ(core::Utils::readAmf("user.amf"), isDeleted ? nullptr : file);
        EXPECT_EQ(vault.records.has("user.amf"), isDeleted);
    }
    expectProblems(
        host, {"Protected storage is not available", "onError url", "onError attempts", "the device has no network"});
}

// The vault does hold a guest but fails to read it. Guest 2 serves this run only: writing it to
// the vault would destroy the account that a later run may be able to read.
TEST_F(GuestAccounts, ARecordThatCannotBeReadIsNotOverwritten) {
    ScriptedHttpClient& network = ScriptedHttpClient::provide();
    vault.records.set("user.amf", GUEST);
    vault.failsToRead = true;
    start("mfb_dual");
    sendUserInfo();
    answerServer(network, R"({"uid":"2","auth_key":"for-today"})");
    EXPECT_EQ(identity(), "2 for-today");
    EXPECT_EQ(vault.records["user.amf"], GUEST);
    EXPECT_FALSE(core::Utils::isFileExists("user.amf"));
    expectProblems(host, {"Protected storage is not available"});
}

TEST_F(GuestAccounts, TheGuestSurvivesSwitchesToLinkedAccounts) {
    // The reference is good until the next call, which restarts and sets up another adapter.
    const auto startVK = [&]() -> VKMobileAdapter& {
        restart();
        start("and_ru", RUSSIAN);
        ask(UserInfo());
        return dynamic_cast<VKMobileAdapter&>(*Social::adapter());
    };
    // The network's name doubles as the uid, so identity shows which account is current. The step
    // lets the switch finish.
    const auto switchTo = [&](VKMobileAdapter& vk, const std::string& sn) {
        vk.saveDefaultUidAndAuthKey(Value::object({{"uid", sn}, {"akey", "key"}}), sn);
        host.step();
    };
    // The guest has to be copied to userDef.amf before user.amf may be replaced. That copy cannot
    // be written here, so the switch must leave user.amf alone.
    vault.records.set("user.amf", GUEST);
    vault.unwritable = "userDef.amf";
    switchTo(startVK(), "ok");
    EXPECT_EQ(vault.records["user.amf"], GUEST) << "its only copy";

    vault.unwritable.clear();
    VKMobileAdapter& first = startVK();
    EXPECT_TRUE(first.saveDefaultUidAndAuthKey(Value::object(), "ok").isRejected());
    switchTo(first, "ok");
    EXPECT_EQ(first.isLocalConnected(), "ok");
    // A second switch must not save the ok account over the kept guest, or loading the default
    // below would bring back ok and not guest 1.
    switchTo(first, "mm");

    VKMobileAdapter& second = startVK();
    EXPECT_EQ(identity() + " " + second.isLocalConnected().value_or(""), "mm key mm");
    second.loadDefaultUidAndAuthKey();
    host.step();
    EXPECT_EQ(identity(), "1 guest-key");
    EXPECT_FALSE(second.isLocalConnected());
    // Going back moves the guest into user.amf and leaves no other record behind.
    EXPECT_EQ(vault.records, Value::object({{"user.amf", GUEST}}));
    expectProblems(host, {"Protected storage is not available"});
}

} // namespace rollgrave::test
