/*
 * Registers the loading screen, the levels against time, the loader, and a map and a level for
 * each area. It also holds `enterOffer`, which the result pictures use to start a timed level.
 * Steps that change the screen wait for it to arrive and then close the windows that came with it.
 */
#include "core/Game.h"
#include "engine/display/Stage.h"
#include "gui/screens/MainContainer.h"
#include "gui/screens/Preloader.h"
#include "gui/windows/common/LoaderWindow.h"
#include "model/user/UserData.h"
#include "playtest/PlayerSetup.h"
#include "playtest/Probe.h"
#include "playtest/gallery/Gallery.h"

#include <fmt/format.h>

namespace rollgrave::playtest {
namespace {

using core::Game;

constexpr int AREAS = 6;
constexpr int LEVELS_PER_AREA = 25;
constexpr int OFFER_LEVEL = 22;

void showPreloader(Session& session) {
    constexpr int SHOWN_PERCENT = 60;
    const auto preloader = Game::getStage().addChild(create<gui::Preloader>(nullptr));
    // The preloader's content arrives after it is added to the stage, so its texts and progress
    // are set only once it has children.
    session.waitUntil("the loading screen", [&] { return preloader->numChildren() > 0; });
    preloader->refreshUid();
    preloader->onProgress(SHOWN_PERCENT);
}

void startLevel(Session& session) {
    Game::getMainContainer().playCurrentLevel(false);
    session.waitUntil("the level", [] { return currentScreen() == "level"; });
    closeAllWindows(session);
}

} // namespace

void enterOffer(Session& session) {
    constexpr int OFFER_DELAY_SECONDS = 3600;
    // The clock is moved on by an hour before the restart, so that the new start already sees the
    // later time.
    session.host().shiftClock(OFFER_DELAY_SECONDS);
    session.restart();
    closeAllWindows(session);
    const auto offer = Game::getUser().getOffers().getByType<model::UserOfferLT>(model::UserOfferType::LEVEL_FOR_TIME);
    if (!offer) {
        throw Failure("the player has no levels against time");
    }
    // Loading and entering both finish through callbacks, each holding its own copy of `offer`.
    // The call returns before the screen has changed, hence the wait below.
    offer->whenLoad([offer] { offer->enter([offer] { Game::getMainContainer().toOfferArea(offer); }); });
    session.waitUntil("the offer's screen", [] { return currentScreen() == "offer"; });
    closeAllWindows(session);
}

void addScreens(Gallery& gallery) {
    gallery.addScreen("preloader", showPreloader);
    gallery.addScreen("offer-levels", enterOffer, OFFER_LEVEL);
    // It counts as no open window, so it is pictured as a screen.
    gallery.addScreen("LoaderWindow", [](Session&) { gui::LoaderWindow::show(true); });
    for (int area = 1; area <= AREAS; ++area) {
        // Goes two levels deeper into each area than into the one before: area 1 gives 0 + 11 + 2
        // = 13, area 2 gives 25 + 11 + 4 = 40, area 6 gives 125 + 11 + 12 = 148. The place within
        // the area runs from 13 to 23 and so stays inside its 25 levels.
        const int level = (area - 1) * LEVELS_PER_AREA + 11 + 2 * area;
        // The staging is empty because the session already starts on the map; the player's level
        // alone picks the area.
        gallery.addScreen(
            fmt::format("map-{}", area), [](Session&) {}, level);
        gallery.addScreen(fmt::format("level-{}", area), startLevel, level);
    }
}

} // namespace rollgrave::playtest
