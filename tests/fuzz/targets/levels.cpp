// A table of levels, or one level, as an update or a stored "levels.amf" brings it, and a resume file. Each record
// goes through the check that decides whether the game takes it, the level reader and its rules; a level that is read
// must write itself out as a record that reads the same. The table, kept as the game keeps it a level at a time, must
// hold what decoding it whole gives, and write itself out as a table that reads the same.

#include "app/ports/DataFileChecks.h"
#include "core/data/LevelRecords.h"
#include "engine/base/Amf3.h"
#include "gameplay/level/LevelRules.h"
#include "gameplay/level/LevelSnapshot.h"
#include "support/FuzzRun.h"

#include <stdexcept>

namespace {

using namespace rollgrave;

void readLevel(const Value& record) {
    (void)app::DataFileChecks().problemInLevel(record);
    try {
        const gameplay::LevelRecord level = gameplay::LevelRecord::read(record);
        (void)gameplay::findLevelProblems(level);
        (void)gameplay::findLevelProblems(level, {.bonus = true, .bossType = 1});
        (void)gameplay::findMisfits(level);
        if (gameplay::LevelRecord::read(level.toValue()).toValue() != level.toValue()) {
            throw std::logic_error("a level reads otherwise once written out");
        }
    } catch (const FormatError&) {
    }
    try {
        const gameplay::LevelSnapshot snapshot = gameplay::LevelSnapshot::read(record);
        (void)gameplay::LevelSnapshot::read(snapshot.toValue());
    } catch (const FormatError&) {
    }
}

void keepLevelByLevel(ByteView bytes, const Value& table) {
    try {
        const core::LevelRecords records = core::LevelRecords::read(bytes);
        if (records.size() != table.size() || core::LevelRecords::read(records.encode()) != records) {
            throw std::logic_error("the level table reads otherwise a level at a time");
        }
        for (const std::int64_t id : records.ids()) {
            if (records.get(id) != table[id]) {
                throw std::logic_error("a level reads otherwise from the table kept a level at a time");
            }
        }
    } catch (const FormatError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<Value> table = tryDecodeAmf3(ByteView(data, size));
    if (!table) {
        return 0;
    }
    // The rules look the kinds up in the run's tables.
    fuzz::run();
    if (table->has("m") || table->has("d")) {
        readLevel(*table);
        return 0;
    }
    keepLevelByLevel(ByteView(data, size), *table);
    for (const auto& [id, record] : *table) {
        readLevel(record);
    }
    return 0;
}
