#include "app/ports/DataFileChecks.h"

#include "core/data/FileLoader.h"
#include "gameplay/level/LevelRules.h"
#include "model/tables/DesignRules.h"
#include "model/tables/items/Drops.h"

#include <fmt/format.h>

namespace rollgrave::app {

std::string DataFileChecks::problemInTable(std::string_view fileName, const Value& content) const {
    if (fileName != core::FileLoader::DATA_FILE) {
        return {};
    }
    if (const std::optional<int> drop = model::Drops::findCycle(content["drops"])) {
        return fmt::format("drops {}: its entries lead back to it", *drop);
    }
    const std::optional<model::DesignProblem> problem = model::findDesignProblem(content);
    if (!problem) {
        return {};
    }
    return problem->key.empty() ? fmt::format("{}: {}", problem->table, problem->message)
                                : fmt::format("{} {}: {}", problem->table, problem->key, problem->message);
}

std::string DataFileChecks::problemInLevel(const Value& record) const try {
    const std::vector<gameplay::LevelProblem> misfits = gameplay::findMisfits(gameplay::LevelRecord::read(record));
    return misfits.empty() ? std::string() : misfits.front().message;
} catch (const FormatError& error) {
    return error.what();
}

} // namespace rollgrave::app
