/*
 * Prepares storage folders for headless sessions and plays the game on them. One path writes a
 * single file's bytes into a fresh folder, starts a session there, waits until the player can aim,
 * and shoots once. The other leaves a table in a given folder beside a raised version number and
 * starts nothing itself. Files must be in place before a session starts on their folder.
 */
#include "support/StoredStart.h"

#include "core/data/FileLoader.h"
#include "engine/base/Amf3.h"
#include "engine/base/Json.h"
#include "engine/runtime/Folder.h"
#include "host/Paths.h"
#include "host/headless/TemporaryFolder.h"
#include "playtest/Script.h"
#include "playtest/bot/Autoplay.h"
#include "playtest/bot/FieldPlay.h"

#include <filesystem>
#include <fmt/format.h>
#include <stdexcept>

namespace rollgrave::fuzz {
namespace {

/// Made once: the files that a player leaves who has won the first level and closed the game in the second.
const std::string& playedFolder() {
    // The folder object is never deleted, so its path stays usable until the process ends.
    static const host::TemporaryFolder* folder = [] {
        auto* played = new host::TemporaryFolder();
        playtest::Session session(quietSession(played->path()), keepUnflushed);
        const playtest::Script script;
        for (const std::string_view line : {"play", "win", "settle", "play", "shoot -60", "wait 1", "background"}) {
            script.runLine(session, line);
        }
        // Ends the run before the folder is handed out, so no session is still using it.
        session.exit();
        return played;
    }();
    return folder->path();
}

} // namespace

void storeAsUpdate(const std::string& storageFolder, std::string_view fileName, const Value& table) {
    Folder storage(storageFolder);
    storage.setFlushing(false);
    const std::optional<Bytes> shipped = Folder(host::executableFolder()).read("swf/files_version.json");
    Value versions = shipped ? parseJson(asText(*shipped)) : Value::object();
    // A shipped version of 4 is stored as 5. The other entries keep their shipped numbers.
    versions.set(fileName, versions[fileName].toInt64() + 1);
    // The table goes first: if that write fails, the versions file is left untouched.
    if (!storage.write(fileName, encodeAmf3(table)) ||
        !storage.write(core::FileLoader::VERSIONS_FILE, asBytes(toJson(versions)))) {
        throw std::runtime_error(fmt::format("{} cannot be stored for the game", fileName));
    }
}

void keepUnflushed() {
    runtime().storage().setFlushing(false);
}

playtest::Session::Options quietSession(const std::string& storageFolder) {
    return {.host = {.storageFolder = storageFolder}, .quiet = true, .expectedProblems = LOGGED_LINES};
}

void startWithStored(std::string_view fileName, ByteView content) {
    const std::string& played = playedFolder();
    // Declared before the session, so it is destroyed after it and the session never outlives its
    // folder.
    const host::TemporaryFolder storage;
    std::filesystem::copy(played, storage.path(), std::filesystem::copy_options::overwrite_existing);
    Folder folder(storage.path());
    folder.setFlushing(false);
    if (!folder.write(fileName, content)) {
        throw std::runtime_error("the file cannot be stored for the game");
    }
    playtest::Session session(quietSession(storage.path()), keepUnflushed);
    playtest::reachAim(session);
    playtest::shoot(session, -60);
    session.wait(1);
}

} // namespace rollgrave::fuzz
