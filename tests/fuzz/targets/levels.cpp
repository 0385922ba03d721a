// A table of levels, or one level, as an update or a stored "levels.amf" brings it, and a resume file. The table is
// read as the game reads a stored one, a level at a time through the check that decides whether the game takes it;
// each level that it takes must decode again as Play asks for it, and one that the input changed is played for a few
// turns of random shots on the real field, where a turn that does not end is a find. Each record also goes through
// the level reader and its rules; a level that is read must write itself out as a record that reads the same.

#include "app/ports/DataFileChecks.h"
#include "core/Game.h"
#include "core/data/LevelRecords.h"
#include "engine/base/Amf3.h"
#include "gameplay/level/LevelRules.h"
#include "gameplay/level/LevelSnapshot.h"
#include "playtest/bot/BareField.h"
#include "support/FuzzRun.h"

#include <fmt/format.h>
#include <set>
#include <stdexcept>

namespace {

using namespace rollgrave;

/// Enough to meet what the level holds, and to see each turn end.
constexpr int TURNS = 3;
/// A level given alone is played as this common level, which asks for no lesson.
constexpr std::int64_t LONE_LEVEL = 30;

/// The field, with the shipped levels loaded, and the level table that it was shipped with.
struct Field {
    playtest::BareField field{{.quiet = true}};
    const core::LevelRecords shipped = core::Game::levels();
    /// Each shipped level, encoded: one that an input holds unchanged is played by the other tests.
    const std::set<Bytes> shippedLevels = [this] {
        std::set<Bytes> levels;
        for (const std::int64_t id : shipped.ids()) {
            levels.insert(encodeAmf3(shipped.get(id)));
        }
        return levels;
    }();
};

Field& field() {
    static auto* field = new Field();
    return *field;
}

std::string problemInLevel(const std::string& id, const Value& record) {
    return app::DataFileChecks().problemInLevel(Value(id).toInt(), record);
}

void readLevel(const Value& record) {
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

/// Each level that the check let in, decoded as Play asks for it, and played when the input changed it.
void playTaken(const core::LevelRecords& records) {
    for (const std::int64_t id : records.ids()) {
        Value level;
        try {
            level = records.get(id);
        } catch (const FormatError& error) {
            throw std::logic_error(
                fmt::format("level {} was taken, and cannot be read for Play: {}", id, error.what()));
        }
        if (field().shippedLevels.contains(encodeAmf3(level))) {
            continue;
        }
        core::Game::levels().set(id, level);
        // A volley that the player would skip must end all the same.
        (void)field().field.play(static_cast<int>(id), playtest::Bot::Skill::Blind, static_cast<std::uint64_t>(id),
                                 TURNS, false);
        if (const Value shipped = field().shipped.get(id); shipped.isUndefined()) {
            core::Game::levels().erase(id);
        } else {
            core::Game::levels().set(id, shipped);
        }
    }
}

void keepLevelByLevel(ByteView bytes, const Value& table) {
    try {
        const core::LevelRecords records = core::LevelRecords::read(bytes);
        if (records.size() != table.size() || core::LevelRecords::read(records.encode()) != records) {
            throw std::logic_error("the level table reads otherwise a level at a time");
        }
        for (const std::int64_t id : records.ids()) {
            // As bytes, since a number that is no number equals nothing, itself included.
            if (encodeAmf3(records.get(id)) != encodeAmf3(table[id])) {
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
    // The rules look the kinds up in the run's tables, which the field's run holds.
    (void)field();
    std::optional<core::LevelRecords> taken;
    try {
        taken = table->has("m") || table->has("d")
                    ? core::LevelRecords::fromValue(Value::object({{LONE_LEVEL, *table}}), problemInLevel)
                    : core::LevelRecords::read(ByteView(data, size), problemInLevel);
    } catch (const FormatError&) {
        // Refused whole, as the game refuses a stored table with a level that it cannot play.
    }
    if (table->has("m") || table->has("d")) {
        readLevel(*table);
    } else {
        keepLevelByLevel(ByteView(data, size), *table);
        for (const auto& [id, record] : *table) {
            readLevel(record);
        }
    }
    if (taken) {
        playTaken(*taken);
    }
    return 0;
}
