/*
 * Runs the wrappers of the native extensions over a scripted bridge, which records each call as
 * text, returns the results it was given, and lets a test send answers and status codes back.
 * Calls are compared as strings, and whatever comes back to the game is gathered in heard in the
 * order of its arrival. Most tests choose a platform with runOn before they touch a wrapper, since
 * wrappers are made on first use and keep their state until the next restart.
 */
#include "engine/base/Json.h"
#include "engine/base/Text.h"
#include "extensions/adverts/AdOwn.h"
#include "extensions/adverts/AudienceNetwork.h"
#include "extensions/device/CustomHelper.h"
#include "extensions/device/PushNotification.h"
#include "extensions/networks/Facebook.h"
#include "extensions/networks/Vkontakte.h"
#include "extensions/services/ANRWatchDog.h"
#include "extensions/services/Firebase.h"
#include "extensions/services/SupportChat.h"
#include "support/RuntimeTest.h"
#include "support/ScriptedBridge.h"

namespace rollgrave::test {

using namespace extensions;
using testing::ElementsAre;
using testing::HasSubstr;

class Wrappers : public RuntimeTest {
protected:
    // The body runs before the members are destroyed, so the wrappers are let go while the bridge
    // and heard, which their callbacks refer to, still exist.
    ~Wrappers() override { restart(); }

    // The bridge has to be in place before the restart, so that the wrappers of the new run find
    // it and the chosen manufacturer.
    void runOn(std::string_view manufacturer) {
        bridge.install(host, manufacturer);
        restart();
    }
    void hear(EventDispatcher& source, std::initializer_list<std::string_view> types) {
        for (const std::string_view type : types) {
            source.addEventListener(type, [this](Event& event) {
                heard.push_back(std::string(event.type()) + " " + toJson(event.data()));
            });
        }
    }

    ScriptedBridge bridge;
    std::vector<std::string> heard;
    AnswerCallback ok = [this](const Value& data) { heard.push_back("ok " + toJson(data)); };
    AnswerCallback fail = [this](const Value& data) { heard.push_back("fail " + toJson(data)); };
};

TEST_F(Wrappers, SpeakEachPlatformsDialect) {
    const auto notify = [](int id) { PushNotification::getInstance().sendLocalNotification({"m", 9, "t", {}, id}); };
    const struct {
        Callback operation;
        std::string android;
        // A row with one string expects the same calls on both platforms. An empty string is an
        // expectation too: the operation must not reach the bridge there.
        std::string ios = android;
    } cases[] = {
        {[&] { notify(0); }, R"(sendLocalNotification("m",9,"t",0))"},
        {[&] { notify(7); }, R"(sendLocalNotification("m",9,"t",0,7,null,null,null,8183085,65280,null,null,null))",
         R"(sendLocalNotification("m",9,"t",0,7))"},
        {[] { PushNotification::getInstance().cancelLocalNotification(); }, "cancelLocalNotification()"},
        {[] {
             PushNotification::getInstance().getAppPermissions({"a", "b"});
         },
         R"(getAppPermissions("a|b"))", ""},
        {[] { PushNotification::getInstance().rateAppForced(std::nullopt); }, ""},
        {[] { PushNotification::getInstance().getApplicationSettings().saveSettings("k", {}); },
         R"(saveSettings("k",null))"},
        {[] { Firebase::getInstance().registerPush({}, {}); }, "init()", "init()registerPushNotif(<callback>)"},
        {[] { Facebook::getInstance().init("1", {}, {}, true); }, R"(setWebOnly(true)initFB("1",<callback>))",
         R"(initFB("1",<callback>))"},
        {[] { Facebook::getInstance().login({}, {}); }, R"(login(<callback>,"public_profile,user_friends,email"))"},
        {[] {
             // The parameters travel as two lists of equal length, names and values. The empty
             // text is left out together with its name, while null is sent as the word "null".
             Facebook::getInstance().logEvent("e", 2, Value::object({{"a", nullptr}, {"b", ""}, {"c", 1}}));
         },
         R"(fbLogEvent("e",2,["a","c"],["null","1"]))"},
        {[] { Facebook::getInstance().hasNetwork(); }, "", "hasNetworkConnection()"},
        {[] { Vkontakte::getInstance().invite("m", "d", {}, {}); },
         R"(appRequest("m","d",null,null,null,2,<callback>))", R"(VK_appRequest("m","d",null,null,null,2,<callback>))"},
        {[] {
             Vkontakte::getInstance().openGraph({1, 2, 3, 4, 5}, {}, {});
         },
         "opengraph(1,2,3,4,5,<callback>)"},
        {[] { support::SupportChat::getInstance().goToSupport("u", "p"); }, R"(goToSupport("u","p",<callback>))",
         R"(goToSupport("u","p","{}",<callback>))"},
        {[] {
             // Only the first init counts. The log before it makes no call, and the second one,
             // with 1, neither makes another watchdog nor changes the 5000.
             auto& watchDog = anr::ANRWatchDog::getInstance();
             watchDog.log("too early");
             watchDog.init();
             watchDog.init(1);
             watchDog.setURL("u");
         },
         R"(ANRWatchDog_new(5000,false)ANRWatchDog_set_url("u"))", ""},
        {[] {
             adOwn::AdVostrel::getInstance().initialize("u", Value::object({{"a", 1}, {"b", "x&"}}));
         },
         R"(OwnAds_initialize("u","a=1&b=x&"))"},
        {[] { adOwn::InterstitialAd().setData(Value::object()); }, R"(InterstitialAd_new()RewardAd_setData("{}"))"},
        {[] { audienceNetwork::RewardVideoAd("p").show(); }, R"(RewardVideoAd.new("p")RewardVideoAd.show())"},
    };
    for (const std::string_view platform : {ScriptedBridge::ANDROID, ScriptedBridge::IOS}) {
        runOn(platform);
        // The push wrapper makes calls of its own when it is created. It is made here and those
        // calls are thrown away, or they would be counted in the first row.
        PushNotification::getInstance();
        bridge.takeCalls();
        for (const auto& [operation, android, ios] : cases) {
            operation();
            // The calls of one operation are joined without a separator, so a row such as
            // "init()registerPushNotif(<callback>)" fixes their order as well as their number.
            EXPECT_EQ(join(bridge.takeCalls(), ""), platform == ScriptedBridge::IOS ? ios : android) << platform;
        }
    }
}

TEST_F(Wrappers, SortEachAnswerOnceIntoSuccessOrFailure) {
    runOn(ScriptedBridge::ANDROID);
    // A missing status counts as success, and so does an error that is null. Any other error means
    // failure, even 0, as does a bare null in place of an object.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"status":"ok","error":null})", "ok "},
        {"{}", "ok "},
        {R"({"status":"canceled"})", "fail "},
        {R"({"error":0})", "fail "},
        {"null", "fail "},
    };
    for (const auto& [json, outcome] : cases) {
        CustomHelper::getInstance().init(ok, fail);
        bridge.answer("initCustom", json);
        // The second answer to the same call must find no callback left. ElementsAre allows one
        // entry, and the exchange empties heard for the next row.
        bridge.answer("initCustom", json);
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre(outcome + json));
    }

    CustomHelper::getInstance().init(ok, fail);
    // Once its callback is removed, the call is answered neither way, so the "{}" leaves no trace
    // in heard. The text that is not JSON goes to fail, with a message that names the call.
    bridge.sendStatus(CustomHelper::EXTENSION_ID, "FORCE_REMOVE_CALLBACK", bridge.callbackOf("initCustom"));
    bridge.answer("initCustom", "{}");
    CustomHelper::getInstance().init(ok, fail);
    bridge.answer("initCustom", "abc");
    EXPECT_THAT(heard,
                ElementsAre(testing::ContainsRegex(R"(^fail .*Error Parse JSON from callback7_[0-9]+ \(init\))")));
}

TEST_F(Wrappers, TurnStatusCodesIntoEvents) {
    runOn(ScriptedBridge::ANDROID);
    hear(Vkontakte::getInstance(), {"logError", "logInfo", "tokenExpired", "captchaShowed"});
    // The first letter of a LOGGING text can set its level: the E of "Eoops" is cut off and makes
    // it an error, while "Hello" stays whole and becomes plain information.
    for (const auto& [code, level] :
         {std::pair("LOGGING", "Eoops"), {"LOGGING", "Hello"}, {"TOKEN_EXPIRED", ""}, {"captchaShowCallback", ""}}) {
        bridge.sendStatus(Vkontakte::EXTENSION_ID, code, level);
    }
    Firebase::getInstance().init(ok, fail);
    // A token message that cannot be read does not use up the callbacks, so the valid one after it
    // still gets its ok.
    bridge.sendStatus(Firebase::EXTENSION_ID, "fcm_token_refresh", "not json");
    bridge.sendStatus(Firebase::EXTENSION_ID, "fcm_token_refresh", R"({"token":"t"})");
    hear(audienceNetwork::AudienceNetworkAds::getInstance(), {"AudienceStatusDisplayed"});
    // Here the event is sent even though its text cannot be read, with null for its data. An
    // advert's error, below, falls back to the code -1 in the same case.
    bridge.sendStatus(audienceNetwork::EXTENSION_ID, "AudienceStatusDisplayed", "not json");

    adOwn::RewardAd advert;
    advert.addEventListener(
        "OnAdError", [&](Event& event) { heard.push_back(std::to_string(dynamic_cast<ErrorAdEvent&>(event).code())); });
    bridge.sendStatus(adOwn::EXTENSION_ID, "OnAdError", R"({"code":3})");
    bridge.sendStatus(adOwn::EXTENSION_ID, "OnAdError", "not json");

    EXPECT_THAT(heard,
                ElementsAre(R"(logError "oops")", R"(logInfo "Hello")", "tokenExpired null", "captchaShowed null",
                            R"(ok {"token":"t"})", "AudienceStatusDisplayed null", "3", "-1"));
}

TEST_F(Wrappers, AnAdvertHearsOnlyItsOwnEventsAndTheyTellItsKind) {
    using namespace audienceNetwork;
    runOn(ScriptedBridge::ANDROID);
    RewardVideoAd video("p");
    for (const std::string_view type : AudienceNetworkEvent::EVENT_TYPES) {
        video.addEventListener(type, [&](Event& event) {
            const auto& adEvent = dynamic_cast<AdEvent&>(event);
            // The event leads back to the very advert that sent it: reward finds the video, and
            // interstitial finds nothing, so a listener can tell the kinds apart.
            EXPECT_TRUE(reward(adEvent) == &video && !interstitial(adEvent));
            heard.push_back(std::string(event.type()) + " " + toJson(event.data()));
        });
    }
    // The first code concerns the network as a whole and never reaches the advert. Of the other
    // two, only the error passes its data on; the loaded event drops it.
    for (const char* code : {"AudienceStatusDisplayed", "AudienceStatusAdLoaded", "AudienceStatusError"}) {
        bridge.sendStatus(EXTENSION_ID, code, R"({"code":0})");
    }
    EXPECT_THAT(heard, ElementsAre("AudienceStatusAdLoaded null", R"(AudienceStatusError {"code":0})"));
}

TEST_F(Wrappers, FullScreenNeedsImmersiveModeAndAStage) {
    bridge.results = {{"isImmersiveModeSupported", true},
                      {"immersiveMode", true},
                      {"immersiveWidth", 720.5},
                      {"immersiveHeight", 1280}};
    runOn(ScriptedBridge::ANDROID);
    AndroidFullScreen& screen = PushNotification::getInstance().getAndroidFullScreen();
    // The phone agrees to the immersive mode, yet the answer is no until there is a stage whose
    // display state can be changed.
    EXPECT_FALSE(screen.fullScreen());
    EXPECT_THAT(bridge.takeCalls(),
                ElementsAre("initFullscreenLib()", "isImmersiveModeSupported()", "immersiveMode(true)"));

    NativeStage stage;
    screen.setStage(&stage);
    EXPECT_TRUE(screen.fullScreen());
    EXPECT_EQ(stage.displayState, NativeStage::DisplayState::FullScreenInteractive);
    screen.showSystemUI();
    EXPECT_EQ(stage.displayState, NativeStage::DisplayState::Normal);
    // The height of 1280 comes through as the bridge gave it, whereas the width of 720.5, which is
    // no whole number, is answered with 1080.
    EXPECT_EQ(std::pair(screen.fullScreenWidth(), screen.fullScreenHeight()), std::pair(1080, 1280));
}

TEST_F(Wrappers, AStatusCodeCannotPoseAsTheLifecycle) {
    runOn(ScriptedBridge::ANDROID);
    PushNotification::getInstance().addEventListener("RateAppEvent", [&](Event& event) {
        heard.push_back(toJson(dynamic_cast<PushNotificationEvent&>(event).parameters));
    });
    hear(runtime(), {"deactivate", "androidWindowFocusIn"});
    // All three codes come from the push extension with the text "2". "deactivate" must not reach
    // the runtime, the focus event does but without the text, and RATE_APP becomes an event with
    // the number 2 as its result.
    for (const char* code : {"deactivate", "androidWindowFocusIn", "RATE_APP"}) {
        bridge.sendStatus(PushNotification::EXTENSION_ID, code, "2");
    }
    EXPECT_THAT(heard, ElementsAre("androidWindowFocusIn null", R"({"result":2})"));
}

TEST_F(Wrappers, AnswerNeutrallyOnAPhoneWithoutTheirExtension) {
    bridge.missingExtensions = {std::string(PushNotification::EXTENSION_ID), std::string(Facebook::EXTENSION_ID),
                                std::string(anr::ANRWatchDog::EXTENSION_ID)};
    runOn(ScriptedBridge::ANDROID);
    PushNotification& push = PushNotification::getInstance();
    // Without the extension each question has a neutral answer, so callers need no check of their
    // own. The watchdog is the exception: asking for it throws.
    EXPECT_EQ(push.getAndroidSDKVersion(), -1);
    EXPECT_EQ(push.getDeviceInfo().brand, "Unknow Brand");
    EXPECT_EQ(push.getApplicationSettings().getSettings("gdpr"), std::nullopt);
    EXPECT_FALSE(push.getAndroidFullScreen().fullScreen());
    EXPECT_THROW(anr::ANRWatchDog::getInstance(), std::runtime_error);

    Facebook::getInstance().init("1", ok, fail);
    Facebook::getInstance().share("link", ok, fail);
    Facebook::getInstance().login(ok, fail);
    EXPECT_THAT(heard, ElementsAre("ok null", HasSubstr("Platform not supported")));
    EXPECT_THAT(bridge.takeCalls(), testing::IsEmpty());

    // A wrapper that found no context is not kept, so each call asks the bridge again, and the first that finds one is
    // kept. The push wrapper is kept either way.
    Facebook& without = Facebook::getInstance();
    EXPECT_NE(&Facebook::getInstance(), &without);
    EXPECT_EQ(&PushNotification::getInstance(), &push);
    bridge.missingExtensions.erase(std::string(Facebook::EXTENSION_ID));
    Facebook& found = Facebook::getInstance();
    EXPECT_TRUE(found.hasContext());
    EXPECT_EQ(&Facebook::getInstance(), &found);
    // The first wrapper must stay alive after getInstance has moved on to another, since callers
    // may still hold a reference to it. It does not gain a context later.
    EXPECT_FALSE(without.hasContext());
}

TEST_F(Wrappers, ReadTheDeviceDescriptionOnceAndSurviveGarbage) {
    bridge.results["getDeviceInfo"] = R"({"brand":"B","osVersionCode":"30"})";
    runOn(ScriptedBridge::ANDROID);
    EXPECT_EQ(PushNotification::getInstance().getDeviceInfo().model, std::nullopt);
    // The bridge now holds garbage, but the 30 from the first reading still stands, turned from
    // text into a number. Only the restart makes the wrapper read again, and then the version
    // falls back to -1.
    bridge.results["getDeviceInfo"] = "garbage";
    EXPECT_EQ(PushNotification::getInstance().getDeviceInfo().osVersionCode, 30);
    restart();
    EXPECT_EQ(PushNotification::getInstance().getDeviceInfo().osVersionCode, -1);
}

TEST_F(Wrappers, KeepSettingsInAFileOffThePhone) {
    const auto settings = []() -> ApplicationSettings& {
        return PushNotification::getInstance().getApplicationSettings();
    };
    // No platform is chosen here, so the settings live in this file. It starts out unreadable,
    // which must cost no more than a line in the console: the saves that follow still work.
    ASSERT_TRUE(runtime().storage().write("appSettings.amf", asBytes("garbage")));
    settings().saveSettings("gdpr", "1");
    settings().saveSettings("RateUs", "1");
    // Saving no value removes the key, and the restart below shows that the removal reached the
    // file.
    settings().saveSettings("RateUs", std::nullopt);
    EXPECT_THAT(host.console(), HasSubstr("Load Settings Error"));

    restart();
    EXPECT_EQ(settings().getSettings("gdpr"), "1");
    EXPECT_EQ(settings().getSettings("RateUs"), std::nullopt);
    settings().clearSettings();
    restart();
    EXPECT_EQ(settings().getSettings("gdpr"), std::nullopt);
}

} // namespace rollgrave::test
