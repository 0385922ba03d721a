/*
 * Puts the player into a wanted state by changing stored files and restarting the game, so that
 * the game loads the state as if it were its own. The functions that give something end in the
 * same edit, which waits for the player, rewrites the files during the restart and returns once
 * the game has loaded again. Lookups in the design tables come before that restart.
 */
#include "playtest/PlayerSetup.h"

#include "core/Game.h"
#include "core/data/FileLoader.h"
#include "engine/base/Amf3.h"
#include "engine/base/Text.h"
#include "extensions/device/ApplicationSettings.h"
#include "gameplay/turn/GameSaveController.h"
#include "model/tables/StaticData.h"
#include "playtest/Probe.h"
#include "playtest/bot/FieldPlay.h"

#include <fmt/format.h>

namespace rollgrave::playtest {

namespace {

void editFile(Folder& storage, std::string_view name, const std::function<void(Value&)>& edit) {
    const auto stored = storage.read(name);
    // A file that does not exist yet is edited as an empty object.
    Value content = stored ? decodeAmf3(*stored) : Value::object();
    edit(content);
    if (const WriteResult written = storage.write(name, encodeAmf3(content)); !written) {
        throw Failure(written.error);
    }
}

void waitForPlayer(Session& session) {
    session.waitUntil("the player to load", [] { return core::Game::services().user != nullptr; });
}

void editPlayer(Session& session, const std::function<void(Value& user)>& edit) {
    waitForPlayer(session);
    session.restart([&](Folder& storage) {
        editFile(storage, "user_data.amf", [&](Value& state) { edit(state.edit("user")); });
        editFile(storage, extensions::ApplicationSettings::SETTINGS_FILE_PATH,
                 [](Value& settings) { settings.set("gdpr", "1"); });
        // A saved level belongs to the state before the edit, so it must not outlive it.
        if (const WriteResult removed = storage.remove("saveLevel.amf"); !removed) {
            throw Failure(removed.error);
        }
    });
    session.waitUntil("the game to load", core::Game::isLoaded);
}

} // namespace

// Marks all levels below the given one as won, with the bonus and boss levels that follow them.
// Level 1 leaves the list empty.
void giveLevel(Session& session, int level, bool bossOrBonusWaits) {
    waitForPlayer(session);
    const model::StaticData& design = core::Game::getStaticData();
    Value won = Value::array();
    for (int earlier = 1; earlier < level; ++earlier) {
        won.set(earlier, 1);
        // Stops before the extras of the last won level. For level 3, level 2 is won, but a bonus
        // level after it, or the boss of an area that ends with it, is still to be played.
        if (bossOrBonusWaits && earlier == level - 1) {
            break;
        }
        if (const model::BonusLevel* bonus = design.getBonusLevels().getByPastLevelId(earlier)) {
            won.set(bonus->getId(), 1);
        }
        const model::Area* area = design.getAreas().getByLevel(earlier);
        // A boss follows the last level of its area, so it is won with that level and not with
        // earlier ones.
        if (area && area->getToLevel() == earlier && area->getBoss()) {
            won.set(area->getBoss()->getBossLevel(), 1);
        }
    }
    if (const auto field = currentField()) {
        field->getSaveController().dispose(); // or it would be resumed in place of the new level
    }
    editPlayer(session, [&](Value& user) {
        user.set("levels", won);
        // The day's adverts are dealt again, for the new level.
        user.edit("adverts").set("tm", 0);
    });
}

void giveItem(Session& session, const std::string& modelId, int count) {
    waitForPlayer(session);
    // The count replaces the stored one and is not added to it. The id is looked up now, from the
    // tables of the running game.
    giveField(session, fmt::format("items.{}", itemNamed(modelId).getId()), count);
}

void giveField(Session& session, const std::string& path, const Value& value) {
    editPlayer(session, [&](Value& user) {
        // Walks down one key at a time: "items.7" goes from the user to its items and then to
        // entry 7, which is overwritten whole.
        Value* field = &user;
        for (const std::string& key : split(path, ".")) {
            field = &field->edit(key);
        }
        *field = value;
    });
}

void giveSetting(Session& session, const std::string& key, const Value& value) {
    waitForPlayer(session);
    Value design = core::FileLoader::getInstance().loadFile(core::FileLoader::DATA_FILE);
    design.edit("sett").set(key, value);
    // The whole design is stored with the one setting changed, in place of whatever was stored.
    // This has to happen before the restart below, which edits nothing in the user and is there to
    // make the game load the new design.
    editFile(runtime().storage(), core::FileLoader::DATA_FILE, [&](Value& stored) { stored = design; });
    editPlayer(session, [](Value&) {});
}

const model::Item& itemNamed(const std::string& modelId) {
    const model::Item* item = core::Game::getStaticData().getItems().getByModelId(modelId);
    if (!item) {
        throw Failure(fmt::format("there is no item \"{}\"", modelId));
    }
    return *item;
}

void closeAllWindows(Session& session) {
    constexpr int QUIET_TICKS = 2 * Runtime::TICKS_PER_SECOND;
    int ticksAtRest = 0;
    session.waitUntil("all windows to close", [&] {
        if (isWindowReady()) {
            hideTopWindow();
        }
        // Rest must last without a break, since closing one window may open the next after a
        // pause. Any unrest sets the count back to 0.
        ticksAtRest = isAtRest() ? ticksAtRest + 1 : 0;
        return ticksAtRest >= QUIET_TICKS;
    });
}

} // namespace rollgrave::playtest
