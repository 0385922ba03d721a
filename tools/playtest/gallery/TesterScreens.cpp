#include "core/Game.h"
#include "editor/console/Cheats.h"
#include "editor/levels/Editor.h"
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
}

} // namespace rollgrave::playtest
