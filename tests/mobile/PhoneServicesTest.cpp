/*
 * These tests boot the game on an emulated phone and check what its services send to the device
 * and what they report back. A test usually installs the scripted bridge for one platform, fills
 * in canned results or handlers, and then boots, so that the start already meets that device.
 * Calls made during the start are thrown away with takeCalls() where a test compares the exact
 * list that follows. Settings survive a boot, which lets several tests start the game again and
 * look at what was kept. Game Center and Play Games are replaced by mocks through provideMore,
 * which the fixture runs as its last step of providing ports.
 */
#include "MobileTest.h"
#include "core/settings/Settings.h"
#include "engine/runtime/NativeStage.h"
#include "extensions/published/GameCenterExtension.h"
#include "extensions/services/Firebase.h"
#include "gui/video/NativeVideoPlayer.h"
#include "mobile/analytics/MobileAnalytics.h"
#include "mobile/notifications/MobileNotifications.h"
#include "mobile/services/AbstractGamePlayService.h"
#include "mobile/services/MobileSocialConnector.h"
#include "mobile/system/Custom.h"
#include "mobile/system/MobileSystemUtils.h"
#include "model/protocol/AMF.h"
#include "social/Social.h"
#include "support/ExpectedProblems.h"
#include "support/MockPlayGames.h"

namespace rollgrave::test {
namespace {

using PhoneServicesTest = MobileTest;
using mobile::MobileNotificationSchedule;

// Methods without an expectation return the default of their type, so isSupported() and
// isAuthenticated() answer false unless a test says otherwise.
struct MockGameCenter : extensions::GameCenterExtension {
    MOCK_METHOD(bool, isSupported, (), (const, override));
    MOCK_METHOD(bool, isAuthenticated, (), (const, override));
    MOCK_METHOD(void, authenticateLocalPlayer, (), (override));
    MOCK_METHOD(void, showStandardAchievements, (), (override));
};

// The daily counter is kept as day:count. Two boots on the first day give 20250515:2, and moving
// the clock on by 86400 seconds starts the next day at 20250516:1. The total does not restart and
// reaches 3, and the 32-character userId made at the first start stays the same through the later
// ones.
TEST_F(PhoneServicesTest, StartsAreCountedInAllAndByDay) {
    const auto setting = [](const char* key) { return Mobile::getSystemUtils().getSettings(key); };
    boot();
    const auto analyticsId = setting("userId");
    boot();
    EXPECT_EQ(setting("enterGameCounter"), "20250515:2");
    host.shiftClock(86400);
    boot();
    EXPECT_EQ(setting("enterGameCounter"), "20250516:1");
    EXPECT_EQ(Mobile::getNotifications().getStartGameCount(), 3);
    EXPECT_THAT(analyticsId, testing::Optional(testing::SizeIs(32)));
    EXPECT_EQ(setting("userId"), analyticsId);
}

// Two boots must leave two queries in the trace, which is why the pattern holds the referrer
// twice. Its own equals sign has to arrive as %3D, or it would read as a further parameter of the
// query.
TEST_F(PhoneServicesTest, TheInstallReferrerReachesTheServerAtEveryStart) {
    bridge.install(host, ScriptedBridge::ANDROID);
    bridge.results["getReferrer"] = "utm_source=crypt";
    boot();
    boot();
    // The game's own server keeps no referrer, so the trace of the query is all there is to see.
    EXPECT_THAT(host.console(), testing::ContainsRegex("ref=utm_source%3Dcrypt(.|\n)*ref=utm_source%3Dcrypt"));
}

// Android and iOS differ here: on Android the game counts as registered without an answer or a
// kept setting, while on iOS the device's answer decides and is stored as 0 or 1.
TEST_F(PhoneServicesTest, RemoteNotificationsAreAskedForAndTheAnswerKept) {
    const auto setting = [](const char* key) { return Mobile::getSystemUtils().getSettings(key); };
    Value device = Value::object();
    // These two handlers stand in for the device's storage. They hold `device` by reference, so
    // putting a new object into it later also empties what the game reads.
    bridge.handlers["saveSettings"] = [&](const ScriptedBridge::Arguments& key) {
        device.set(key.at(0).toText(), key.at(1));
        return Value();
    };
    bridge.handlers["getSettings"] = [&](const ScriptedBridge::Arguments& key) { return device[key.at(0).toText()]; };
    bridge.install(host, ScriptedBridge::ANDROID);
    boot();
    mobile::MobileNotifications& notifications = Mobile::getNotifications();
    // On Android neither callback may run, and the kept setting stays absent although the game
    // reports itself registered.
    notifications.registerForRemoteNotification([] { FAIL(); }, [] { FAIL(); });
    EXPECT_TRUE(notifications.isEnableRemoteNotification());
    EXPECT_EQ(setting("registredForRemoteNotifiaction"), std::nullopt);
    EXPECT_TRUE(notifications.isRegistredForRemoteNotifications());

    // The storage is emptied before the platform changes, so nothing saved under Android can pass
    // for an iOS registration.
    device = Value::object();
    config.set("buildType", "4");
    bridge.install(host, ScriptedBridge::IOS);
    boot();
    mobile::MobileNotifications& onIos = Mobile::getNotifications();
    EXPECT_FALSE(onIos.isRegistredForRemoteNotifications());
    std::vector<std::string> heard;
    // An answer with an error runs the second callback and stores 0; an empty object runs the
    // first and stores 1. The refusal comes first, which also shows that a later success replaces
    // the stored 0.
    for (const char* answer : {R"({"error":"denied"})", "{}"}) {
        onIos.registerForRemoteNotification([&] { heard.emplace_back("yes"); }, [&] { heard.emplace_back("no"); });
        bridge.answer("registerPushNotif", answer);
        heard.push_back(setting("registredForRemoteNotifiaction").value_or("none"));
    }
    EXPECT_THAT(heard, ElementsAre("no", "0", "yes", "1"));
    EXPECT_TRUE(onIos.isRegistredForRemoteNotifications());
}

// Each save of userUid is noted together with whether the game was loaded at that moment, so a
// save made too early would read "loading" and break the match. Two saves are expected: one from
// the start and one from the trip to the background and back.
TEST_F(PhoneServicesTest, TheDeviceKeepsThePlayersServerUidFromTheLoadedGameOn) {
    std::vector<std::string> saved;
    bridge.handlers["saveSettings"] = [&](const ScriptedBridge::Arguments& key) {
        if (key.at(0).toText() == "userUid") {
            saved.push_back(fmt::format("{} {}", core::Game::isLoaded() ? "loaded" : "loading", key.at(1).toText()));
        }
        return Value();
    };
    bridge.install(host, ScriptedBridge::ANDROID);
    boot();
    const std::string uid = social::Social::serverUid();
    ASSERT_FALSE(uid.empty());
    runtime().setActive(false);
    runtime().setActive(true);
    EXPECT_THAT(saved, ElementsAre("loaded " + uid, "loaded " + uid));
}

TEST_F(PhoneServicesTest, NotificationsAreThinnedAndKeptOutOfTheNight) {
    launch();
    const std::int64_t now = mobile::MobileNotification::getTimeNow();
    // Seconds left until the next multiple of 86400. With now % 86400 at 50000 this is 36400, so
    // offsets built on it hit the same hour whatever time the host starts at.
    const std::int64_t midnight = 86400 - now % 86400;
    // Turns offsets from now into schedules and the result back into offsets, so the expectations
    // need no absolute times.
    const auto concrete = [now](std::initializer_list<std::int64_t> offsets) {
        mobile::NotificationSchedules schedules;
        for (const std::int64_t offset : offsets) {
            schedules.push_back({0, "", now + offset, ""});
        }
        std::vector<std::int64_t> result;
        for (const auto& schedule : mobile::MobileNotifications::createConcreteSchedules(schedules)) {
            result.push_back(schedule.timestamp - now);
        }
        return result;
    };
    // The input is unsorted but the result ascends. Of the neighbours 25 and 26 the later one
    // stays, 3 and 7 leave a single notification at 10, and 100 stands far enough apart to be
    // untouched.
    EXPECT_THAT(concrete({100, 3, 26, 7, 25}), ElementsAre(10, 26, 100));
    // One second before midnight is still allowed. Two and five o'clock both fall in the night,
    // are moved to eight and then merge into one notification.
    EXPECT_THAT(concrete({midnight - 1, midnight + 2 * 3600, midnight + 5 * 3600}),
                ElementsAre(midnight - 1, midnight + 8 * 3600));
}

// Entry 4 shows up in the calls as 4000 and 4001, and its text is scheduled twice, one day apart:
// 1750000600 + 86400 = 1750087000. The calls of the start are taken beforehand, so the list holds
// just what going to the background causes.
TEST_F(PhoneServicesTest, NotificationsAreScheduledWhileTheGameIsAway) {
    bridge.install(host, ScriptedBridge::ANDROID);
    boot();
    const auto content = [](int) { return mobile::MobileNotificationData{1'750'000'600, "Boo"}; };
    Mobile::getNotifications().allNotifications.emplace_back(4, "daily", content, 1);
    bridge.takeCalls();
    runtime().setActive(false);
    EXPECT_THAT(bridge.takeCalls(), ElementsAre(HasSubstr("4000"), HasSubstr("4001"), HasSubstr(R"("Boo",1750000600)"),
                                                HasSubstr(R"("Boo",1750087000)"), "setBadgeNb(0)"));
}

// The first token arrives twice, as the answer to fcmGetToken and again as a status, and the
// second arrives once. Three arrivals must therefore log two refreshes. The last pattern looks for
// the part that both tokens share and for the start of the advert id.
TEST_F(PhoneServicesTest, APushTokenIsSentOnceAndNeitherItNorTheAdvertIdIsLogged) {
    bridge.install(host, ScriptedBridge::ANDROID);
    boot();
    bridge.answer("fcmGetToken", R"({"token":"first-push-address"})");
    bridge.answer("getAdvertId", R"({"advertId":"38400000-8cf0"})");
    for (const char* token : {"first-push-address", "second-push-address"}) {
        bridge.sendStatus(extensions::Firebase::EXTENSION_ID, "fcm_token_refresh",
                          fmt::format(R"({{"token":"{}"}})", token));
    }
    host.run(1);
    const std::string& log = host.console();
    EXPECT_THAT(log, testing::ContainsRegex("token refreshed.*token refreshed"));
    EXPECT_THAT(log, Not(testing::ContainsRegex("token refreshed.*token refreshed.*token refreshed")));
    EXPECT_THAT(log, Not(testing::ContainsRegex("push-address|38400000")));
}

// One server answer is read twice, before and after the Play Games sign-in. The score of 12 may be
// reported once over both reads, because the expectation is set before the first of them.
TEST_F(PhoneServicesTest, AnAnswersEventsAndScoresReachTheirServices) {
    testing::NiceMock<MockPlayGames> playGames;
    bridge.install(host, ScriptedBridge::ANDROID);
    provideMore = [&] { providePort<extensions::PlayGamesService>(playGames); };
    boot();
    // The level is a number here, but the device call must carry it as the text "5".
    const Value event = Value::object({{"ev_name", "won"}, {"ev_data", Value::object({{"lvl", 5}})}});
    const Value score = Value::object({{"name", "any"}, {"data", Value::object({{"cnt", 12}})}});
    const Value answer = Value::object({{"facebook_event", Value::array({event})},
                                        {"fb_event", Value::array({event})},
                                        {"fb_rating", Value::array({score})}});
    EXPECT_CALL(playGames, reportScore("sandbox-leaderboard", 12)).Times(1);
    bridge.takeCalls();
    model::AMF::read(answer);
    // The bridge calls are compared after the first read alone, so the second read does not add to
    // this list.
    EXPECT_THAT(bridge.takeCalls(), ElementsAre(HasSubstr(R"("5")"), HasSubstr("won")));

    MockPlayGames::Response signedIn;
    signedIn.code = "ON_SIGN_IN_SUCCESS";
    playGames.onSignEvent(signedIn);
    model::AMF::read(answer);
}

// Level 17 has low memory and no video. Level 19 is in the band before low memory and loses video
// just on the listed model. With level -1 neither memory flag is set, and even that model keeps
// video.
TEST_F(PhoneServicesTest, OldAndroidDevicesGetNoVideo) {
    struct Case {
        int level;
        const char* model;
        bool video, lowMemory, preLowMemory;
    };
    bridge.install(host, ScriptedBridge::ANDROID);
    for (const Case& device : {Case{17, "Other", false, true, false}, Case{19, "GT-P5110", false, false, true},
                               Case{19, "Other", true, false, true}, Case{-1, "GT-P5110", true, false, false}}) {
        // The results are replaced before launch(), so every case starts with its own device
        // facts.
        bridge.results["getAndroidSDKVersion"] = device.level;
        bridge.results["getDeviceInfo"] = fmt::format(R"({{"brand":"Samsung","model":"{}"}})", device.model);
        launch();
        EXPECT_EQ(Mobile::getSystemUtils().isAvailableVideoPlayer(), device.video) << device.level << device.model;
        EXPECT_EQ(Mobile::getDeviceInfo().isLowMemory(), device.lowMemory) << device.level;
        EXPECT_EQ(Mobile::getDeviceInfo().isPreLowMemory(), device.preLowMemory) << device.level;
    }
}

// The intro is skipped when level 17 and a hardware video plane come together; changing either one
// lets the video play. A skipped intro still reports its start, so a caller hears both callbacks
// in their usual order. In the other cases the video has not ended after run(1), which leaves
// "start " alone.
TEST_F(PhoneServicesTest, OnlyTheHardwareVideoPlaneOfADeviceThatFailsAtVideoSkipsTheIntro) {
    struct Case {
        int level, videoPlanes;
        const char* heard;
    };
    bridge.install(host, ScriptedBridge::ANDROID);
    for (const Case& device : {Case{17, 1, "start end"}, Case{17, 0, "start "}, Case{19, 1, "start "}}) {
        bridge.results["getAndroidSDKVersion"] = device.level;
        host.setup().device.videoPlanes = device.videoPlanes;
        boot();
        std::string heard;
        const auto player = Display::current().overlay().addChild(create<gui::NativeVideoPlayer>(true));
        player->play(
            core::Settings::getResourceUrl("video/intro.mp4"), [&] { heard += "start "; }, [&] { heard += "end"; });
        host.run(1);
        EXPECT_EQ(heard, device.heard) << device.level << " " << device.videoPlanes;
    }
}

// The insets scale with the screen: the 828-wide phone gets two thirds of the figures of the
// 1125-wide one, 88 for 132, 68 for 102 and 42 for 63. A device without a notch still gets the
// larger set, so callers that care about the notch must ask isIPhoneXVariant() as well.
TEST_F(PhoneServicesTest, SafeAreasFollowTheScreensSizeAndTurn) {
    using mobile::MobileUtils;
    struct Case {
        DeviceFacts device;
        bool notch;
        int portraitTop, portraitBottom, landscapeBottom;
    };
    const std::vector<Case> cases{
        {{.manufacturer = "iOS", .screenWidth = 1125, .screenHeight = 2436, .dpi = 480}, true, 132, 102, 63},
        {{.manufacturer = "iOS", .screenWidth = 828, .screenHeight = 1792, .dpi = 326}, true, 88, 68, 42},
        {{.manufacturer = "iOS", .screenWidth = 750, .screenHeight = 1334, .dpi = 326}, false, 132, 102, 63},
        {{}, false, 132, 102, 63}};
    for (const auto& [device, notch, portraitTop, portraitBottom, landscapeBottom] : cases) {
        host.setup().device = device;
        launch();
        EXPECT_EQ(MobileUtils::isIPhoneXVariant(), notch) << device.screenHeight;
        EXPECT_EQ(MobileUtils::getIphoneSafeAreaTop(), portraitTop) << device.screenHeight;
        EXPECT_EQ(MobileUtils::getIphoneSafeAreaBottom(), portraitBottom) << device.screenHeight;
        EXPECT_EQ(MobileUtils::getDP(device.dpi), 160) << device.dpi;
        // Swapping width and height turns the screen without a new launch, so the insets have to
        // be worked out from the current size. In landscape the top inset is 0 and the bottom one
        // shrinks.
        Display::current().resize(device.screenHeight, device.screenWidth);
        EXPECT_EQ(MobileUtils::getIphoneSafeAreaTop(), 0);
        EXPECT_EQ(MobileUtils::getIphoneSafeAreaBottom(), landscapeBottom) << device.screenHeight;
    }
}

// The button shows by default, and neither an empty answer nor one without the key ipng may change
// that. The value 0 arrives as text and hides it.
TEST_F(PhoneServicesTest, TheServerMayHideTheNewGameButton) {
    mobile::MobileServerSettings settings;
    settings.update(Value());
    settings.update(Value::object({{"other", 1}}));
    EXPECT_TRUE(settings.getShowPlusNewGame());
    settings.update(Value::object({{"ipng", Value::object({{"val", "0"}})}}));
    EXPECT_FALSE(settings.getShowPlusNewGame());
}

// After the start's calls are taken, three requests must give exactly three device calls in the
// order they were made. The level is passed on as text, as in ["5"].
TEST_F(PhoneServicesTest, ServicesThatNoScreenUsesStillReachTheDevice) {
    bridge.install(host, ScriptedBridge::ANDROID);
    bridge.results["getIDFA"] = "38400000-8cf0";
    boot();
    bridge.takeCalls();
    Mobile::getAnalytics().onLevelup(5);
    Mobile::getSystemUtils().showRateApp();
    Mobile::getCustom()->toast("Boo");
    EXPECT_THAT(bridge.takeCalls(),
                ElementsAre(R"(fbLogEvent("fb_mobile_level_achieved",0,["level"],["5"]))",
                            HasSubstr(R"(rateApp("org.rollgrave.game","Enjoying Rollgrave?")"), R"(toast("Boo"))"));
    EXPECT_EQ(Mobile::getSystemUtils().getIDFAorMAC(), "38400000-8cf0");

    bridge.results["isImmersiveModeSupported"] = true;
    bridge.results["immersiveMode"] = true;
    // The state is set to Normal first, so that the full-screen state checked below can come only
    // from nativeFullScreen().
    runState<NativeStage>().displayState = NativeStage::DisplayState::Normal;
    Mobile::getSystemUtils().nativeFullScreen();
    EXPECT_EQ(runState<NativeStage>().displayState, NativeStage::DisplayState::FullScreenInteractive);

    std::string loggedOut;
    // The outcome comes through a callback, so it is read after the host has run.
    Mobile::getSocialConnector().onExit().then([&] { loggedOut = "yes"; }, [&] { loggedOut = "refused"; });
    host.run(1);
    EXPECT_EQ(loggedOut, "yes");
}

// Three sign-ins may reach the device twice. The first throws, is logged and frees the way for the
// second; the second stays open, so the third must not ask again. A third call to
// authenticateLocalPlayer would break the expectation.
TEST_F(PhoneServicesTest, GameCenterRunsOneSignInAtATime) {
    MockGameCenter center;
    config.set("buildType", "4");
    provideMore = [&] { providePort<extensions::GameCenterExtension>(center); };
    boot();
    EXPECT_FALSE(Mobile::getCustom());
    EXPECT_CALL(center, authenticateLocalPlayer).WillOnce(testing::Throw(std::runtime_error("busy"))).WillOnce([] {});
    int signedIn = 0;
    for (int attempt = 0; attempt < 3; ++attempt) {
        Mobile::getGooglePlayGames()->signIn([&](const Value&) { ++signedIn; }, {});
    }
    // The event is sent twice, yet the success callback may run once in total, so a finished
    // sign-in must not keep its listener.
    center.dispatchEventWith(MockGameCenter::AUTHENTICATED);
    center.dispatchEventWith(MockGameCenter::AUTHENTICATED);
    EXPECT_EQ(signedIn, 1);
    expectProblems(host, {"[MobileIosGameCenter] Error: busy"});
}

} // namespace

} // namespace rollgrave::test
