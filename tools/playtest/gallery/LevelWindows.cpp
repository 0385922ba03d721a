/*
 * Registers the pictures of level starts, tutorial cards, the panels around a field and the
 * questions put to the player. Registering only stores the stagings; they run when the gallery
 * draws, so they capture levels and names by value and build their play state inside. A staging
 * that needs a field goes through `openField`, or through `readyField` when it must also be able
 * to shoot. Some windows are opened directly, others are left to come up from play, a key press or
 * a restart.
 */
#include "core/Game.h"
#include "core/settings/Settings.h"
#include "gui/screens/MainContainer.h"
#include "gui/windows/common/GDPRWindow.h"
#include "gui/windows/common/RateUsWindow.h"
#include "gui/windows/level/ChooseAbilityWindow.h"
#include "gui/windows/level/GameEnterWindow.h"
#include "gui/windows/level/RibbonCommon.h"
#include "gui/windows/level/StartBallsWindow.h"
#include "gui/windows/tutorial/TutorWindow.h"
#include "model/protocol/AMF.h"
#include "model/protocol/Queries.h"
#include "playtest/Probe.h"
#include "playtest/bot/Autoplay.h"
#include "playtest/bot/FieldPlay.h"
#include "playtest/gallery/Gallery.h"

namespace rollgrave::playtest {
namespace {

constexpr int PLAIN_LEVEL = 13;
constexpr int EARLY_BOSS_LEVEL = 15;
constexpr int KEY_LEVEL = 18;

// Makes new stats at every call. The stagings call it as they run, so no two pictures share the
// state of a play.
gameplay::GameStatsPtr playOf(int level) {
    return std::make_shared<gameplay::GameStats>(model::UserLevel(level));
}

// Returns as soon as a field exists, which says nothing yet about whether it can take a shot.
// `readyField` adds that wait.
void openField(Session& session, int level) {
    core::Game::getMainContainer().play(playOf(level));
    session.waitUntil("the level", [] { return currentField() != nullptr; });
}

// The reference is to the field that is current now, so use it before anything replaces that
// field, such as a restart or another level.
gameplay::GameContainer& readyField(Session& session, int level = PLAIN_LEVEL) {
    openField(session, level);
    reachAim(session);
    return *currentField();
}

void addLevelStarts(Gallery& gallery) {
    // A maker of stagings: `enter(13)` opens nothing, it returns the function that later opens the
    // window for level 13.
    const auto enter = [](int level) { return [level](Session&) { gui::GameEnterWindow::of(playOf(level), [] {}); }; };
    gallery.addWindow("GameEnterWindow", enter(PLAIN_LEVEL));
    // The boss level is looked up inside the staging, so a design without one fails while this
    // picture is staged, not while the gallery is being filled.
    gallery.addWindow("GameEnterWindow-boss",
                      [](Session&) { gui::GameEnterWindow::of(playOf(areaBossLevel(1)), [] {}); });
    gallery.addWindow("GameEnterWindow-early-boss", enter(EARLY_BOSS_LEVEL));

    const auto ribbon = [](int level) {
        return [level](Session&) {
            // Set before the ribbon opens, and as long as the session's whole patience, so that
            // the ribbon is still up when the picture is taken.
            core::Settings::get().RIBBON_TIME = Session::PATIENCE_SECONDS;
            gui::RibbonCommon::of({}, playOf(level));
        };
    };
    gallery.addWindow("RibbonCommon", ribbon(Gallery::DEFAULT_LEVEL));
    gallery.addWindow("RibbonCommon-boss", ribbon(EARLY_BOSS_LEVEL), EARLY_BOSS_LEVEL);
    // `ribbon(...)` makes a staging and the second pair of brackets runs it at once. This puts off
    // the lookup of the bonus level, which can throw, until the picture is staged.
    gallery.addWindow("RibbonCommon-bonus", [ribbon](Session& session) { ribbon(firstBonusLevel())(session); });

    const auto roulette = [](Session& session) { gui::ChooseAbilityWindow::of(readyField(session), {}); };
    gallery.addWindow("ChooseAbilityWindow", roulette);
    gallery.addWindow("ChooseAbilityWindow-paid", [roulette](Session& session) {
        // Has to come before the window opens, since the window is to show what a player sees once
        // the free use is gone.
        model::Queries::freeAbilityUse(model::AMF::readThen());
        roulette(session);
    });
    gallery.addWindow("ChooseAbilityWindow-spun", [roulette](Session& session) {
        roulette(session);
        // The tap starts the spin and the wait lets it run on before the staging returns.
        session.tap("btn_free");
        session.wait(3);
    });
    gallery.addWindow("StartBallsWindow", [](Session& session) { gui::StartBallsWindow::of(readyField(session)); });
}

void addTutorial(Gallery& gallery) {
    const auto card = [&gallery](const std::string& name, int level) {
        // The class is what stands before the first dash: "TutorWindow-boost" gives "TutorWindow".
        // Without a dash `find` returns `npos` and the whole name is kept.
        const std::string window = name.substr(0, name.find('-'));
        // The player is never below level 2: the card of level 1 is staged with a player at max(1,
        // 2) = 2, the card of level 8 with one at 8.
        gallery.addWindow(
            name,
            [window, level](Session& session) {
                // Only the field is awaited, not the aim, because the card comes up by itself and
                // is what the next line waits for.
                openField(session, level);
                session.waitUntil("the card", [&] { return topWindowName() == window; });
            },
            std::max(level, 2));
    };
    card("TutorFirstWindow", 1);
    card("TutorWindow", 8);
    card("TutorWindow-boost", 7);
    gallery.addWindow("TutorWindow-goal", [](Session&) { gui::TutorWindow::ofGamePlay(); });
}

void addPanels(Gallery& gallery) {
    gallery.addScreen("panels-volley", [](Session& session) {
        readyField(session);
        // No second wait for the aim is needed here, as `addScreen` lets everything come to rest
        // before the picture.
        shoot(session, -15);
    });
    gallery.addScreen(
        "panels-key",
        [](Session& session) {
            readyField(session, KEY_LEVEL);
            shoot(session, -70);
            reachAim(session);
            // The delayed call belongs to the field's scope, and it asks for the current field
            // again when it fires instead of holding on to a reference.
            currentField()->scope().delayedCall(2, [] { currentField()->getStats().onRemoveKey(); });
        },
        KEY_LEVEL);
    gallery.addScreen("panels-bonus", [](Session& session) { readyField(session, firstBonusLevel()); });
    gallery.addWindow("GameExitWindow", [](Session& session) { readyField(session).onExit(); });
    // Pressed on the quiet map with no level opened, whereas the picture before it leaves from a
    // field.
    gallery.addWindow("GameExitWindow-map", [](Session& session) { session.pressKey(KeyCode::Back); });
}

void addQuestions(Gallery& gallery) {
    // A level that the system ended mid-volley is offered again at the next start.
    gallery.addWindow("InfoWindow", [](Session& session) {
        readyField(session);
        shoot(session, -80);
        reachAim(session);
        // Nothing here opens the window: the new start does, because a level was begun and a shot
        // made before the restart.
        session.restart();
    });
    gallery.addWindow("GDPRWindow", [](Session&) { gui::GDPRWindow::of({}); });
    gallery.addWindow("RateUsWindow", [](Session& session) {
        gui::RateUsWindow::of({}, {});
        session.tap("star_4");
    });
    gallery.addWindow("RateUsWindow-form", [](Session& session) {
        gui::RateUsWindow::of({}, {});
        // A low rating followed by the button leads on to the form, while the picture above stops
        // at the tap on its star.
        session.tap("star_2");
        session.tap("btn");
    });
    gallery.addWindow("RateUsWindow-thanks", [](Session&) { gui::RateUsWindow::of({}, {})->showThanks(); });
}

} // namespace

void addLevelWindows(Gallery& gallery) {
    addLevelStarts(gallery);
    addTutorial(gallery);
    addPanels(gallery);
    addQuestions(gallery);
}

} // namespace rollgrave::playtest
