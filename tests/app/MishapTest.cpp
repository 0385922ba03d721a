#include "core/Game.h"
#include "engine/base/Amf3.h"
#include "gui/panels/BoostsPanel.h"
#include "model/tables/StaticData.h"
#include "model/user/UserData.h"
#include "playtest/Probe.h"
#include "playtest/Script.h"
#include "playtest/bot/FieldPlay.h"

#include <csignal>
#include <filesystem>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <random>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>

namespace rollgrave::test {

namespace {

using Files = std::map<std::string, Bytes>;

void playScript(playtest::Session& session, const std::string& script) {
    std::istringstream lines(script);
    playtest::Script().run(session, lines, "script");
}

Files filesIn(const std::string& folder) {
    Files files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        files[entry.path().filename()] = *Folder(folder).read(entry.path().filename().string());
    }
    return files;
}

int playerLevel() {
    return playtest::describeState()["level"].toInt();
}

/// The storage folder of a player who left in the middle of level 5, with every file that the game can keep.
Files livedInStorage() {
    playtest::Session session({.quiet = true});
    playScript(session, "given level 5 \n play \n shoot -30 \n until aim");
    const Folder shipped(session.host().applicationFolder() + "/swf");
    session.exit();

    Files files = filesIn(session.host().storageFolder());
    for (const char* name : {"data.amf", "levels.amf", "lang_en.amf"}) {
        files[name] = *shipped.read(name);
    }
    files["files_version.json"] = toBytes(R"({"data.amf":999,"levels.amf":999,"lang_en.amf":999})");
    for (const char* name : {"grp.amf", "adapter.amf", "logs.amf", "logs_tmp.amf", "gpg.amf", "sandboxStore.amf"}) {
        files.try_emplace(name, encodeAmf3(Value::object()));
    }
    return files;
}

/// A game that starts on these files, and logs only the kinds of problem in `expected`.
class Household {
public:
    /// `arrange` may then put in what a write cannot; `eachRun` goes before each start, as the session's ports do.
    Household(const Files& files, std::vector<std::string> expected,
              const std::function<void(const std::filesystem::path&)>& arrange = {},
              std::function<void()> eachRun = {}) {
        Folder storage(folder_.path());
        storage.setFlushing(false);
        for (const auto& [name, content] : files) {
            EXPECT_TRUE(storage.write(name, content));
        }
        if (arrange) {
            arrange(folder_.path());
        }
        session.emplace(playtest::Session::Options{.host = {.storageFolder = folder_.path()},
                                                   .quiet = true,
                                                   .expectedProblems = std::move(expected)},
                        std::move(eachRun));
        runtime().storage().setFlushing(false);
    }

    Files files() const { return filesIn(folder_.path()); }

private:
    host::TemporaryFolder folder_;

public:
    std::optional<playtest::Session> session;
};

Bytes garbage(std::size_t size) {
    Bytes bytes(size);
    std::ranges::generate(bytes, Random(size));
    return bytes;
}

void checkEveryFileWhen(const std::function<Bytes(const Bytes&)>& damage) {
    const Files intact = livedInStorage();
    ASSERT_TRUE(intact.contains("saveLevel.amf"));
    for (const auto& [name, content] : intact) {
        SCOPED_TRACE(name);
        Files files = intact;
        files[name] = damage(content);
        Household game(files,
                       {"READ FILE ERROR", "cannot be read", "cannot be resumed", "cannot read", "that are no entry"});
        playScript(*game.session, "play");

        if (name == "user_data.amf") {
            EXPECT_THAT(game.files(), testing::Contains(testing::Pair(testing::_, files[name])));
            EXPECT_THAT(game.session->host().console(), testing::HasSubstr("user_data.amf"));
        } else {
            EXPECT_EQ(playerLevel(), 5);
        }
    }
}

/// Wins level after level, and tells the pipe of each as soon as the game shows it.
[[noreturn]] void winUntilKilled(const playtest::Session::Options& options, int pipe) try {
    playtest::Session session(options);
    for (;;) {
        playScript(session, "play \n win \n wait 3");
        const int level = playerLevel();
        if (::write(pipe, &level, sizeof level) < 0) {
            std::_Exit(EXIT_FAILURE);
        }
    }
} catch (const std::exception& error) {
    std::fputs(error.what(), stderr);
    std::_Exit(EXIT_FAILURE);
}

} // namespace

TEST(Mishap, TheGameStartsWithAnyOneFileCutShort) {
    checkEveryFileWhen(
        [](const Bytes& content) { return Bytes(content.begin(), content.begin() + std::ssize(content) / 2); });
}

TEST(SlowMishap, TheGameStartsWithAnyOneFileEmptyOrGarbageOrOfTheWrongShape) {
    checkEveryFileWhen([](const Bytes&) { return Bytes(); });
    checkEveryFileWhen([](const Bytes& content) { return garbage(content.size()); });
    checkEveryFileWhen([](const Bytes&) { return encodeAmf3("a text"); });
}

TEST(Mishap, TheGameStartsWithAnyOneFileAPipeOrALinkToAnEndlessDevice) {
    const Files intact = livedInStorage();
    for (const bool pipe : {true, false}) {
        for (const auto& [name, content] : intact) {
            SCOPED_TRACE(fmt::format("{} as {}", name, pipe ? "a pipe" : "a link"));
            Files files = intact;
            files.erase(name);
            Household game(
                files, {"READ FILE ERROR", "cannot be read", "cannot be resumed", "cannot read", "that are no entry"},
                [&, name = name](const std::filesystem::path& folder) {
                    if (pipe) {
                        EXPECT_EQ(::mkfifo((folder / name).c_str(), 0600), 0);
                    } else {
                        std::filesystem::create_symlink("/dev/zero", folder / name);
                    }
                });
            playScript(*game.session, "play");
            if (name == "user_data.amf") {
                EXPECT_THAT(game.session->host().console(), testing::HasSubstr("user_data.amf"));
            } else {
                EXPECT_EQ(playerLevel(), 5);
            }
        }
    }
}

TEST(Mishap, AFolderThatStopsTakingWritesShowsOnlyWhatItStoredAndSaysSo) {
    const Files intact = livedInStorage();
    Household game(intact, {"WRITE FILE ERROR", "progress cannot be saved", "cannot append to", "that are no entry",
                            "AMF ERROR: not_saved\n", "Error while save logs_tmp.amf"});
    playScript(*game.session, "play");
    const Bytes stored = game.files().at("user_data.amf");
    runtime().storage().injectFaults([](std::string_view, Folder::WriteStep) { return true; });
    playScript(*game.session, "win \n wait 10");

    EXPECT_EQ(playerLevel(), 5);
    EXPECT_EQ(playtest::topWindowName(), "InfoWindow");
    EXPECT_THAT(game.session->host().console(), testing::HasSubstr("progress cannot be saved"));
    EXPECT_EQ(game.files().at("user_data.amf"), stored);

    runtime().storage().injectFaults({});
    playScript(*game.session, "restart \n play \n win \n wait 10");
    EXPECT_EQ(playerLevel(), 6);
}

TEST(Mishap, AnActionLogThatCannotBeWrittenIsNoConcernOfThePlayer) {
    Household game(livedInStorage(),
                   {"cannot append to", "cannot write", "Error while save logs_tmp.amf", "that are no entry"}, {}, [] {
                       runtime().storage().injectFaults(
                           [](std::string_view name, Folder::WriteStep) { return name == "logs.amf"; });
                   });
    for (int level = 5; level <= 6; ++level) {
        playScript(*game.session, "play \n win \n wait 10");
        EXPECT_NE(playtest::topWindowName(), "InfoWindow");
        playScript(*game.session, "restart \n wait 5 \n settle");
        EXPECT_EQ(playerLevel(), level + 1);
    }
    EXPECT_THAT(game.session->host().console(), testing::Not(testing::HasSubstr("progress cannot be saved")));
    EXPECT_THAT(game.session->host().console(), testing::HasSubstr("logs.amf"));
}

/// What the player sees of their progress: the level, and the count of every item.
std::map<std::string, int> shownProgress() {
    model::UserData& user = core::Game::getUser();
    std::map<std::string, int> shown{{"level", user.getLevel()}};
    for (const auto& [item, entry] : user.getItems().getAll()) {
        shown[std::string(item->getModelId())] = user.getItems().getCount(item);
    }
    return shown;
}

/// Where a touch reaches that node of the top window; none when it is elsewhere, or out of reach.
std::optional<Point> inTopWindow(std::string_view name) {
    const auto window = std::dynamic_pointer_cast<Container>(playtest::topWindowNode());
    const DisplayObjectPtr node = playtest::findNode(name);
    return window && node && window->contains(*node) ? playtest::touchPointOf(*node) : std::nullopt;
}

/// Whether the top window says that progress cannot be saved; the question whether to resume a level is no warning.
bool showsWarning() {
    return playtest::topWindowName() == "InfoWindow" && !inTopWindow("btn_yes");
}

/// Closes the windows that say that progress cannot be saved, and only those.
void closeWarnings(playtest::Session& session) {
    while (showsWarning()) {
        playtest::hideTopWindow();
        session.wait(1);
    }
}

/// Waits until `done`, closing on the way the windows that say that progress cannot be saved.
void waitPastWarnings(playtest::Session& session, std::string_view what, const std::function<bool()>& done) {
    session.waitUntil(what, [&] {
        if (playtest::isWindowReady() && showsWarning()) {
            playtest::hideTopWindow();
        }
        return done();
    });
}

bool tapIfReachable(playtest::Session& session, std::string_view name) {
    const DisplayObjectPtr node = playtest::findNode(name);
    if (const std::optional<Point> point = node ? playtest::touchPointOf(*node) : std::nullopt) {
        session.tap(*point);
        session.wait(1);
        return true;
    }
    return false;
}

int keys() {
    const model::UserItems& items = core::Game::getUser().getItems();
    for (const auto& [item, entry] : items.getAll()) {
        if (item->getModelId() == "Key") {
            return items.getCount(item);
        }
    }
    return 0;
}

bool fieldHolds(int kind) {
    const auto field = playtest::currentField();
    return field && std::ranges::any_of(field->getGrid().objects(),
                                        [&](const auto& object) { return object->getSaveEntry().kind == kind; });
}

/// Opens key chests from `first` on while there are keys for them.
void openKeyChests(playtest::Session& session, int first) {
    for (int chest = first; chest < first + 3; ++chest) {
        closeWarnings(session);
        if (playtest::topWindowName() == "KeyMaraphoneWindow" && keys() > 0) {
            playScript(session, fmt::format("tap item_{}.over_mask \n wait 1", chest));
        }
    }
}

/// What a session holds, getting past whatever a refused action leaves on the screen: the level's present brings the
/// prize wheel, spun for an advert; a turn is played and the game ends; the next start resumes the level, which is
/// lost, played on with a continue for coins and won, and brings the key chests, three opened with keys and three more
/// with the keys of an advert; and a coin pack is bought from the store. Tells whether the level was resumed, with how
/// many moves made.
int playSession(playtest::Session& session) {
    constexpr int PRESENT = 201;
    playScript(session, "play");
    if (fieldHolds(PRESENT)) {
        playScript(session, fmt::format("hit {} \n shoot -60", PRESENT));
        waitPastWarnings(session, "the prize wheel or the next turn",
                         [] { return playtest::topWindowName() == "WheelWindow" || playtest::canAim(); });
        if (playtest::topWindowName() == "WheelWindow") {
            playScript(session, "tap btn_rotate \n wait 10");
            // A spin that was refused leaves the wheel open, for the player to close.
            const auto closeButton = [] {
                const bool open = playtest::topWindowName() == "WheelWindow" && playtest::isWindowReady();
                return open ? inTopWindow("btn_close") : std::nullopt;
            };
            waitPastWarnings(session, "the wheel to stop", [&] { return playtest::canAim() || closeButton(); });
            if (const std::optional<Point> close = closeButton()) {
                session.tap(*close);
            }
        }
    }
    waitPastWarnings(session, "the next turn", playtest::canAim);
    playScript(session, "shoot -80");
    waitPastWarnings(session, "the turn to end", playtest::canAim);

    playScript(session, "restart");
    waitPastWarnings(session, "the question whether to resume",
                     [] { return playtest::isWindowReady() && inTopWindow("btn_yes"); });
    session.tap(*inTopWindow("btn_yes"));
    playScript(session, "play");
    const int resumedMoves = playtest::currentField()->getStats().getMovePast();
    // The resumed level is lost and played on with a continue for coins; a payment that was refused leaves the window
    // for another try.
    playScript(session, "lose \n wait 3");
    for (int tries = 0; tries < 3; ++tries) {
        closeWarnings(session);
        if (playtest::topWindowName() != "GameLoseWindowOffer") {
            break;
        }
        playScript(session, "tap item_2.btn \n wait 2");
    }
    waitPastWarnings(session, "the continue to clear its rows", playtest::canAim);
    playScript(session, "win \n wait 3");

    closeWarnings(session);
    if (playtest::topWindowName() == "GameWinWindow") {
        playScript(session, "tap btn_ok \n wait 2");
    }
    openKeyChests(session, 0);
    closeWarnings(session);
    if (playtest::topWindowName() == "KeyMaraphoneWindow" && tapIfReachable(session, "btn_ad")) {
        session.wait(10);
        openKeyChests(session, 3);
    }
    playScript(session, "settle \n tap btn_shop \n wait 2");
    closeWarnings(session);
    if (playtest::topWindowName() == "BankWindowNew") {
        playScript(session, "tap items.item_1.btn_buy \n wait 1 \n tap btn_buy \n wait 5");
    }
    closeWarnings(session);
    playScript(session, "settle");
    return resumedMoves;
}

/// Fails the k-th write of the session for each k in turn: after a restart the player has all that the game showed,
/// and was told when, and only when, a file of their progress could not be written. The interrupted level comes back.
TEST(SlowMishap, EachFailedWriteOfASessionLosesNothingShownAndIsTold) {
    constexpr int PACK = 1100; // coins of the store's first pack, which an open purchase may still bring at the start
    constexpr int START_LEVEL = 86;
    Files start;
    {
        playtest::Session setup({.quiet = true});
        playScript(setup,
                   fmt::format("given level {} \n given item Key 3 \n given item Money1 300 \n settle", START_LEVEL));
        const std::string folder = setup.host().storageFolder();
        setup.exit();
        start = filesIn(folder);
    }
    const std::set<std::string, std::less<>> progressFiles{"user_data.amf", "saveLevel.amf"};
    int failing = 1;
    for (;; ++failing) {
        SCOPED_TRACE(fmt::format("write {} fails", failing));
        int writes = 0;
        std::string failed;
        bool armed = true;
        Household game(start,
                       {"WRITE FILE ERROR", "cannot write", "progress cannot be saved", "cannot append to", "not_saved",
                        "Error while save game", "purchase error: The purchase could not be recorded"},
                       {}, [&] {
                           runtime().storage().setFlushing(false);
                           runtime().storage().injectFaults([&](std::string_view name, Folder::WriteStep step) {
                               const bool fails = armed && step == Folder::WriteStep::Create && ++writes == failing;
                               failed = fails ? std::string(name) : failed;
                               return fails;
                           });
                       });
        int resumedMoves = 0;
        try {
            resumedMoves = playSession(*game.session);
        } catch (const std::exception& error) {
            FAIL() << "write " << failing << " (" << failed << ") fails: " << error.what() << "\n"
                   << game.session->host().console().substr(game.session->host().console().size() - 3000);
        }
        const std::map<std::string, int> shown = shownProgress();
        armed = false;
        playScript(*game.session, "restart \n wait 5");
        const bool offersLevel = inTopWindow("btn_yes").has_value();
        playScript(*game.session, "settle");

        std::map<std::string, int> kept = shownProgress();
        EXPECT_EQ(kept["level"], shown.at("level"));
        // A win that could not be stored leaves the level to resume; one that was stored leaves none.
        EXPECT_EQ(offersLevel, kept["level"] == START_LEVEL);
        for (const auto& [name, count] : shown) {
            EXPECT_GE(kept[name], count) << name;
        }
        EXPECT_LE(kept["Money1"], shown.at("Money1") + PACK) << "one purchase is credited once";
        EXPECT_GE(resumedMoves, 1);
        EXPECT_EQ(game.session->host().console().find("progress cannot be saved") != std::string::npos,
                  progressFiles.contains(failed))
            << failed;
        if (failed.empty()) {
            break;
        }
    }
    EXPECT_GT(failing, 20) << "the session should write its progress many times";
}

namespace {

int held(std::string_view modelId) {
    const model::UserItems& items = core::Game::getUser().getItems();
    for (const auto& [item, entry] : items.getAll()) {
        if (item->getModelId() == modelId) {
            return items.getCount(item);
        }
    }
    return 0;
}

/// The sum of the zombies' counts on the field, and how many objects it holds; none outside a level.
std::optional<std::pair<int, int>> zombiesAndObjects() {
    const auto field = playtest::currentField();
    if (!field || field->isDisposed()) {
        return std::nullopt;
    }
    int counts = 0;
    for (const auto& object : field->getGrid().objects()) {
        counts += object->asLocker() ? object->asLocker()->getCount() : 0;
    }
    return std::pair{counts, static_cast<int>(field->getGrid().objects().size())};
}

/// Taps the field's boost slot of that boost.
void tapBoost(playtest::Session& session, std::string_view modelId) {
    const auto field = playtest::currentField();
    for (const DisplayObjectPtr& child : field->children()) {
        if (const auto panel = child->as<gui::BoostsPanel>()) {
            const toolkit::Clip* slot = panel->getIcon(core::Game::getStaticData().getItems().getByModelId(modelId));
            session.tap(playtest::touchPointOf(*slot).value());
            return;
        }
    }
    FAIL() << "no boosts panel";
}

/// Something bought inside a level: how the player comes to it and pays, and how its effect shows.
struct InLevelPurchase {
    std::string_view kind;
    /// From a level in play to the moment before paying.
    std::string_view reach;
    std::function<void(playtest::Session&)> pay;
    /// Whether the played level shows the effect, against what it showed before paying.
    std::function<bool(const std::pair<int, int>& before, const std::pair<int, int>& now)> shows;
    /// Whether the player still holds what was paid, or the purchase itself.
    std::function<bool()> stillHeld;
};

const std::vector<InLevelPurchase>& inLevelPurchases() {
    const auto continues = [](const auto&, const auto&) { return playtest::canAim(); };
    static const std::vector<InLevelPurchase> purchases{
        {"a continue for coins", "lose \n wait 3", [](auto& session) { playScript(session, "tap item_2.btn"); },
         continues, [] { return held("Money1") >= 1000; }},
        {"a continue for an advert", "lose \n wait 3",
         [](auto& session) { playScript(session, "tap item_1.btn \n wait 20"); }, continues, [] { return false; }},
        {"the mower", "", [](auto& session) { tapBoost(session, "boost_remove_bottom_row"); },
         [](const auto& before, const auto& now) { return now.second < before.second; },
         [] { return held("boost_remove_bottom_row") >= 2; }},
        {"the spray", "", [](auto& session) { tapBoost(session, "boost_dec_counter"); },
         [](const auto& before, const auto& now) { return now.first < before.first; },
         [] { return held("boost_dec_counter") >= 2; }},
        {"a paid revert", "shoot -30 \n wait 0.3", [](auto& session) { playScript(session, "tap btn_restore"); },
         [](const auto&, const auto&) { return playtest::currentField()->getStats().getMovePast() == 1; },
         [] { return held("Money1") >= 1000; }},
    };
    return purchases;
}

} // namespace

/// Before each write after a purchase inside a level, and after 30 s in the background, the game is killed: the next
/// start resumes the level with what was paid for in effect, or the player still holds it.
TEST(SlowMishap, AKillAtEachWriteOrInTheBackgroundAfterAPurchaseInALevelKeepsWhatWasPaidFor) {
    for (const InLevelPurchase& purchase : inLevelPurchases()) {
        SCOPED_TRACE(purchase.kind);
        std::vector<std::pair<std::string, Files>> kills;
        bool armed = false;
        std::string folder;
        std::optional<std::pair<int, int>> before;
        {
            playtest::Session setup({.quiet = true});
            folder = setup.host().storageFolder();
            playScript(setup, "given level 30 \n given item Money1 1000 \n given item boost_remove_bottom_row 2 \n "
                              "given item boost_dec_counter 2 \n play \n shoot -30 \n until aim");
            runtime().storage().setFlushing(false);
            runtime().storage().injectFaults([&](std::string_view name, Folder::WriteStep step) {
                if (armed && step == Folder::WriteStep::Create) {
                    kills.emplace_back(std::string(name), filesIn(folder));
                }
                return false;
            });
            playScript(setup, std::string(purchase.reach));
            before = zombiesAndObjects();
            ASSERT_TRUE(before);
            armed = true;
            purchase.pay(setup);
            playScript(setup, "background \n wait 30");
            kills.emplace_back("the background", filesIn(folder));
            armed = false;
            playScript(setup, "foreground \n wait 6");
            ASSERT_TRUE(zombiesAndObjects()) << "the purchase leaves the level in play";
            EXPECT_TRUE(purchase.shows(*before, *zombiesAndObjects()));
            EXPECT_FALSE(purchase.stillHeld()) << "the purchase is paid";
        }
        bool paid = false;
        for (const auto& [write, files] : kills) {
            SCOPED_TRACE("killed at " + write);
            Household game(files, {"that are no entry"});
            playScript(*game.session, "wait 5");
            if (const std::optional<Point> yes = inTopWindow("btn_yes")) {
                game.session->tap(*yes);
                playScript(*game.session, "play \n wait 6");
            }
            const std::optional<std::pair<int, int>> now = zombiesAndObjects();
            const bool kept = (now && purchase.shows(*before, *now)) || purchase.stillHeld();
            // Nothing is paid before the player's file has been written once after the tap.
            EXPECT_TRUE(kept || !paid);
            paid = paid || write == "user_data.amf";
        }
        EXPECT_TRUE(paid);
    }
}

/// Before each write of a win, the game is killed: the next start has the win and does not offer the level again, or
/// resumes the level.
TEST(SlowMishap, AKillAtEachWriteOfAWinKeepsTheWinOrTheLevel) {
    constexpr int LEVEL = 30;
    std::vector<std::pair<std::string, Files>> kills;
    {
        playtest::Session setup({.quiet = true});
        const std::string folder = setup.host().storageFolder();
        playScript(setup, fmt::format("given level {} \n play \n shoot -30 \n until aim", LEVEL));
        runtime().storage().setFlushing(false);
        runtime().storage().injectFaults([&](std::string_view name, Folder::WriteStep step) {
            if (step == Folder::WriteStep::Create) {
                kills.emplace_back(std::string(name), filesIn(folder));
            }
            return false;
        });
        playScript(setup, "win \n wait 3");
        runtime().storage().injectFaults({});
        ASSERT_EQ(playerLevel(), LEVEL + 1);
    }
    ASSERT_THAT(kills, testing::Contains(testing::Key("user_data.amf")));
    for (const auto& [write, files] : kills) {
        SCOPED_TRACE("killed at " + write);
        Household game(files, {"that are no entry"});
        playScript(*game.session, "wait 5");
        const std::optional<Point> yes = inTopWindow("btn_yes");
        if (playerLevel() == LEVEL + 1) {
            EXPECT_FALSE(yes) << "the level won is not offered again";
            continue;
        }
        EXPECT_EQ(playerLevel(), LEVEL);
        ASSERT_TRUE(yes) << "the level not won is resumed";
        game.session->tap(*yes);
        playScript(*game.session, "play");
        EXPECT_EQ(playtest::currentField()->getStats().getMovePast(), 1);
    }
}

TEST(SlowMishap, BeingKilledLosesNothingThatWasShown) {
    constexpr int KILLS = 10;
    const host::TemporaryFolder folder;
    // A kill in the middle of an append leaves the action log with the start of an entry, which the next start leaves
    // out.
    const playtest::Session::Options options{
        .host = {.storageFolder = folder.path()}, .quiet = true, .expectedProblems = {"that are no entry"}};
    std::random_device chance;
    int shownLevel = 0;
    for (int kill = 0; kill < KILLS; ++kill) {
        int ends[2];
        ASSERT_EQ(::pipe(ends), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            winUntilKilled(options, ends[1]);
        }
        ::close(ends[1]);
        // Every second kill waits for a win first, so that a slow machine does not only ever die while loading.
        const auto readLevel = [&] { return ::read(ends[0], &shownLevel, sizeof shownLevel) > 0; };
        EXPECT_TRUE(kill % 2 == 0 || readLevel());
        std::this_thread::sleep_for(std::chrono::microseconds(chance() % 150'000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        while (readLevel()) {
        }
        ::close(ends[0]);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        for (const auto& [name, content] : filesIn(folder.path())) {
            EXPECT_TRUE(!name.ends_with(".amf") || tryDecodeAmf3(content)) << name;
        }
        playtest::Session session(options);
        session.waitUntil("the player to load", [] { return core::Game::services().user != nullptr; });
        ASSERT_GE(playerLevel(), shownLevel);
    }
}

} // namespace rollgrave::test
