/*
 * Runs the game inside a scripted web page, and its start-up options as a command line. The page
 * tests launch a build type, read what the game asked of the page from its recorded calls, and
 * answer through callGame(). The page exists only once a launch has provided it, so launchInPage()
 * comes before any use of it. The last test needs no page: it writes a config for each network and
 * compares the exit status and the error output.
 */
#include "core/Game.h"
#include "core/log/GlobalSettings.h"
#include "engine/base/Encoding.h"
#include "engine/display/Display.h"
#include "engine/display/texture/PictureCodec.h"
#include "engine/runtime/NativeStage.h"
#include "gui/art/PictureSources.h"
#include "host/HostOptions.h"
#include "model/controllers/BankController.h"
#include "model/user/UserData.h"
#include "social/Social.h"
#include "social/adapter/page/FBAvatarsHelper.h"
#include "social/adapter/page/WheelFix.h"
#include "support/ExpectedProblems.h"
#include "support/GameTest.h"
#include "support/ScriptedPage.h"

#include <CLI/CLI.hpp>
#include <array>
#include <fmt/format.h>

namespace rollgrave::test {
namespace {

class WebBuild : public GameTest {
protected:
    // Sets the build type and the port callback before launch(), which starts the game with them.
    // The viewer id "7" given here is the user id that the tests later expect.
    void launchInPage(const std::string& buildType) {
        config.set("buildType", buildType);
        providePorts = [this] { page = &ScriptedPage::provide(Value::object({{"sn", "gmr"}, {"viewer_id", "7"}})); };
        launch();
        host.run(1);
    }

    // Null until the callback from launchInPage() has run, and pointed at the newly provided page
    // on each launch. The fixture does not own it.
    ScriptedPage* page = nullptr;
};

TEST_F(WebBuild, OnlyAPortalsPageHearsHowFarTheGameHasCome) {
    showsScreens = true;
    for (const char* buildType : {"1", "3"}) {
        launchInPage(buildType);
        EXPECT_THAT(page->calls, testing::Not(testing::Contains("flashReady []"))) << buildType;
    }
    // Stands after the loop, so it speaks of the last launch, that of build type 3.
    EXPECT_EQ(core::Game::getExternalInterfaceController(), nullptr);

    launchInPage("2");
    EXPECT_THAT(page->calls, testing::IsSupersetOf({"flashReady []", "preloaderLoad []"}));
    EXPECT_EQ(social::Social::uid(), "7");
    page->callGame("onWP", parseJson(R"([{"ref":1}])"));
    // A null entry in the list must neither break the call nor wipe the "ref" that the call before
    // it delivered.
    page->callGame("onWP", parseJson("[null]"));
    EXPECT_EQ(social::Social::wallParams()["ref"], 1);
    expectProblems(host, {"AMF ERROR: Err auth\n"});
}

TEST_F(WebBuild, APortalsPlayerLoadsTheGameAndPaysThroughThePage) {
    showsScreens = true;
    launchInPage("2");
    ASSERT_TRUE(host.runUntil(core::Game::isLoaded)) << core::GlobalSettings::get().log;
    EXPECT_THAT(page->calls, testing::Contains(testing::HasSubstr("flash().onScroll")));

    const model::UserBankItem& position = *core::Game::getUser().getBank().getAll().at(0);
    bool isPaid = false;
    // Buying only opens the payment on the page. The callback is due after the page has answered
    // with onPayment, so isPaid is read after that answer and one more turn of the host.
    core::Game::getBankController().onBuy(position, [&] { isPaid = true; });
    EXPECT_THAT(page->calls, testing::Contains(testing::StartsWith("payment [\"" + position.getId())));
    page->callGame("onPayment", Value::array({true}));
    host.run(1);
    EXPECT_TRUE(isPaid);
    expectProblems(host, {"AMF ERROR: Err auth\n"});
}

TEST_F(WebBuild, ThePagesWheelTurnsTheGamesUnlessItFillsTheScreen) {
    launchInPage("3");
    social::WheelFix::init();
    Display::current().pointerMove({100, 100});
    std::vector<double> turns;
    core::Game::getStage().addEventListener(Display::MOUSE_WHEEL,
                                            [&](Event& event) { turns.push_back(event.data().toNumber()); });
    // This turn comes before the stage is put into its normal state and must get lost. Only the
    // 120 sent afterwards reaches the listener, as 3; had the first got through, the list would
    // hold two entries.
    page->callGame("onScroll", Value::array({80}));
    runState<NativeStage>().displayState = NativeStage::DisplayState::Normal;
    page->callGame("onScroll", Value::array({120}));
    EXPECT_THAT(turns, testing::ElementsAre(3));
}

TEST_F(WebBuild, ThePageFetchesAvatarsOnceThatIsSwitchedOn) {
    launchInPage("3");
    const std::string avatar = "https://avatars.facebook.invalid/7.png";
    // Holds one entry for each finished load: the width of the picture, or 0 where no texture
    // came.
    std::vector<double> widths;
    const auto load = [&](const std::string& address) {
        gui::PictureSources::get().loadByPage(
            address, [&](const TexturePtr& texture) { widths.push_back(texture ? texture->width() : 0); });
    };
    // Asked before the helper is switched on, so this load goes past the page and ends without a
    // picture.
    load(avatar);
    social::FBAvatarsHelper::init(Value::object({{"fb_avatar_js", "1"}}));
    load("https://elsewhere.invalid/7.png");
    load(avatar);
    load(avatar);
    // Page requests are numbered from 0 and the same address is asked for twice, so the second of
    // the two carries 1. The two loads that bypassed the page took no number.
    EXPECT_EQ(page->calls.back(), "loadFlashImage [\"" + avatar + "\",1]");

    const std::string png =
        "data:image/png;base64," + encodeBase64(port<PictureCodec>()->encodePng(Bitmap::filled(3, 2, {})));
    // The answers come out of order. Request 1 gets the picture, 3 wide; its repeated answer must
    // not call back again; request 0 then gets data that is no picture and ends with 0. With the
    // two loads that bypassed the page, this makes 0, 0, 3, 0.
    page->callGame("onLoadFlashImage", Value::array({png, 1}));
    page->callGame("onLoadFlashImage", Value::array({png, 1}));
    page->callGame("onLoadFlashImage", Value::array({"data:;base64,AAAA", 0}));
    EXPECT_THAT(widths, testing::ElementsAre(0, 0, 3, 0));
}

TEST_F(WebBuild, AHostRefusesInOneLineANetworkThatItCannotStart) {
    launch();
    // Pairs a network with the refusal expected for it. An empty refusal means that the program
    // starts and prints no error.
    const std::pair<const char*, const char*> cases[] = {
        {"vk", "the network \"vk\" needs a web page, and this program has none"},
        {"xyz", "the network \"xyz\" is unknown"},
        {"steam", "the network \"steam\" needs the Steam client, and this program has none"},
        {"msrv", ""},
        {"wnds", ""},
        {"and_ru", ""},
        {"", ""},
    };
    for (const auto& [network, refusal] : cases) {
        SCOPED_TRACE(network);
        // Doubled braces are how fmt writes a single one, so "vk" becomes {"network": "vk"}.
        ASSERT_TRUE(runtime().storage().write("config.json", asBytes(fmt::format(R"({{"network": "{}"}})", network))));
        const std::string configFile = host.storageFolder() + "/config.json";
        CLI::App commandLine("", "rollgrave");
        host::HostOptions options;
        options.addTo(commandLine);
        std::array arguments{std::string("rollgrave"), std::string("--config"), configFile};
        // These pointers reach into the strings of the array above, which must stay alive and
        // unchanged until runProgram() returns.
        std::array argv{arguments[0].data(), arguments[1].data(), arguments[2].data()};

        testing::internal::CaptureStderr();
        const int status =
            host::runProgram(commandLine, static_cast<int>(argv.size()), argv.data(), [&] { options.buildConfig(); });
        const std::string said = testing::internal::GetCapturedStderr();
        // Reads the first character of the refusal, which is the terminating zero, and so false,
        // when the refusal is empty.
        EXPECT_EQ(status, *refusal ? EXIT_FAILURE : EXIT_SUCCESS);
        EXPECT_EQ(said, *refusal ? fmt::format("rollgrave: {}\n", refusal) : "");
    }
}

} // namespace
} // namespace rollgrave::test
