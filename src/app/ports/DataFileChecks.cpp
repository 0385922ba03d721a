/*
 * Judges designs, language tables and levels, and answers with the first problem found or an empty
 * string. The port's methods take decoded content while problemInFile takes encoded bytes, but
 * both choose by file name and end in the same static checks.
 */
#include "app/ports/DataFileChecks.h"

#include "app/ports/AreaArt.h"
#include "app/ports/DesignLookups.h"
#include "app/ports/LevelChecks.h"
#include "app/ports/TextChecks.h"
#include "core/data/FileLoader.h"
#include "core/log/Log.h"
#include "engine/base/Amf3.h"
#include "model/tables/DesignRules.h"
#include "model/tables/items/Drops.h"

#include <fmt/format.h>

namespace rollgrave::app {
namespace {

bool isLanguageTable(std::string_view fileName) {
    return fileName.starts_with("lang_") && fileName.ends_with(".amf");
}

/// "de" of "lang_de.amf".
std::string_view languageOf(std::string_view fileName) {
    // Only for names that isLanguageTable accepts, since the unsigned subtraction would wrap on a
    // shorter one. For "lang_de.amf" it leaves 11 - 5 - 4 = 2 characters from position 5.
    constexpr std::size_t PREFIX = std::string_view("lang_").size();
    return fileName.substr(PREFIX, fileName.size() - PREFIX - std::string_view(".amf").size());
}

} // namespace

std::string DataFileChecks::problemInTable(std::string_view fileName, const Value& content) const {
    if (fileName == core::FileLoader::DATA_FILE) {
        return problemInDesign(content);
    }
    if (isLanguageTable(fileName)) {
        return problemInTexts(languageOf(fileName), content, core::FileLoader::getInstance().loadShipped(fileName));
    }
    return {};
}

std::string DataFileChecks::problemInLevel(int id, const Value& record) const {
    return problemInLevelRecord(id, record);
}

std::string DataFileChecks::problemInMap(const Value& design, const core::LevelRecords& levels) const {
    // Kept apart from problemInDesign because it needs the level records as well: it looks up the
    // areas' levels and bosses in them.
    return DesignLookups(design).problemInLevels(levels);
}

std::string DataFileChecks::problemInDesign(const Value& design) {
    // Both drop checks read the raw design, before DesignLookups builds the game's tables from it.
    if (const std::optional<int> drop = model::Drops::findCycle(design["drops"])) {
        return fmt::format("drops {}: its entries lead back to it", *drop);
    }
    if (const std::optional<int> drop = model::Drops::findTooLarge(design["drops"])) {
        return fmt::format("drops {}: one roll could grant more than {} entries", *drop, model::Drop::MOST_ROLLED);
    }
    const std::optional<model::DesignProblem> problem = model::findUnplayable(design);
    // What follows runs only on a design that findUnplayable accepts, because it builds tables
    // from the design and works with them.
    if (!problem) {
        for (const auto& [key, area] : design["areas"]) {
            if (std::string lacking = missingAreaArt(area); !lacking.empty()) {
                return fmt::format("areas {}: {}", key, lacking);
            }
        }
        const DesignLookups game(design);
        // Each check runs only if the ones before it found nothing. The purchases come last, as
        // they play scratch players over the tables and areas that the earlier checks have
        // accepted.
        std::string found = game.problemInTables();
        if (found.empty()) {
            found = game.problemInMap();
        }
        if (found.empty()) {
            found = game.problemInBosses();
        }
        return found.empty() ? game.problemInPurchases() : found;
    }
    // A problem without a key concerns the table as a whole and is reported as "areas: ..." rather
    // than "areas 3: ...".
    return problem->key.empty() ? fmt::format("{}: {}", problem->table, problem->message)
                                : fmt::format("{} {}: {}", problem->table, problem->key, problem->message);
}

std::string DataFileChecks::problemInLevelRecord(int id, const Value& record) {
    return problemInPlayedLevel(id, record);
}

std::string DataFileChecks::problemInTexts(std::string_view language, const Value& texts, const Value& shipped) {
    if (!texts.isObject()) {
        return "the texts are no table";
    }
    const Value& boxes = textBoxesOf(language);
    // Texts that cannot be measured are refused rather than let through. This is logged too,
    // because the lack is in the build and not in the texts.
    if (!boxes.isObject()) {
        core::logE(fmt::format("the build has no boxes of the texts of '{}' to measure them in", language));
        return "cannot be measured: the build has no boxes for its texts";
    }
    const std::string font = mostUsedFont(boxes);
    // The walk follows the shipped keys, so a key found only in the new texts is not looked at,
    // and an empty shipped table asks for no text.
    for (const auto& [key, text] : shipped) {
        if (!texts.has(key)) {
            return fmt::format("the text '{}' is missing", key);
        }
        if (const std::string problem = problemInShownText(texts[key], text, boxes[key], font); !problem.empty()) {
            return fmt::format("the text '{}' {}", key, problem);
        }
    }
    return {};
}

std::string DataFileChecks::problemInFile(std::string_view fileName, ByteView bytes, const Value& shipped) {
    const std::optional<Value> content = tryDecodeAmf3(bytes);
    // Bytes that do not decode and a lone value are refused alike, whatever the file's name, so
    // the checks below have a table to read.
    if (!content || !content->isContainer()) {
        return "the file holds no table";
    }
    // The whole level table is walked only here; through the port, levels are judged one at a time
    // by problemInLevel. The first bad record ends the walk, and its key serves as the level's
    // number.
    if (fileName == core::FileLoader::LEVELS_FILE) {
        for (const auto& [id, record] : *content) {
            if (std::string problem = problemInLevelRecord(Value(id).toInt(), record); !problem.empty()) {
                return fmt::format("level {}: {}", id, problem);
            }
        }
        return {};
    }
    if (isLanguageTable(fileName)) {
        return problemInTexts(languageOf(fileName), *content, shipped);
    }
    // A file of any other name passes once it has decoded to a table.
    return fileName == core::FileLoader::DATA_FILE ? problemInDesign(*content) : std::string();
}

} // namespace rollgrave::app
