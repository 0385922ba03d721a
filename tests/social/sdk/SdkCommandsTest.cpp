/*
 * Sends social commands through the adapters and checks the exact SDK calls they make, how the
 * answers are turned into results, and when a login begins or ends. DirectAdapters tests mostly
 * choose the network by the key given to start, while Connectors tests start msrv and attach a
 * network to it by a login or by the sn_adapter kept in adapter.amf. That file is how a login is
 * remembered between runs, so its presence is checked beside Social::isLogged. Many commands need
 * the test to answer the SDK call first, and the order of those answers matters.
 */
#include "social/sdk/SdkAdapterTest.h"
#include "support/ExpectedProblems.h"

#include <fmt/format.h>

namespace rollgrave::test {

using namespace social;
using extensions::Facebook;
using extensions::Vkontakte;

using DirectAdapters = SdkAdapterTest;
using Connectors = SdkAdapterTest;

// Start, switch and restart happen in one run of the test, so each stage depends on the state left
// by the one before.
TEST_F(DirectAdapters, ASwitchCarriesTheIdentityAndRetiresTheOldAdapter) {
    vault.records.set("user.amf", GUEST);
    ASSERT_TRUE(start("and_ru", RUSSIAN));
    ask(UserInfo());
    ask(Login());
    ASSERT_TRUE(Social::isVKApi());

    int switches = 0;
    const auto changeTo = [&](const std::string& sn) {
        Social::adapter()->changeAdapter(sn, [&] { ++switches; });
        host.step();
    };
    changeTo("ok");
    changeTo("vk");
    // Of these two changes one calls back, and neither makes an adapter ready again, so both
    // counts are 1. The change to fb below raises both to 2.
    EXPECT_EQ(std::pair(switches, readyCount), std::pair(1, 1));
    changeTo("fb");
    EXPECT_EQ(std::pair(switches, readyCount), std::pair(2, 2));
    EXPECT_TRUE(Social::isFacebookApi());
    EXPECT_EQ(identity(), "1 guest-key");

    // Facebook is current now, so an expired VK token must not end the login or delete
    // adapter.amf.
    sdk.sendStatus(Vkontakte::EXTENSION_ID, "TOKEN_EXPIRED");
    EXPECT_TRUE(isConnected && core::Utils::isFileExists("adapter.amf"));

    changeTo("vk");
    int notices = 0;
    // The listener is added after the change of adapter, so the count covers only what the expiry
    // announces.
    root.addEventListener(Social::LOGGED_EVENT, [&] { ++notices; });
    sdk.sendStatus(Vkontakte::EXTENSION_ID, "TOKEN_EXPIRED");
    EXPECT_FALSE(Social::isLogged() || core::Utils::isFileExists("adapter.amf"));
    EXPECT_EQ(notices, 1);

    changeTo("fb_2");
    ask(Login());
    restart();
    start("and_ru", RUSSIAN);
    EXPECT_TRUE(Social::isFacebookApi()) << "the last login counts for more than the locale";
    expectProblems(host, {"Token Expired"});
}

// With Steam not running, or the SDK answering its start with an error, the ready callback does
// not come. initAnswer is read when the SDK is called, so setting it between the two starts is
// enough.
TEST_F(DirectAdapters, AreNotReadyWithoutTheirSdkOrSteam) {
    steam.isRunning = false;
    EXPECT_FALSE(start("steam"));
    EXPECT_TRUE(printed("STEAMWORKS API is NOT available"));
    initAnswer = R"({"status":"error"})";
    EXPECT_FALSE(start("ios"));
    EXPECT_FALSE(Social::nativeOpened());
    expectProblems(host, {"FB Adapter Init Error"});
}

// A busy answer ends nothing. NSURLErrorDomain later in the text ends the game's login but leaves
// the SDK's and adapter.amf, while at the very start of the text it ends nothing. OAuthException
// and a call that is never answered end both logins.
TEST_F(DirectAdapters, AFailedCallEndsTheLoginOnlyWhenItMust) {
    const struct {
        std::string statusInfo; ///< Empty for no answer.
        bool staysLogged, sdkStaysLogged;
    } failures[] = {{"busy", true, true},
                    {"NSURLErrorDomain at the start", true, true},
                    {"Error NSURLErrorDomain", false, true},
                    {"OAuthException", false, false},
                    {"", false, false}};
    start("mfb_dual");
    for (const auto& [statusInfo, staysLogged, sdkStaysLogged] : failures) {
        SCOPED_TRACE(statusInfo);
        // An earlier row may have ended the login, so each row logs in again.
        ask(Login());
        const Outcome& friends = send(FriendsInfo());
        EXPECT_TRUE(Social::nativeOpened());
        if (!statusInfo.empty()) {
            answerApi(toJson(Value::object({{"status", "error"}, {"statusInfo", statusInfo}})));
        }
        // Passes the 15 s limit. The answer after it comes too late and must change nothing: there
        // is still one error and no result.
        host.run(15.1);
        answerApi("{}");
        ASSERT_EQ(friends.errors.size(), 1);
        EXPECT_TRUE(friends.results.empty() && !Social::nativeOpened());
        EXPECT_EQ(friends.errors[0].object["statusInfo"],
                  statusInfo.empty() ? "NSURLErrorDomain: Timer Exeption" : statusInfo);
        EXPECT_EQ(Social::isLogged(), staysLogged);
        EXPECT_EQ(isConnected, sdkStaysLogged);
        EXPECT_EQ(core::Utils::isFileExists("adapter.amf"), sdkStaysLogged);
    }
    // The last row left the player logged out, and then the friends are answered at once, without
    // waiting for the SDK.
    EXPECT_TRUE(send(FriendsInfo()).result().holds<Profiles>());
    expectProblems(host, {"NSURLErrorDomain", "OAuthException"});
}

// Time behind the captcha does not count towards the 15 s: 10 s before it and 4.9 s after it make
// 14.9, so the call is still open, and 0.2 s more ends it. The 30 s between them are left out.
TEST_F(DirectAdapters, ACaptchaHoldsTheTimeOutButNotTheAnswer) {
    isConnected = true;
    start("and_ru", RUSSIAN);
    const Outcome& unanswered = send(FriendsInfo());
    const Outcome& refused = send(FriendsInfo());
    host.run(10);
    sdk.sendStatus(Vkontakte::EXTENSION_ID, "captchaShowCallback");
    host.run(30);
    // This reaches the second call while the captcha is still showing, so an answer is not held
    // back as the time-out is.
    answerApi(R"({"status":"error"})");
    EXPECT_EQ(refused.errorType(), "socialnetwork_error");
    sdk.sendStatus(Vkontakte::EXTENSION_ID, "captchaHideCallback");
    host.run(4.9);
    EXPECT_FALSE(unanswered.isAnswered());
    host.run(0.2);
    EXPECT_EQ(unanswered.errors.size() + refused.errors.size(), 2);
    expectProblems(host, {"Timer Exeption"});
}

// One command may be answered twice. The guest's profile comes first, so the game need not wait,
// and then the profile found by the SDK, or an error if the SDK fails. A caller must therefore be
// ready for an error after a result.
TEST_F(DirectAdapters, VKAnswersAnOfflineProfileAsTheGuestAndAgainWithWhatItsSdkFinds) {
    isConnected = true;
    host.setup().hasNetwork = false;
    start("and_ru", Value(GUEST).set("locale", "ru"));
    const Outcome& found = sendUserInfo();
    ASSERT_TRUE(host.runUntil([&] { return found.results.size() == 2; }, 1));
    EXPECT_EQ(found.results[0].profile().value().uid(), "1");
    EXPECT_EQ(found.results[1].profile().value().uid(), "77");
    EXPECT_EQ(ask(UserInfo()).result().profile().value().uid(), "77");

    // The SDK now refuses to tell who is logged in, which turns the second answer into an error.
    ada = R"({"status":"error"})";
    restart();
    start("and_ru", Value(GUEST).set("locale", "ru"));
    const Outcome& failed = sendUserInfo();
    ASSERT_TRUE(host.runUntil([&] { return !failed.errors.empty(); }, 1));
    EXPECT_EQ(failed.result().profile().value().uid(), "1");
    EXPECT_EQ(failed.errorType(), "socialnetwork_error");
}

// Each step notes whether adapter.amf exists at that moment. The order is the answer, the event
// and then the file, so a listener cannot yet rely on the file.
TEST_F(DirectAdapters, FacebookRemembersItsLoginOnlyAfterAnsweringAndAnnouncingIt) {
    start("mfb_dual");
    std::vector<std::string> steps;
    const auto note = [&](std::string_view step) {
        steps.push_back(fmt::format("{}: {}", step, core::Utils::isFileExists("adapter.amf") ? "kept" : "not kept"));
    };
    root.addEventListener(Social::LOGGED_EVENT, [&] { note("announced"); });
    Social::request(Login(), [&](const SocialResult&) { note("answered"); });
    ASSERT_TRUE(host.runUntil([&] { return steps.size() == 2; }, 1));
    EXPECT_THAT(steps, testing::ElementsAre("answered: not kept", "announced: not kept"));
    EXPECT_TRUE(core::Utils::isFileExists("adapter.amf"));
}

// The start itself succeeds, because initAnswer is changed only afterwards. Login then tries to
// start the SDK again, fails, and does not pass on the SDK's statusInfo.
TEST_F(DirectAdapters, FacebookWhoseSdkCannotStartFailsTheLoginWithoutDetails) {
    sdk.results["isInitedFB"] = false;
    start("mfb_dual");
    initAnswer = R"({"status":"error","statusInfo":"no app id"})";
    const Outcome& login = ask(Login());
    EXPECT_EQ(login.errorType(), "unknown_error");
    EXPECT_TRUE(login.errors.at(0).object.isNone());
    EXPECT_FALSE(core::Utils::isFileExists("adapter.amf"));
}

TEST_F(DirectAdapters, FacebookGetsEncodedPathsAndGivesProfiles) {
    isConnected = true;
    start("mfb");
    // The ampersand and equals sign in the second id are encoded, so it cannot add a parameter of
    // its own to the path. The comma between the ids stays plain as their separator.
    const Outcome& users = send(Users({"1", "2&method=delete"}));
    EXPECT_THAT(apiCalls.back(), testing::StartsWith("?ids=1,2%26method%3Ddelete&fields=id,first_name,"));
    // User 1 has only a full name, which gives Ada and King and drops the third word; its picture
    // //a gets https. User 3 shows the defaults: empty names, unknown gender, USD, and no photo
    // from a path that is not a web address. The status entry is not a user.
    answerApi(R"({"1":{"id":"1","name":"Ada King Lovelace","gender":"female","picture":{"data":{"url":"//a"}}},
                  "2":{"id":"2","first_name":"Bo","picture":"http://b","currency":{"user_currency":"EUR"}},
                  "3":{"id":"3","picture":"../user.amf"},"status":"ok"})");
    std::string seen;
    for (const Profile& user : users.result().users()) {
        seen += join({user.fname(), user.sname(), user.gender(), user.photoBig(), *user.currencyName()}, ",") + ";";
    }
    EXPECT_EQ(seen, "Ada,King,female,https://a,USD;Bo,,unknown,http://b,EUR;,,unknown,,USD;");

    const FBViralGraph story("win", "level 1&x", Value::object({{"by", "A#B"}}));
    // A story asks for permission to publish first. A refusal gives an empty object as the result,
    // not an error, and makes no API call, which is why apiCalls ends with just two entries.
    const Outcome& forbidden = send(story);
    sdk.answer("checkPublishPermissions", R"({"status":"canceled"})");
    EXPECT_EQ(forbidden.result().value(), Value::object());
    const Outcome& posted = send(story);
    sdk.answer("checkPublishPermissions", "{}");
    answerApi(R"({"id":"post"})");
    EXPECT_EQ(posted.result().value()["id"], "post");
    EXPECT_THAT(apiCalls,
                testing::ElementsAre(testing::_,
                                     R"(/me/feed {"link":"og?obj=level%201%26x&action=win&by=A%23B","caption":""})"));
}

TEST_F(DirectAdapters, VKListsFriendsPostsAndJoins) {
    isConnected = true;
    start("and_ru", Value(RUSSIAN).set("default_photo_100", "blank"));
    send(FriendsInfo(0, 2));
    EXPECT_THAT(apiCalls.back(), testing::HasSubstr(R"("offset":1000)"));

    // This takes two calls: the first answer brings the ids 5 and 6, and the second call asks for
    // their profiles.
    const Outcome& playing = send(AppFriendsInfo());
    answerApi(R"({"response":[5,6]})");
    EXPECT_THAT(apiCalls.back(), testing::StartsWith("users.get?user_ids=5,6&fields=first_name,"));
    // A sex of 2 becomes male, and the camera picture is replaced by default_photo_100. User 6,
    // who has nothing but an id, is left out, so the page holds one profile.
    answerApi(R"({"response":[{"id":5,"sex":2,"photo_rec":"camera_50.png"},{"id":6}]})");
    ASSERT_EQ(playing.result().profiles().page.size(), 1);
    const Profile found = playing.result().profiles().page[0];
    EXPECT_EQ(join({found.url(), found.gender(), found.photo()}, " "), "https://vk.invalid/id5 male blank");

    // An underscore joins the pairs after the hash, so one inside a value is written as %5F. The
    // comma becomes %2C because a comma separates the attachments.
    const Outcome& post = send(WallPost("", "Hi", "8", "", "", "", Value::object({{"a", 1}, {"b", "x,y_z"}})));
    EXPECT_EQ(apiCalls.back(), R"(wall.post {"message":"Hi https://vk.invalid/app55#a=1_b=x%2Cy%5Fz",)"
                               R"("attachments":"photo100000003_8,https://vk.invalid/app55#a=1_b=x%2Cy%5Fz"})");
    answerApi(R"({"response":{"post_id":3}})");
    EXPECT_TRUE(post.result().truthy());

    // The answer 1 means the player is a member already, so the page opens without a join. The
    // answer 0 leads to groups.join first. The group id goes to the API as given, but its slashes
    // are encoded in the address that is opened.
    send(CheckCommunity("100000002"));
    answerApi(R"({"response":1})");
    const Outcome& joined = send(CheckCommunity("4/../x"));
    answerApi(R"({"response":0})");
    EXPECT_EQ(apiCalls.back(), R"(groups.join {"group_id":"4/../x"})");
    answerApi(R"({"response":1})");
    EXPECT_TRUE(joined.result().truthy());
    EXPECT_THAT(host.openedUrls(),
                testing::ElementsAre("https://vk.invalid/public100000002", "https://vk.invalid/club4%2F..%2Fx"));
}

// Every row is played twice, once accepted and once canceled. A canceled invitation gives neither
// a result nor an error, while a canceled request or story gives an error whose type depends on
// the adapter.
TEST_F(DirectAdapters, InvitationsRequestsAndStoriesReachTheSdkAndReportItsAnswer) {
    // Returning the address is fine, since the outcomes are kept in a std::list, whose elements
    // stay in place as more are added.
    const auto invite = [&] { return &send(Invite("come", Value::object({{"request_key", "k"}}))); };
    const auto request = [&] { return &send(SocialRequest("help", "5", "k")); };
    const auto story = [&] { return &send(FBOpenGraph("win", "level", {}, "look")); };
    const struct {
        std::string key, connector;
        std::function<const Outcome*()> command;
        std::string call;
        bool opensNative;
        std::string errorType;
    } cases[] = {
        {"mfb_dual", "", invite, R"(appInvite("@text","@title",<callback>))", false, "no error"},
        {"and_fb", "", invite, R"(appInvite("link","picture",<callback>))", true, "no error"},
        {"steam", "", invite, R"(appInvite("link","picture",<callback>))", false, "no error"},
        {"mfb", "", invite, R"(appRequest("come","k",null,null,null,2,<callback>))", false, "no error"},
        {"msrv", "msvk", invite, R"(appRequest("come","k",null,null,null,2,<callback>))", false, "no error"},
        {"mfb_dual", "", request, R"(appRequest("help","k",null,"5",null,0,<callback>))", true, "socialnetwork_error"},
        {"and_ru", "", request, R"(appInvite("5","help",<callback>))", true, "socialnetwork_error"},
        {"msrv", "msvk", request, R"(appInvite("5","help",<callback>))", false, "request error "},
        {"wnds", "", story, R"(openGraph("win","level","og?obj=level&action=win","look","game",<callback>))", false,
         "socialnetwork_error"},
    };
    const Value parameters = parseJson(R"({"locale":"ru","appInviteMessage":"text","appInviteTitle":"title",
                                           "appLinkUrl":"link","previewImageUrl":"picture","app_canvas":"game"})");
    for (const auto& [key, connector, command, call, opensNative, errorType] : cases) {
        SCOPED_TRACE(key + " " + call);
        restart();
        // The connector named here is the one msrv attaches at start; the direct adapters get an
        // empty name.
        core::Utils::writeAmf("adapter.amf", Value::object({{"sn_adapter", connector}}));
        ASSERT_TRUE(start(key, parameters));
        // The operation to answer is the part of the expected call before the bracket, such as
        // appInvite.
        const std::string operation = split(call, "(")[0];
        // Drops the calls made during the start, so that the check below sees only those of the
        // command.
        sdk.takeCalls();
        const Outcome* sent = command();
        EXPECT_THAT(sdk.takeCalls(), testing::ElementsAre(call));
        EXPECT_EQ(Social::nativeOpened(), opensNative);
        sdk.answer(operation, "{}");
        EXPECT_EQ(sent->results.size(), 1);

        const Outcome* refused = command();
        sdk.answer(operation, R"({"status":"canceled"})");
        EXPECT_EQ(refused->errorType(), errorType);
        // The native window must count as closed after a refusal too, whether or not the command
        // is answered.
        EXPECT_TRUE(refused->results.empty() && !Social::nativeOpened());
    }
    expectProblems(host, {"socialRequest FAILED"});
}

TEST_F(DirectAdapters, LogTheirSdkFromItsStartOnAndEachLineOnce) {
    // Splitting on the line gives one part more than the number of times it occurs.
    const auto timesLogged = [&](const std::string& line) { return split(host.console(), line).size() - 1; };
    // The first handler is copied into the lambda before it is replaced, so the start still gets
    // its usual answer. Sending the line from inside init shows that the adapter listens before it
    // starts the SDK.
    sdk.handlers["init"] = [&, startVK = sdk.handlers["init"]](const auto& arguments) {
        sdk.sendStatus(Vkontakte::EXTENSION_ID, "LOGGING", "dwarming up");
        return startVK(arguments);
    };
    start("and_ru", RUSSIAN);
    EXPECT_EQ(timesLogged("warming up"), 1);
    // Going to Facebook and back starts VK a second time, so warming up is logged twice. If the
    // first VK adapter still listened, running would be logged twice as well.
    for (const char* network : {"fb", "vk"}) {
        Social::adapter()->changeAdapter(network, {});
        host.step();
    }
    sdk.sendStatus(Vkontakte::EXTENSION_ID, "LOGGING", "drunning");
    EXPECT_EQ(timesLogged("warming up"), 2);
    EXPECT_EQ(timesLogged("running"), 1);
}

// Each fictitious login announces LOGGED_EVENT and gives the server's uid, which is null until the
// profile command has read the guest. Social::isLogged stays false all the same.
TEST_F(DirectAdapters, AFictitiousLoginLeavesVKAlone) {
    start("and_ru", RUSSIAN);
    int notices = 0;
    root.addEventListener(Social::LOGGED_EVENT, [&] { ++notices; });
    EXPECT_EQ(toJson(ask(FictLogin()).result().value()), R"({"uid":null})");
    vault.records.set("user.amf", GUEST);
    ask(UserInfo());
    EXPECT_EQ(toJson(ask(FictLogin()).result().value()), R"({"uid":"1"})");
    EXPECT_EQ(notices, 2);
    EXPECT_FALSE(Social::isLogged());
}

// Unlike the direct adapters, msrv becomes ready even if the remembered network cannot start; it
// just has no inner network then. The failure is reported to the player's next login with that
// network.
TEST_F(Connectors, OneWhoseSdkFailsDoesNotHoldUpTheStart) {
    initAnswer = R"({"status":"error"})";
    for (const std::string name : {"msfb", "msvk"}) {
        restart();
        core::Utils::writeAmf("adapter.amf", Value::object({{"sn_adapter", name}}));
        ASSERT_TRUE(start("msrv"));
        EXPECT_EQ(Social::adapter()->innerSN(), "");
        EXPECT_EQ(ask(Login(name)).errorType(), "socialnetwork_error");
    }
    EXPECT_TRUE(printed("FB Adapter Init Error") && printed("VK Adapter Init Error"));
    expectProblems(host, {"FB SDK Init Error"});
}

// The file is written after the request has gone out, so the adapter must read it when the answer
// comes and add the guest to what it finds. Writing from an older copy would lose muid and
// mauth_key.
TEST_F(Connectors, FacebookMergesItsGuestIntoTheDeviceAccount) {
    ScriptedHttpClient& network = ScriptedHttpClient::provide();
    start("msrv");
    ask(Login("msfb"));
    const Outcome& info = sendUserInfo();
    Value file = Value::object({{"sn", "and"}, {"muid", "device"}, {"mauth_key", "device key"}});
    core::Utils::writeAmf("user.amf", file);
    answerServer(network, toJson(GUEST));
    EXPECT_EQ(info.result().profile().value().fname(), "Ada");
    file.merge(GUEST);
    EXPECT_EQ(core::Utils::readAmf("user.amf"), file);
}

// Logout drops the connector while its friends call is still open, and the caller gets the answer
// nevertheless.
TEST_F(Connectors, ADroppedOneStillAnswersButOnlyTheCurrentOneHearsOfExpiry) {
    start("msrv");
    ask(Login("msfb"));
    const Outcome& owed = send(FriendsInfo());
    ask(Logout());
    answerApi(R"({"data":[{"id":"5"}]})");
    EXPECT_EQ(owed.result().profiles().page.size(), 1);

    ask(Login("msfb"));
    ASSERT_TRUE(Social::isLogged());
    int notices = 0;
    root.addEventListener(Social::LOGGED_EVENT, [&] { ++notices; });
    // Two Facebook connectors have existed by now. A single notice shows that the dropped one no
    // longer reacts to the status.
    sdk.sendStatus(Facebook::EXTENSION_ID, "TOKEN_EXPIRED");
    EXPECT_FALSE(Social::isLogged());
    EXPECT_EQ(notices, 1);
}

TEST_F(Connectors, VKLogsInForAProfile) {
    core::Utils::writeAmf("adapter.amf", Value::object({{"sn_adapter", "msvk"}}));
    start("msrv");
    // Swaps in a login that stays unanswered until the test answers it, and keeps the usual one
    // for later.
    const auto consent = std::exchange(sdk.handlers["login"], [](const auto&) { return Value(); });
    // Asking for a profile starts a login by itself, which is the call refused here. The same
    // refusal reads differently by command: a profile gives an object with an error field, a login
    // a plain text with the status.
    const Outcome& refused = send(UserInfo());
    sdk.answer("login", R"({"status":"canceled"})");
    EXPECT_EQ(refused.errors.at(0).object["error"], "Not loggined");
    const Outcome& login = send(Login("msvk"));
    sdk.answer("login", R"({"status":"canceled","statusInfo":"back"})");
    EXPECT_EQ(login.errors.at(0).object, "Status: canceled statusInfo: back");

    sdk.handlers["login"] = consent;
    // With consent given, the profile command alone logs the player in; no Login is sent for it.
    EXPECT_EQ(ask(UserInfo()).result().profile().value().uid(), "77");
    EXPECT_TRUE(Social::isLogged());
}

} // namespace rollgrave::test
