#include "gameplay/level/LevelSnapshot.h"

#include "gameplay/level/LevelRules.h"

#include <cmath>
#include <fmt/format.h>
#include <limits>

namespace rollgrave::gameplay {
namespace {

/// A count as the statistics keep it: a whole number that an int holds, and none below `least`. A file without it
/// counts 0, as before the field wrote it.
int countOf(const Value& saved, std::string_view key, double least) {
    const Value& count = saved[key];
    if (count.isUndefined()) {
        return 0;
    }
    const double number = count.toNumber();
    if (!count.isNumber() || number != std::floor(number) || number < least ||
        number > std::numeric_limits<int>::max()) {
        throw FormatError(fmt::format("\"{}\" is no count that a field keeps", key));
    }
    return static_cast<int>(number);
}

} // namespace

LevelSnapshot LevelSnapshot::read(const Value& saved) {
    // A negative count of moves restores as none, as the statistics take it.
    LevelSnapshot snapshot{
        .grid = LevelRecord::read(saved),
        .progress = {countOf(saved, "movesPast", std::numeric_limits<int>::min()), countOf(saved, "score", 0),
                     countOf(saved, "keys", 0), countOf(saved, "tickets", 0)},
    };
    if (snapshot.grid.rows() <= SPARE_ROWS) {
        throw FormatError("the grid has too few rows");
    }
    if (const auto misfits = findMisfits(snapshot.grid); !misfits.empty()) {
        throw FormatError(misfits.front().message);
    }
    if (const Value& boss = saved["boss"]; !boss.isNone()) {
        snapshot.boss = {{boss["x"].toNumber(), boss["y"].toNumber()}, boss["lifes"].toInt()};
        if (!ARENA.contains(snapshot.boss->position)) {
            throw FormatError("the boss stands outside the field");
        }
    }
    return snapshot;
}

Value LevelSnapshot::toValue() const {
    Value saved = grid.toValue();
    if (boss) {
        saved.set("boss", Value::object({{"x", boss->position.x}, {"y", boss->position.y}, {"lifes", boss->lifes}}));
    }
    saved.set("movesPast", progress.movesPast).set("score", progress.score);
    saved.set("keys", progress.keys).set("tickets", progress.tickets);
    return saved;
}

} // namespace rollgrave::gameplay
