/*
 * Judges a level record in stages, reading it, looking for what makes it unplayable and then for a
 * level without an end, and returns the first problem as text.
 */
#include "app/ports/LevelChecks.h"

#include "core/data/LevelRecords.h"
#include "gameplay/field/LevelEnding.h"
#include "model/tables/levels/LevelIds.h"

#include <fmt/format.h>

namespace rollgrave::app {

std::string problemInPlayedLevel(int id, const Value& record) try {
    const gameplay::LevelRecord level = gameplay::LevelRecord::read(core::LevelRecords::played(record));
    std::vector<gameplay::LevelProblem> problems = gameplay::findUnplayable(level);
    // The endless check runs only on a level that passed the first one.
    if (problems.empty()) {
        problems = gameplay::LevelEnding::findEndless(
            level, {.bonus = model::LevelIds::isBonus(id % model::LevelIds::GROUP_SPAN)});
    }
    if (problems.empty()) {
        return {};
    }
    const gameplay::LevelProblem& first = problems.front();
    // A problem at cell x 3, y 5 ends in "(column 3, row 5)".
    return first.cell ? fmt::format("{} (column {}, row {})", first.message, first.cell->x, first.cell->y)
                      : first.message;
} catch (const FormatError& error) {
    return error.what();
}

} // namespace rollgrave::app
