/*
 * Checks how a configuration from the server becomes typed settings, and how addresses, built-in
 * texts and the consent question follow from them. Settings::init applies a parsed object to one
 * shared Settings, so successive calls within a test build on each other. Some answers also depend
 * on the ports and on the current BuildConfig, which the tests replace.
 */
#include "core/settings/Settings.h"

#include "core/log/Redactor.h"
#include "core/ports/MobilePort.h"
#include "core/ports/PlayerPort.h"
#include "core/settings/MobileSettings.h"
#include "engine/base/Json.h"
#include "support/RuntimeTest.h"

namespace rollgrave::core {
namespace {

using SettingsTest = test::RuntimeTest;
using testing::ElementsAre;

TEST_F(SettingsTest, ServerValuesAreConvertedAndAbsentOnesKeepTheirDefaults) {
    // Texts and numbers are both accepted: "0" switches off, "2" switches on, and "5.9" is cut to
    // 5. The button time comes in milliseconds and is kept in seconds, 3500 becoming 3.5. A null
    // leaves the setting as it was, but an empty list or a 0 is a value and is applied.
    Settings::init(
        parseJson(R"({"native_sound": "0", "log_errors": "2", "flashlog": null, "show_continue_button_time": 3500,
        "ribbon_time": 0, "maxenrg": "5.9", "rewards_disable_interstitial": [], "rate_us_window": ["4", 9],
        "ad_source": {"ad_source1": "first", "ad_source3": "third"}, "balls": {"item2": 8, "item1": "7"},
        "openGraph": {"win:level": "1", "buy:ball": 0}})"));
    const Settings& settings = Settings::get();
    EXPECT_FALSE(settings.NATIVE_SOUND);
    EXPECT_TRUE(settings.LOG_ERRORS && settings.FLASH_LOG && settings.NEED_INTRO);
    EXPECT_EQ(settings.SHOW_CONTINUE_BUTTON_TIME, 3.5);
    EXPECT_EQ(settings.RIBBON_TIME, 0);
    EXPECT_EQ(settings.MAX_ENERGY, 5);
    EXPECT_THAT(settings.REWARDS_DISABLE_INTERSTITIAL, ElementsAre());
    EXPECT_THAT(settings.RATE_US_LEVELS, ElementsAre(4, 9));
    // The numbered sources are read until the first gap: ad_source2 is missing, so ad_source3 is
    // not reached.
    EXPECT_THAT(settings.MEDIATORS, ElementsAre("first"));
    // The order follows the number in the key, not the place in the object, so item1 with 7 comes
    // before item2.
    EXPECT_THAT(settings.BALLS_SEQUENCE, ElementsAre(7, 8));
    // The two names are joined with a colon to find the key "win:level".
    EXPECT_TRUE(Settings::postOpenGraph("win", "level"));
    EXPECT_FALSE(Settings::postOpenGraph("buy", "ball"));
}

TEST_F(SettingsTest, TheInvitationAndIconTextsAreSetByEveryConfiguration) {
    Settings& settings = Settings::get();
    // These four are set on each init, so a key that is absent or null clears the earlier text.
    settings.VIRAL_ICON_PATH = settings.FCM_INVITE_URL = settings.FCM_INVITE_IMG = settings.flashVersion = "earlier";
    settings.SHOW_START_PAY_WINDOW = "sub";
    Settings::init(parseJson(R"({"fcm_invite_url": "https://invite.example", "FlashVersion": null})"));
    EXPECT_EQ(settings.VIRAL_ICON_PATH, "");
    EXPECT_EQ(settings.FCM_INVITE_URL, "https://invite.example");
    EXPECT_EQ(settings.FCM_INVITE_IMG, "");
    EXPECT_EQ(settings.flashVersion, "");
    EXPECT_EQ(settings.SHOW_START_PAY_WINDOW, "sub") << "other keys are applied only when present";
}

TEST_F(SettingsTest, ConsentIsAskedOnlyWithBothLinksUntilGivenOrWaived) {
    struct Consented : MobilePort {
        std::optional<std::string> getSettings(std::string_view) override { return "1"; }
    };
    Settings::init(Value::object({{"gdpr_term1", "https://terms"}}));
    EXPECT_FALSE(Settings::needToShowGDPR());
    // This configuration brings the second link alone. The first is still there from the init
    // before, and so both are known.
    Settings::init(Value::object({{"gdpr_term2", "https://privacy"}}));
    EXPECT_TRUE(Settings::needToShowGDPR());
    Settings::get().NEED_GDPR_FROM_SERVER = false;
    EXPECT_FALSE(Settings::needToShowGDPR());
    Settings::get().NEED_GDPR_FROM_SERVER = true;
    providePort<MobilePort>(std::make_shared<Consented>());
    EXPECT_FALSE(Settings::needToShowGDPR());
}

TEST_F(SettingsTest, TheBuiltInTextsSpeakThePlayersLanguageAndEnglishForAnyOther) {
    const auto texts = [](std::string_view locale) {
        // Set before the texts are fetched, because they are chosen by the current locale.
        Settings::get().LOCALE = locale;
        return std::vector{Settings::getNoInternetText(), Settings::getNoInternetBtnText(),
                           Settings::getLoadFailedText()};
    };
    EXPECT_THAT(texts("pl"), ElementsAre(testing::StartsWith("Sprawdź"), "Odśwież", testing::StartsWith("Nie udało")));
    EXPECT_THAT(texts("ja"), ElementsAre(testing::StartsWith("Make sure"), "Update", testing::StartsWith("The game")));
    // A language added to the list must come with all three texts, or this loop fails.
    for (const std::string_view locale : Settings::LANG_AVAILABLE) {
        EXPECT_THAT(texts(locale), testing::Each(testing::Not(testing::IsEmpty()))) << locale;
    }
}

TEST_F(SettingsTest, PathsBecomeAddresses) {
    struct OnVk : PlayerPort {
        bool isOnVk() const override { return true; }
    };
    Settings::init(Value::object({{"viral_path", "posts"}}));
    // A relative path is put under the base "../swf/", while a full address is passed through
    // unchanged.
    EXPECT_EQ(Settings::getResourceUrl("hud/hud_0.png"), "../swf/hud/hud_0.png");
    EXPECT_EQ(Settings::getResourceUrl("https://cdn.example/a.png"), "https://cdn.example/a.png");
    // The viral path goes between the base and the name, and the ending .png is added.
    EXPECT_EQ(Settings::getIconUrl("wall/win", true), "../swf/posts/wall/win.png");
    EXPECT_EQ(Settings::getAvaUrl("3"), "img/avatars/ava_3.png");

    Settings::get().GLOBAL_PARTS_URL.reset();
    // Without GLOBAL_PARTS_URL the avatar path falls back on the base that other resources use.
    EXPECT_EQ(Settings::getAvaUrl("3"), "../swf/img/avatars/ava_3.png");
    Settings::get().VK_VIRAL_URLS["win"] = "photo1_2";
    providePort<PlayerPort>(std::make_shared<OnVk>());
    // On VK the last part of the path, "win", is the key into VK_VIRAL_URLS, and the entry is
    // returned as it stands.
    EXPECT_EQ(Settings::getIconUrl("wall/win"), "photo1_2");
}

TEST_F(SettingsTest, AConfigurationOverridesTheDefaultsAndItsSecretsStayOutOfTheLog) {
    BuildConfig::fromJson(
        R"({"serverUrl": "http://example.test", "secretKey": "open-sesame", "buildType": 4, "vk": {"appId": 77}})")
        .makeCurrent();
    // The address is built from the configured serverUrl, so overriding that one setting moves it
    // too.
    EXPECT_EQ(MobileSettings::getFBMobileOgUrl(), "http://example.test/fb/api_og.php");
    // The id was given as a number and is read back as text.
    EXPECT_EQ(MobileSettings::getVkAppId(), "77");
    EXPECT_EQ(BuildConfig::current().buildType(), BuildType::MOBILE_IOS);
    // No credential name stands beside the key here, so it can be hidden only because its value
    // was remembered as a secret.
    EXPECT_EQ(redact("salted with " + MobileSettings::SECRET_KEY()), "salted with ***");
}

TEST_F(SettingsTest, ABadConfigurationIsRefusedWithTheReason) {
    // A name must match exactly, so "appid" is refused where "appId" is a setting, and the message
    // gives its full path. A build type of 6 lies just past the range, and null does not count as
    // a text.
    const std::pair<const char*, const char*> cases[] = {
        {"{", "not a JSON object"},
        {"[]", "not a JSON object"},
        {R"({"vk": {"appid": "1"}})", R"(no setting "vk.appid")"},
        {R"({"buildType": 6})", "from 1 to 5"},
        {R"({"serverUrl": ""})", "must begin with http"},
        {R"({"secretKey": null})", "a text or a number"},
    };
    for (const auto& entry : cases) {
        EXPECT_THAT([&] { BuildConfig::fromJson(entry.first); },
                    testing::ThrowsMessage<ConfigError>(testing::HasSubstr(entry.second)));
    }
    // A file that cannot be read raises the same error type as bad content, so a caller needs one
    // handler for both.
    EXPECT_THROW(BuildConfig::fromFile("/no/such/file.json"), ConfigError);
}

} // namespace
} // namespace rollgrave::core
