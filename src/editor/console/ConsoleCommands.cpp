#include "editor/console/ConsoleCommands.h"

#include "core/Game.h"
#include "core/log/Log.h"
#include "editor/levels/Editor.h"
#include "engine/base/Text.h"
#include "engine/display/Stage.h"
#include "gameplay/field/GameContainer.h"
#include "gui/screens/MainContainer.h"
#include "mobile/Mobile.h"
#include "mobile/notifications/MobileNotifications.h"
#include "model/protocol/AMF.h"
#include "model/protocol/Queries.h"
#include "model/tables/StaticData.h"
#include "model/user/UserData.h"

namespace rollgrave::editor {

namespace {

using core::Game;

void markLevelWon(int id) {
    if (id == 0 || !Game::levels().has(id)) {
        return;
    }
    const auto stats = std::make_shared<gameplay::GameStats>(model::UserLevel(id));
    stats->setResult(gameplay::GameStats::WIN);
    Game::getUser().getLevels().gameEnd(stats->getReport(),
                                        [stats](const Value&) { Game::getMainContainer().showLevels(stats); });
}

void setItemCount(int id, int count) {
    if (const model::Item* item = Game::getStaticData().getItems().getById(id)) {
        model::Queries::setItem(item, count, model::AMF::readThen());
    }
}

} // namespace

void runConsoleCommand(std::string_view line) {
    core::log("Command: " + std::string(line));
    const std::vector<std::string> words = split(line, " ");
    const std::string command = toLower(words.front());
    const auto argument = [&](std::size_t index) { return Value(words[index]).toInt(); };
    gameplay::GameContainer* field = Game::getMainContainer().getGameContainer();

    if (command == "resize") {
        Game::getStage().dispatchEventWith(Stage::RESIZE);
    } else if (command == "editor") {
        Editor::open();
    } else if (command == "win" && field) {
        field->testWin();
    } else if (command == "lose" && field) {
        field->testLose();
    } else if (command == "setlevel" && words.size() >= 2) {
        markLevelWon(argument(1));
    } else if (command == "setitem" && words.size() == 3) {
        setItemCount(argument(1), argument(2));
    } else if (command == "online") {
        model::Queries::online();
    } else if (command == "notify") {
        mobile::Mobile::getNotifications().registerForRemoteNotification();
    }
}

} // namespace rollgrave::editor
