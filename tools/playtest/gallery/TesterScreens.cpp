#include "core/Game.h"
#include "core/settings/BuildSettings.h"
#include "core/text/Localization.h"
#include "editor/console/Cheats.h"
#include "editor/levels/Editor.h"
#include "engine/display/Display.h"
#include "gui/screens/MainContainer.h"
#include "gui/widgets/Hint.h"
#include "playtest/PlayerSetup.h"
#include "playtest/Probe.h"
#include "playtest/gallery/Gallery.h"

namespace rollgrave::playtest {

void addTesterScreens(Gallery& gallery) {
    gallery.addScreen("console", [](Session&) {
        core::Game::createCheates();
        core::Game::getCheats()->show();
    });
    gallery.addScreen("editor", [](Session& session) {
        editor::Editor::open().setCurrentLevelId(60);
        session.tap("kind_2");
    });
    // Phones have no pointer to hover with, so a hint shows only in a build for the web.
    gallery.addScreen("hint", [](Session& session) {
        core::Game::getMainContainer().playCurrentLevel(false);
        session.waitUntil("the level", [] { return currentScreen() == "level"; });
        closeAllWindows(session);
        core::BuildSettings(core::BuildType::WEB, true).makeCurrent();
        const DisplayObjectPtr mower = findNode("item_0");
        const std::optional<Point> point = mower ? touchPointOf(*mower) : std::nullopt;
        if (!point) {
            throw Failure("the level has no boost to hover over");
        }
        // A slot at the screen's foot: its hint stands above it, pointing at it.
        gui::Hint::headerTextHint(mower, core::tr("item_21"), core::tr("item_desc_21"))->standBesideOwner();
        Display::current().pointerMove(*point);
        session.wait(1);
    });
}

} // namespace rollgrave::playtest
