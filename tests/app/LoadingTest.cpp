/*
 * Starts the game under varied conditions and checks what loading leaves behind: the progress
 * shown, the tables and their memory, the language, the kind of build and the server connection.
 * Small recorders take the place of the loading screen, the mobile shell and the hosting page, and
 * the tests read what these collected once the loop has run. What a start depends on, such as
 * config, device, levels and providePorts, is set before boot or launch.
 */
#include "app/loading/DataLoaderMobile.h"
#include "app/loading/ServerConnection.h"
#include "core/Game.h"
#include "core/Viral.h"
#include "core/data/DataLoader.h"
#include "core/ports/MobilePort.h"
#include "core/resources/Resources.h"
#include "core/settings/Settings.h"
#include "core/sound/SoundController.h"
#include "engine/base/Amf3.h"
#include "engine/display/text/BitmapFont.h"
#include "host/Paths.h"
#include "model/friends/Friends.h"
#include "model/user/UserData.h"
#include "social/Social.h"
#include "social/adapter/PageBridge.h"
#include "support/ExpectedProblems.h"
#include "support/GameTest.h"

#include <filesystem>
#include <malloc.h>

namespace rollgrave::app {
namespace {

using core::Game;

// Keeps what the loader reports, in order of arrival, for the test to read afterwards. The address
// comes as a view and is copied into a string of its own, so it can be read after the call has
// returned.
struct WatchedPreloader final : core::IPreloader {
    void onProgress(int percent) override { progress.push_back(percent); }
    void updateServer(std::string_view address) override { server = address; }
    void refreshUid() override {}
    void onLoadFailed() override { failed = true; }
    void free() override {}

    std::vector<int> progress;
    std::string server;
    bool failed = false;
};

// Appends a word for each hook to one string, so a single comparison covers order, repeats and
// missing calls.
struct WatchedMobile final : core::MobilePort {
    void onAppStart() override { hooks += "start "; }
    void onActivate() override { hooks += "activate "; }
    void onDeactivate() override { hooks += "deactivate "; }
    void onExiting() override { hooks += "exiting "; }

    std::string hooks;
};

class LoadingTest : public test::GameTest {
protected:
    /// Launches, and gives the loader a loading screen before it starts.
    std::shared_ptr<WatchedPreloader> launchWatched() {
        const auto screen = std::make_shared<WatchedPreloader>();
        launch();
        // The platform settings are reached from a task on the loop, which host.run then turns.
        // Setting the screen after that run would miss the first steps.
        runtime().loop().post([screen] { Game::getPlatformSettings().dataLoader->setPreloader(screen); });
        host.run(1);
        return screen;
    }

    /// An application folder with all the shipped files but one.
    void shipWithout(const std::string& file) {
        namespace fs = std::filesystem;
        const std::string swf = application_.path() + "/swf";
        // A test may call this several times. Clearing the folder first brings back the file that
        // the previous call left out, so exactly one is missing each time.
        fs::remove_all(swf);
        fs::copy(host::executableFolder() + "/swf", swf, fs::copy_options::recursive);
        fs::remove(swf + "/" + file);
        host.setup().applicationFolder = application_.path();
    }

private:
    host::TemporaryFolder application_;
};

TEST_F(LoadingTest, TheBarRisesThroughEveryStepAndAllShippedContentIsSound) {
    const auto screen = launchWatched();
    ASSERT_TRUE(Game::isLoaded());
    EXPECT_TRUE(std::ranges::is_sorted(screen->progress));
    // Other percentages may come in between, and the sorted check above lets a value repeat; these
    // steps must be among them.
    EXPECT_THAT(screen->progress, testing::IsSupersetOf({0, 5, 10, 15, 80, 85, 100}));
    EXPECT_EQ(screen->server, config.get("serverUrl"));
    EXPECT_THAT(host.console(), testing::Not(testing::AnyOf(testing::HasSubstr("[E]"), testing::HasSubstr("ERROR"))));
    EXPECT_THAT(host.console(), testing::HasSubstr("request -> action : info\n"));
    EXPECT_TRUE(findFont("Riffic-Bold") && findFont("digits"));
    EXPECT_TRUE(core::Resources::require().haveAnim("window_anims"));
    EXPECT_TRUE(core::Resources::require().getAssetManager().getXml("particle_portal_in"));

    screen->progress.clear();
    Game::getPlatformSettings().dataLoader->start();
    host.run(1);
    // Cuts off the later steps. Were there fewer than four, the list would be filled up with
    // zeros, as {0, 5} to {0, 5, 0, 0}, and the comparison would fail.
    screen->progress.resize(4);
    EXPECT_THAT(screen->progress, testing::ElementsAre(0, 5, 10, 15)) << "the server and the resources stand already";
}

TEST_F(LoadingTest, WithoutATableLoadingEndsAndTheLoadingScreenSaysSo) {
    // Emptied so that the fixture's own table cannot stand in for the missing levels.amf.
    levels = {};
    for (const auto& [file, step] : {std::pair("data.amf", "getAllData"), std::pair("levels.amf", "getLevels")}) {
        shipWithout(file);
        EXPECT_TRUE(launchWatched()->failed) << file;
        EXPECT_FALSE(Game::isLoaded());
        EXPECT_THAT(host.console(), testing::HasSubstr(std::string("[DLM] ERROR ") + step));
    }
    EXPECT_THAT(core::Settings::getLoadFailedText(), testing::StartsWith("The game could not be loaded"));
    test::expectProblems(host, {"[DLM] ERROR getAllData", "[DLM] ERROR getLevels"});
}

/// Bytes that the allocator has handed out and not been given back.
std::size_t heapInUse() {
    // glibc counts blocks from its arenas in uordblks and large blocks mapped on their own in
    // hblkhd, so the sum is needed to see big buffers.
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

TEST_F(LoadingTest, ALargeLevelTableIsHeldInLittleMoreThanItsFile) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizer's allocator keeps what the game frees";
#endif
    // Twenty rows of small numbers a level, as the largest levels hold them: 3 MB of them.
    Value kinds = Value::array();
    Value counts = Value::array();
    // 220 cells are 20 rows of 11. Each third cell holds kind 1, with counts that go 1, 4, 7 and
    // round again: cell 6 gets 1 + 6 = 7, cell 9 gets 1 + 0 = 1.
    for (int cell = 0; cell < 220; ++cell) {
        kinds.push(cell % 3 == 0 ? 1 : 0);
        counts.push(cell % 3 == 0 ? 1 + cell % 9 : 0);
    }
    const Value level = Value::object({{"m", 60}, {"d", Value::array({kinds, counts})}});
    for (int id = 1; id <= 3600; ++id) {
        levels.set(id, level);
    }
    const std::size_t fileSize = encodeAmf3(levels).size();
    // A small integer takes two bytes in AMF3, so 440 of them a level come to 3,168,000 bytes for
    // 3600 levels, just above the 3,145,728 asked for here. With a much smaller file the bound
    // below would prove little.
    ASSERT_GT(fileSize, 3u << 20);
    boot();
    ASSERT_EQ(Game::levels().size(), levels.size());

    // The table's size is measured by what its release gives back, which leaves the rest of the
    // game's memory out of the sum. Nothing else should allocate between the two readings. Both
    // are unsigned, so a heap that grew instead would wrap to a huge number and fail the check.
    const std::size_t holding = heapInUse();
    Game::levels() = {};
    EXPECT_LT(holding - heapInUse(), 2 * fileSize);
}

TEST_F(LoadingTest, FriendsLoadFromTheGameServerOnRequest) {
    boot();
    // Starting the game does not load the friends; the list exists once the promise below is
    // fulfilled.
    ASSERT_EQ(Game::getFriends(), nullptr);
    const Promise loaded = DataLoaderMobile::loadFriends();
    ASSERT_TRUE(host.runUntil([&] { return loaded.isFulfilled(); }, 5));
    EXPECT_EQ(Game::getFriends()->getAll().back(), nullptr) << "the invite slot";
}

TEST_F(LoadingTest, TheDevicesLanguageIsUsedWhenTheGameHasIt) {
    // The game has no "uk" among its languages, so that device gets the English word.
    for (const auto& [language, action] :
         {std::pair("pt", "Jogar"), std::pair("ru", "Играть"), std::pair("uk", "Play")}) {
        host.setup().device.language = language;
        boot();
        EXPECT_EQ(core::Viral::getAction(), action);
    }
}

TEST_F(LoadingTest, TheConfigurationDecidesTheBuildAndOnlyPhonesHearTheLifecycle) {
    struct Build {
        const char* type;
        Value storeAppId;
        const char* hooks;
    };
    for (const Build& build : {Build{"3", "org.rollgrave.game", "start deactivate activate exiting "},
                               Build{"4", "1000000001", "start deactivate activate exiting "}, Build{"2", {}, ""}}) {
        SCOPED_TRACE(build.type);
        const auto mobile = std::make_shared<WatchedMobile>();
        // Set before boot, so that the port is there when the game starts. A new recorder for each
        // build keeps the hooks of the previous one out of the comparison.
        providePorts = [mobile] { providePort<core::MobilePort>(mobile); };
        config.set("buildType", build.type);
        boot();
        // The "start" hook comes from boot; these three calls bring the other words, in this
        // order. Build type 2 must record none of them.
        runtime().setActive(false);
        runtime().setActive(true);
        runtime().exit();
        EXPECT_EQ(mobile->hooks, build.hooks);
        EXPECT_EQ(Game::getBuildSettings().getExtensions().mobileParams["storeAppId"], build.storeAppId);
    }
    test::expectProblems(host, {"AMF ERROR: Err auth\n"});
}

TEST_F(LoadingTest, AHostingPageOverridesVersionsAndGetsTheLogOnItsConsole) {
    // The page names two parts, separated by "|". The first carries tm=5 and must be logged with
    // v=5; the second carries no number and must be logged with v=1. Calls other than console.log
    // are answered but leave no text.
    struct Page final : social::PageBridge {
        Value parameters() const override { return Value::object({{"parts", "hud/hud_0.png?tm=5|hud/hud_0.xml"}}); }
        Value call(const std::string& function, const Value& arguments) override {
            console += function == "console.log" ? arguments.toText() : "";
            return true;
        }
        void addCallback(const std::string&, PageCallback) override {}
        Bytes screenshot(int) override { return {}; }

        std::string console;
    };
    const auto page = std::make_shared<Page>();
    providePorts = [page] { providePort<social::PageBridge>(page); };
    config.set("buildType", "2");
    boot();
    EXPECT_THAT(page->console,
                testing::HasSubstr("../swf/hud/hud_0.png?v=5?name=hud_0,../swf/hud/hud_0.xml?v=1?name=hud_0"));
    test::expectProblems(host, {"AMF ERROR: Err auth\n"});
}

TEST_F(LoadingTest, AnotherAdapterChangesTheIdentityButNotTheOnDeviceServer) {
    boot();
    host.run(1);
    const auto* router = queryRouter();
    // The answer arrives through a callback, so the loop has to run before it is read. A reply
    // without an "error" entry counts as accepted.
    const auto askOnline = [&] {
        Value answer;
        social::Social::request(social::Query{social::Action::of("online", social::DataFormat::Binary)},
                                [&](const Value& bytes) { answer = decodeAmf3(bytes.bytes()); });
        host.run(1);
        return answer["error"].textOr("accepted");
    };
    EXPECT_EQ(askOnline(), "accepted");

    connectToServer();
    // Comparing addresses shows that the same router object still serves, so the refusal below
    // comes from the new identity and not from a new server.
    EXPECT_EQ(queryRouter(), router);
    EXPECT_EQ(askOnline(), "Err auth") << "the new adapter has not logged in";
}

TEST_F(LoadingTest, ThePlayersSwitchesSilenceEffectsAndMusic) {
    boot();
    Game::getUser().getSettings().changeSound();
    Game::getSoundController().playClick();
    Game::getSoundController().playMusic();
    host.run(1);
    EXPECT_EQ(audio().playCount("20_click"), 0);
    // The click was silenced, so the one sound still heard is the music, which has a switch of its
    // own.
    EXPECT_THAT(audio().audible(), testing::SizeIs(1));
    Game::getUser().getSettings().changeMusic();
    Game::getSoundController().playMusic();
    host.run(1);
    EXPECT_THAT(audio().audible(), testing::IsEmpty());
}

} // namespace
} // namespace rollgrave::app
