// A table of texts, as an update or a stored "lang_XX.amf" brings it: the check that decides whether the game takes
// it, and then, for one that it takes, every text of it as the game shows it, with its placeholders filled. The
// windows whose code names a text that the input changed, one that no shipped language has under its key, are drawn
// with it in the game, upright and turned, and none of their texts may leave its box or the screen.

#include "app/ports/DataFileChecks.h"
#include "core/data/FileLoader.h"
#include "core/text/Languages.h"
#include "core/text/Localization.h"
#include "engine/base/Amf3.h"
#include "host/headless/TemporaryFolder.h"
#include "playtest/gallery/Gallery.h"
#include "support/FuzzRun.h"
#include "support/StoredStart.h"

#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <map>
#include <regex>
#include <set>

namespace {

using namespace rollgrave;

/// At most so many windows are drawn for one input, each in a game of its own.
constexpr std::size_t MOST_WINDOWS = 3;

/// The windows whose code names each text key, by their class, which names their pictures in the gallery.
const std::map<std::string, std::set<std::string>>& windowsNaming() {
    static const auto* windows = [] {
        auto* naming = new std::map<std::string, std::set<std::string>>();
        const std::regex literal("\"([a-z0-9_]+)\"");
        const std::filesystem::path folder = std::filesystem::path(FUZZ_SOURCE_FOLDER) / "src/gui/windows";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.path().extension() != ".cpp") {
                continue;
            }
            std::ifstream file(entry.path());
            const std::string code{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
            for (auto match = std::sregex_iterator(code.begin(), code.end(), literal); match != std::sregex_iterator();
                 ++match) {
                (*naming)[(*match)[1]].insert(entry.path().stem().string());
            }
        }
        return naming;
    }();
    return *windows;
}

/// The tables of every language that the build ships.
const std::vector<Value>& shippedTables() {
    static const auto* tables = [] {
        auto* shipped = new std::vector<Value>();
        for (const std::string_view language : core::LANGUAGES) {
            shipped->push_back(core::FileLoader::getInstance().loadShipped(fmt::format("lang_{}.amf", language)));
        }
        return shipped;
    }();
    return *tables;
}

/// Whether a language of the build has this text under this key. The window-texts tests draw each shipped language in
/// every window, so only a text that none of them has is news; and so a seed, which is a shipped table whole, draws
/// nothing, and a mutant draws the windows of what the mutation changed, whichever language it started from.
bool isShipped(const std::string& key, const Value& text) {
    return std::ranges::any_of(shippedTables(), [&](const Value& table) { return table[key] == text; });
}

/// The windows that show the texts of `table` that no shipped language has.
std::set<std::string> windowsShowingChanges(const Value& table) {
    std::set<std::string> windows;
    for (const auto& [key, text] : table) {
        if (isShipped(key, text)) {
            continue;
        }
        if (const auto naming = windowsNaming().find(key); naming != windowsNaming().end()) {
            windows.insert(naming->second.begin(), naming->second.end());
        }
    }
    return windows;
}

void drawWindows(const Value& table, const std::set<std::string>& windows) {
    const host::TemporaryFolder storage;
    fuzz::storeAsUpdate(storage.path(), "lang_en.amf", table);
    // Warnings are the server's affair; an error, such as a text or a glyph that is missing, is a find.
    playtest::Session::Options options{
        .host = {.storageFolder = storage.path(), .language = "en"}, .quiet = true, .expectedProblems = {"[W]["}};
    static const playtest::Gallery gallery;
    const std::vector<std::string> pictures = gallery.names();
    std::size_t drawn = 0;
    for (const std::string& window : windows) {
        const bool pictured = std::ranges::any_of(
            pictures, [&](const std::string& name) { return name == window || name.starts_with(window + "-"); });
        if (pictured && drawn++ < MOST_WINDOWS) {
            gallery.draw(options, {.filter = window, .checkTexts = true});
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<Value> table = tryDecodeAmf3(ByteView(data, size));
    if (!table || !table->isContainer()) {
        return -1;
    }
    fuzz::newRun();
    // Read while a run is there to read them, and kept for the inputs to come.
    (void)shippedTables();
    bool takenInEnglish = false;
    // Japanese, which the game writes without blanks, takes another way through the reader.
    for (const std::string_view language : {"en", "ja"}) {
        if (!app::DataFileChecks().problemInTable(fmt::format("lang_{}.amf", language), *table).empty()) {
            continue;
        }
        takenInEnglish = takenInEnglish || language == "en";
        core::Localization::init(*table, language);
        for (const std::string& key : table->keys()) {
            (void)core::tr(key, "@2", 10);
        }
    }
    fuzz::endRun();
    if (!takenInEnglish) {
        return 0;
    }
    if (const std::set<std::string> windows = windowsShowingChanges(*table); !windows.empty()) {
        drawWindows(*table, windows);
    }
    return 0;
}
