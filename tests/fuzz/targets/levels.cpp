// A table of levels, or one level, as an update or a stored "levels.amf" brings it, and a resume file. Each record
// goes through the check that decides whether the game takes it, the level reader and its rules; a level that is read
// must write itself out as a record that reads the same.

#include "app/ports/DataFileChecks.h"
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
    for (const auto& [id, record] : *table) {
        readLevel(record);
    }
    return 0;
}
