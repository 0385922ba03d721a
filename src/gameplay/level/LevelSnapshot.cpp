#include "gameplay/level/LevelSnapshot.h"

#include "gameplay/level/LevelRules.h"

namespace rollgrave::gameplay {

LevelSnapshot LevelSnapshot::read(const Value& saved) {
    LevelSnapshot snapshot{
        .grid = LevelRecord::read(saved),
        .progress = {saved["movesPast"].toInt(), saved["score"].toInt(), saved["keys"].toInt(),
                     saved["tickets"].toInt()},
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
