/*
 * Plays adverts through the mobile game and checks what surrounds them: rewards, touch locks,
 * music, banner space and the exit after a long time in the background. Most tests let the sandbox
 * advert run on the host's clock and look for it on the overlay. Where the order of events
 * matters, SilentNetwork takes the place of the network before the game boots, notes the loads and
 * lets the test send the events itself.
 */
#include "MobileTest.h"
#include "core/settings/Settings.h"
#include "extensions/published/AdmobExtension.h"
#include "mobile/advertising/MobileAdvertising.h"
#include "support/ExpectedProblems.h"

namespace rollgrave::test {
namespace {

using extensions::AdmobExtension;
using model::UserAdType;

/// A network that only notes when each format is asked for; the test sends its events.
struct SilentNetwork final : AdmobExtension {
    void setTestDevices(const std::vector<std::string>&) override {}
    void init(const Options&) override { start = runtime().loop().now(); }
    void configure(Format, const Unit&) override {}
    // Notes whole seconds since init, so that small delays of the loop do not disturb the expected
    // times.
    void load(Format format) override { loads[format].push_back(std::lround(runtime().loop().now() - start)); }
    void show(Format) override {}
    void clearBanner() override {}
    // The format travels as a number under "position", so one event type serves all formats.
    void send(std::string_view type, Format format) {
        dispatchEventWith(type, Value::object({{"position", static_cast<int>(format)}}));
    }

    double start = 0;
    std::map<Format, std::vector<long>> loads;
};

class AdvertisingTest : public MobileTest {
protected:
    static mobile::MobileAdvertising& adverts() { return Mobile::getAdvertising(); }
    static void allowBanners(int count) { user().getAds().update(Value::object({{51, count}})); }

    // Counts calls of the callback whatever it is told, so zero rewards means that it was not
    // called at all. The tests that add the granted flag count real grants instead.
    void askForReward() {
        user().getAds().showAd(UserAdType::GET_TICKETS, [this](bool, const Value&) { ++rewards; });
    }
    void enterWithRewards() {
        enter();
        user().getAds().update(Value::object({{UserAdType::GET_TICKETS.getId(), 5}}));
    }

    int rewards = 0;
};

TEST_F(AdvertisingTest, AWatchedAdvertRewardsOnceAfterItClosesAndFreesOnlyItsOwnLock) {
    enter();
    const core::TouchLock somebodyElses = core::Game::touchLock();
    user().getAds().showAd(UserAdType::ENERGY, [this](bool granted, const Value&) { rewards += granted; });
    EXPECT_EQ(core::Game::touchLockCount(), 2);
    // The advert is still open at 4.6 seconds and gone at 5.3, and the reward must come with its
    // end, not before.
    host.run(4.6);
    ASSERT_TRUE(onOverlay("sandbox_advert"));
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(hearsMusic());

    host.run(0.7);
    EXPECT_FALSE(onOverlay("sandbox_advert"));
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(core::Game::touchLockCount(), 1);
    // The extra seconds would reveal a late second release, which would take the other holder's
    // lock and bring the count to 0.
    host.run(5);
    EXPECT_EQ(core::Game::touchLockCount(), 1);
    EXPECT_TRUE(hearsMusic());
    EXPECT_TRUE(adverts().isRewardAv(UserAdType::ENERGY.getId()));
}

TEST_F(AdvertisingTest, AnAdvertClosedEarlyGivesNothingHoweverLongItWasMinimised) {
    enterWithRewards();
    askForReward();
    host.run(1);
    runtime().setActive(false);
    // Longer than the 300 seconds after which the game otherwise exits in the background; a reward
    // advert on the screen holds that exit off.
    host.run(301);
    runtime().setActive(true);
    ASSERT_FALSE(runtime().hasExited());
    EXPECT_FALSE(Display::current().isStarted());

    tapOnOverlay("btn_close");
    host.run(3);
    EXPECT_EQ(rewards, 0);
    EXPECT_TRUE(Display::current().isStarted());
    EXPECT_EQ(core::Game::touchLockCount(), 0);
    EXPECT_TRUE(hearsMusic());
    EXPECT_TRUE(Mobile::NEED_EXIT_TIMER());
}

// Turned while it plays, the advert is drawn anew for the wide screen, with its print as large as upright, and it plays
// on to its reward.
TEST_F(AdvertisingTest, AnAdvertTurnedWhileItPlaysIsDrawnForTheWideScreenAndStillRewards) {
    enter();
    user().getAds().showAd(UserAdType::ENERGY, [this](bool granted, const Value&) { rewards += granted; });
    host.run(1);
    // Looks the node up again at each call, because turning the screen may have replaced it.
    const auto noteHeight = [] { return findNode(Display::current().overlay(), "note")->getBounds(nullptr).height; };
    ASSERT_TRUE(onOverlay("sandbox_advert"));
    const double upright = noteHeight();
    Display::current().resize(core::Game::height(), core::Game::width());
    host.run(0.5);
    EXPECT_GE(noteHeight(), upright);
    const Rect close = findNode(Display::current().overlay(), "btn_close")->getBounds(nullptr);
    EXPECT_TRUE(Rect(0, 0, core::Game::width(), core::Game::height()).contains(close.center()));
    // Makes 1 + 0.5 + 4 = 5.5 seconds in all, enough for the advert to end if the turn did not
    // start it again.
    host.run(4);
    EXPECT_FALSE(onOverlay("sandbox_advert"));
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdvertisingTest, AnInterstitialLeavesTheSelfExitArmed) {
    enter();
    adverts().showInterstitial(UserAdType::WIN_LEVEL);
    host.run(1);
    ASSERT_TRUE(onOverlay("sandbox_advert"));
    EXPECT_GT(adverts().lastInterstitialTime(), 0);
    runtime().setActive(false);
    // Unlike a reward advert, an interstitial does not hold off the exit, so 300 seconds in the
    // background end the game.
    host.run(300);
    EXPECT_TRUE(runtime().hasExited());
}

TEST_F(AdvertisingTest, AnAdvertThatNeverOpensGivesSoundAndSelfExitBack) {
    SilentNetwork network;
    provideMore = [&] { providePort<AdmobExtension>(network); };
    enterWithRewards();
    // The request fails at once, fails after a second, or is closed with no reward event. Every
    // ending must bring back the music and the exit timer, which is off while the request is open.
    const std::vector<std::pair<double, std::string_view>> endings{
        {0, AdmobExtension::ON_LOAD_FAILED}, {1, AdmobExtension::ON_LOAD_FAILED}, {1, AdmobExtension::ON_CLOSED}};
    for (const auto& [delay, ending] : endings) {
        network.send(AdmobExtension::ON_LOADED, AdmobExtension::Format::RewardVideo);
        askForReward();
        host.run(delay);
        ASSERT_FALSE(Mobile::NEED_EXIT_TIMER());
        network.send(ending, AdmobExtension::Format::RewardVideo);
        host.run(3);
        EXPECT_TRUE(hearsMusic()) << ending;
        EXPECT_TRUE(Mobile::NEED_EXIT_TIMER()) << ending;
    }
    EXPECT_EQ(rewards, 0);
    expectProblems(host, {"Ad failed to load 2"});
}

TEST_F(AdvertisingTest, LoadsComeEarlyAndAreRetriedAfterHalfAMinute) {
    SilentNetwork network;
    provideMore = [&] { providePort<AdmobExtension>(network); };
    boot();
    ASSERT_TRUE(host.runUntil([&] { return !network.loads.empty(); }));
    network.send(AdmobExtension::ON_LOAD_FAILED, AdmobExtension::Format::Interstitial);
    // The failed load at second 1 is repeated 30 seconds later, at 31. The repeat gets no answer,
    // so no third load follows within the 70 seconds, and the reward video, which did not fail, is
    // loaded once.
    host.run(70);
    EXPECT_THAT(network.loads[AdmobExtension::Format::Interstitial], ElementsAre(1, 31));
    EXPECT_THAT(network.loads[AdmobExtension::Format::RewardVideo], ElementsAre(2));
    EXPECT_THAT(network.loads[AdmobExtension::Format::Banner], IsEmpty());
    expectProblems(host, {"Ad failed to load 1"});
}

TEST_F(AdvertisingTest, TheBannerTakesItsHeightAtTheDevicesEdgeUntilItIsHidden) {
    struct Case {
        DeviceFacts device;
        int top, bottom;
    };
    const std::vector<Case> cases{
        {{}, 131, 0}, {{.dpi = 0}, 22, 0}, {{.manufacturer = "iOS", .screenHeight = 2436, .dpi = 480}, 0, 150}};
    for (const auto& [device, top, bottom] : cases) {
        host.setup().device = device;
        boot();
        Scope watch;
        std::vector<int> heights;
        // The height is read inside the resize event, so it must already be right when the stage's
        // listeners lay themselves out.
        watch.listen(core::Game::getStage(), Stage::RESIZE, [&] { heights.push_back(adverts().getTopBannerHeight()); });
        allowBanners(3);
        ASSERT_TRUE(host.runUntil([] { return onOverlay("sandbox_banner") != nullptr; }, 1));
        EXPECT_THAT(heights, Contains(top));
        EXPECT_EQ(adverts().getBottomBannerHeight(), bottom);
        // A banner at the top starts at 0; the one at the bottom ends at the screen's edge, at
        // 2436 - 150 = 2286.
        EXPECT_NEAR(onOverlay("sandbox_banner")->y(), top > 0 ? 0 : device.screenHeight - bottom, 1);

        // The flag alone moves nothing here; the update that follows makes the banner be judged
        // again. The flag is then cleared for the next case.
        screens.video = true;
        allowBanners(3);
        screens.video = false;
        EXPECT_FALSE(onOverlay("sandbox_banner"));
        // The last resize must have reported a top height of 0, so the room is given back and not
        // just the banner removed.
        EXPECT_EQ(heights.back() + adverts().getBottomBannerHeight(), 0);
    }
    expectProblems(host, {"AMF ERROR: invalid_advert_id\n"});
}

TEST_F(AdvertisingTest, NothingIsAvailableWithoutANetworkAPartnerOrAFitDevice) {
    const auto isRewardAvailable = [] { return adverts().isRewardAv(UserAdType::ENERGY.getId()); };
    enter();
    ASSERT_TRUE(isRewardAvailable());
    host.setup().hasNetwork = false;
    EXPECT_FALSE(isRewardAvailable());
    // Brings the network back so that the next refusal can come from the list of partners alone.
    host.setup().hasNetwork = true;
    core::Settings::get().MEDIATORS = {"iron_source"};
    EXPECT_FALSE(isRewardAvailable());

    host.setup().device.os = "iPhone OS 9 iPad2,5";
    enter();
    EXPECT_FALSE(isRewardAvailable());
    EXPECT_FALSE(adverts().isInterstitialAvailable(UserAdType::WIN_LEVEL));
}

} // namespace

} // namespace rollgrave::test
